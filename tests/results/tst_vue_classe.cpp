#include "classe_test.h"

#include "results/essai.h"
#include "results/tableau_vue.h"
#include "results/vue_classe.h"
#include "support/octets.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// The titles of the columns, in order.
QStringList titres(const VueClasse& v)
{
    QStringList t;
    for (const ExerciceVue& e : v.exercices())
        t.append(e.titre);
    return t;
}

QStringList noms(const VueClasse& v, const TableLibelles& textes)
{
    QStringList n;
    for (const EleveVue& e : v.eleves())
        n.append(nom_vue(e, textes));
    return n;
}

const QString ligne_type =
    u"09-03-25|Les animaux et leurs petits                  |   5|   5|   1|   2| 143|"_s;

} // namespace

// The class overview's table, from results files laid byte for byte.
class TestVueClasse final : public QObject {
    Q_OBJECT

private slots:
    void a_results_line_reads_back_into_its_fields_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<bool>("lue");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("secondes");
        QTest::addRow("the board's own line") << ligne_type << true << QDate(2009, 3, 25) << 143;
        QTest::addRow("cut by a crash") << ligne_type.left(70) << false << QDate() << 0;
        QTest::addRow("one character too many") << ligne_type + u' ' << false << QDate() << 0;
        QTest::addRow("empty") << QString() << false << QDate() << 0;
        QString sans_barre = ligne_type;
        sans_barre[59] = u' ';
        QTest::addRow("a separator missing") << sans_barre << false << QDate() << 0;
        QString lettre = ligne_type;
        lettre[77] = u'x';
        QTest::addRow("a count that is not a number") << lettre << false << QDate() << 0;
        QString blanc = ligne_type;
        blanc.replace(75, 4, u"    "_s);
        QTest::addRow("a count left blank") << blanc << false << QDate() << 0;
        QString jour = ligne_type;
        jour.replace(0, 8, u"09-13-45"_s);
        QTest::addRow("not a calendar day: a try without date") << jour << true << QDate() << 143;
        QString barre = ligne_type;
        barre[20] = u'|';
        QTest::addRow("a bar inside the title") << barre << true << QDate(2009, 3, 25) << 143;
        QString long_temps = ligne_type;
        long_temps.replace(75, 4, u"2345"_s);
        QTest::addRow("12345 seconds kept as their last four digits")
            << long_temps << true << QDate(2009, 3, 25) << 2345;
    }
    void a_results_line_reads_back_into_its_fields()
    {
        QFETCH(QString, ligne);
        QFETCH(bool, lue);
        QFETCH(QDate, date);
        QFETCH(int, secondes);
        const auto e = lit_essai(ligne, 2026);
        QCOMPARE(e.has_value(), lue);
        if (!e)
            return;
        QCOMPARE(e->date, date);
        QCOMPARE(e->comptes.secondes, secondes);
        QCOMPARE(e->comptes.items, 5);
        QCOMPARE(e->comptes.faux, 2);
        QCOMPARE(e->ligne, ligne);
    }

    void a_two_digit_year_takes_the_century_that_puts_it_before_the_next_ten_years_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QDate>("date");
        QTest::addRow("2009 seen in 2026") << u"09-03-25"_s << 2026 << QDate(2009, 3, 25);
        QTest::addRow("1998 seen in 2026") << u"98-12-31"_s << 2026 << QDate(1998, 12, 31);
        QTest::addRow("ten years ahead") << u"36-01-01"_s << 2026 << QDate(2036, 1, 1);
        QTest::addRow("eleven years ahead is the last century")
            << u"37-01-01"_s << 2026 << QDate(1937, 1, 1);
        QTest::addRow("the turn of the century") << u"00-02-29"_s << 2026 << QDate(2000, 2, 29);
        QTest::addRow("no 29 February in 2009") << u"09-02-29"_s << 2026 << QDate();
        QTest::addRow("not digits") << u"09-0a-25"_s << 2026 << QDate();
        QTest::addRow("another layout") << u"09/03/25"_s << 2026 << QDate();
    }
    void a_two_digit_year_takes_the_century_that_puts_it_before_the_next_ten_years()
    {
        QFETCH(QString, champ);
        QFETCH(int, reference);
        QFETCH(QDate, date);
        QCOMPARE(jour_bilan(champ, reference), date);
    }

    void the_overview_of_a_class_from_its_files()
    {
        test::ClasseTest c;
        test::ContexteTest t;
        c.demarre(t);
        const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
        QVERIFY(v.classe_trouvee());

        // The roster's pupils in the order of their cells, then the results of the free cell.
        QCOMPARE(noms(v, t.textes),
                 (QStringList{u"Léa"_s, u"Hugo"_s, u"Zoé"_s, u"Case libre 3"_s}));
        QVERIFY(!v.eleves()[3].inscrit());
        QCOMPARE(v.eleves()[3].place, 2);
        // The class list's exercises in its order (a title written with quotes in the exercise
        // file matches its row), one nobody tried among them; then the others, as a reader
        // sorts them.
        QCOMPARE(titres(v), (QStringList{u"Les animaux"_s, u"Les fruits"_s, u"Les couleurs"_s,
                                         u"Abeilles"_s, u"Écureuils"_s, u"Zèbres"_s}));
        QVERIFY(v.exercices()[2].dans_liste);
        QVERIFY(!v.exercices()[5].dans_liste);

        // Léa: two tries at "Les animaux"; the last is the later day, not the later line, and
        // the line cut by a crash is no try.
        const CaseVue& animaux = v.case_vue(0, 0);
        QCOMPARE(animaux.nombre(), 2);
        QCOMPARE(v.dernier(0, 0)->date, QDate(2009, 3, 5));
        QCOMPARE(v.dernier(0, 0)->comptes.secondes, 60);
        QCOMPARE(animaux.issue, Issue::SansFaute);
        QCOMPARE(v.case_vue(0, 1).issue, Issue::Inacheve);
        QCOMPARE(v.case_vue(0, 2).issue, Issue::Jamais);
        QCOMPARE(v.case_vue(0, 5).issue, Issue::SansFaute);
        QCOMPARE(v.eleves()[0].illisibles, 1);
        QCOMPARE(v.eleves()[0].essais.size(), 4);
        // Hugo: help counts as a mistake; his last "Abeilles" is the finished one, since the
        // later line is one character too long to be read.
        QCOMPARE(v.case_vue(1, 0).issue, Issue::AvecFautes);
        QCOMPARE(v.case_vue(1, 4).issue, Issue::AvecFautes);
        QCOMPARE(v.case_vue(1, 3).nombre(), 2);
        QCOMPARE(v.case_vue(1, 3).issue, Issue::SansFaute);
        QCOMPARE(v.eleves()[1].illisibles, 1);
        // Zoé has no file: every cell never tried.
        QVERIFY(v.eleves()[2].fichier.isEmpty());
        for (int k = 0; k < v.exercices().size(); ++k)
            QCOMPARE(v.case_vue(2, k).issue, Issue::Jamais);
        // The free cell's results.
        QCOMPARE(v.case_vue(3, 1).issue, Issue::SansFaute);
        QCOMPARE(v.lignes(), 4 + 4 + 0 + 1);
        QCOMPARE(v.illisibles(), 2);

        // Totals of each pupil: exercises done (last try all linked) and tried.
        const QList<QPair<int, int>> par_eleve{{2, 3}, {3, 3}, {0, 0}, {1, 1}};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(v.total_eleve(r).faits, par_eleve[r].first);
            QCOMPARE(v.total_eleve(r).essayes, par_eleve[r].second);
        }
        // Totals of each exercise: "Les animaux", tried by two pupils in three tries with two
        // wrong links; "Les fruits" four wrong links in two tries; "Les couleurs" untried.
        const TotalExercice a = v.total_exercice(0);
        QCOMPARE(a.essayes, 2);
        QCOMPARE(a.faits, 2);
        QCOMPARE(a.essais, 3);
        QCOMPARE(*a.faux_par_essai(), 2.0 / 3);
        QCOMPARE(*v.total_exercice(1).faux_par_essai(), 2.0);
        QCOMPARE(v.total_exercice(1).faits, 1);
        QVERIFY(!v.total_exercice(2).faux_par_essai());

        // The lines behind a cell, in file order.
        const QList<Essai> lignes = v.essais(0, 0);
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[0].date, QDate(2009, 3, 5));
        QCOMPARE(lignes[1].date, QDate(2009, 3, 2));
        QCOMPARE(lignes[1].rang, 1);
    }

    void on_one_day_the_later_line_is_the_last_try()
    {
        VueClasse::Lu lu;
        lu.noms = {u"Léa"_s};
        lu.annee_reference = 2026;
        const auto l = [](int liens) {
            return ligne_bilan(u"09-03-05"_s, u"Les animaux"_s, Comptes{5, liens, 0, 0, 10});
        };
        lu.fichiers.append({0, u"EXO_0000.DAT"_s, Lecture{ErreurFichier::Aucune, {l(5), l(2)}}});
        const VueClasse v = VueClasse::depuis(lu);
        QCOMPARE(v.case_vue(0, 0).issue, Issue::Inacheve);
    }

    void a_file_that_cannot_be_read_keeps_its_pupil_and_says_so()
    {
        test::ClasseTest c;
        // Over the line limit: refused as too large, as the results screen refuses it.
        c.d.ecrit(u"_bilan/EXO_0003.DAT"_s, QByteArray(100'001 * 2, '\n'));
        test::ContexteTest t;
        c.demarre(t);
        const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
        QCOMPARE(v.eleves()[2].nom, u"Zoé"_s);
        QCOMPARE(v.eleves()[2].erreur, ErreurFichier::TropGrand);
        QCOMPARE(v.eleves_en_erreur(), QList<int>{2});
        QCOMPARE(v.total_eleve(2).essayes, 0);
        const QString avis = avertissements_vue(v, t.textes);
        QVERIFY2(avis.contains(u"EXO_0003.DAT (Zoé)"_s), qPrintable(avis));
        // The damaged lines are named by file, with how many.
        QVERIFY2(avis.contains(u"EXO_0000.DAT (Léa) : 1"_s), qPrintable(avis));
        QVERIFY2(avis.contains(u"EXO_0001.DAT (Hugo) : 1"_s), qPrintable(avis));
    }

    void a_class_that_does_not_exist_is_not_found()
    {
        test::ClasseTest c;
        test::ContexteTest t;
        c.demarre(t);
        QVERIFY(!VueClasse::lit(source_vue(t.g, t.textes, 1, 2026)).classe_trouvee());
        QVERIFY(!VueClasse::lit(source_vue(t.g, t.textes, -1, 2026)).classe_trouvee());
    }

    void a_results_file_named_in_other_letters_is_found()
    {
        test::ClasseTest c;
        QVERIFY(QFile::rename(c.d.chemin(u"_bilan/EXO_0001.DAT"_s),
                              c.d.chemin(u"_bilan/exo_0001.dat"_s)));
        test::ContexteTest t;
        c.demarre(t);
        const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
        QCOMPARE(v.eleves()[1].fichier, u"exo_0001.dat"_s);
        QCOMPARE(v.eleves()[1].essais.size(), 4);
    }

    void without_a_class_list_every_title_is_sorted()
    {
        test::ClasseTest c;
        QVERIFY(QFile::remove(c.d.chemin(u"_bilan/EXO_00.LST"_s)));
        test::ContexteTest t;
        c.demarre(t);
        const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
        QCOMPARE(titres(v), (QStringList{u"Abeilles"_s, u"Écureuils"_s, u"Les animaux"_s,
                                         u"Les fruits"_s, u"Zèbres"_s}));
    }

    // On paper the grid is cut into tables of a few exercises, each with the pupils' names,
    // the pupils' totals closing the last.
    void the_overview_on_paper()
    {
        test::ClasseTest c;
        test::ContexteTest t;
        c.demarre(t);
        const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
        const TableauVue tab = tableau_vue(v, t.textes, u"CM1"_s, u',', Cellules::Abregees);
        QCOMPARE(tab.rangs[0][1], u"\u2714 5/5  \u00D72  F 0  A 0  60 s"_s);
        const DocumentImprime d = document_vue(tab, t.textes, 4);
        QVERIFY(d.paysage);
        QCOMPARE(d.page, t.textes.libelle(964));
        QList<Tableau> tables;
        for (const Bloc& b : d.blocs)
            if (b.genre == Bloc::Genre::Tableau)
                tables.append(b.tableau);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables[0].entetes, (QStringList{u"Élève"_s, u"Les animaux"_s, u"Les fruits"_s,
                                                 u"Les couleurs"_s, u"Abeilles"_s}));
        QCOMPARE(tables[1].entetes, (QStringList{u"Élève"_s, u"Écureuils"_s, u"Zèbres"_s,
                                                 u"Exercices faits"_s, u"Exercices essayés"_s}));
        for (const Tableau& table : tables) {
            QCOMPARE(table.rangees.size(), 4 + 2);
            QCOMPARE(table.rangees[0][0], u"Léa"_s);
            QCOMPARE(table.rangees[5][0], u"Élèves qui l'ont fait"_s);
        }
        QCOMPARE(tables[1].rangees[0].mid(3), (QStringList{u"2"_s, u"3"_s}));
        QVERIFY(texte_imprime(d).startsWith(u"Vue de la classe : CM1"_s));
        // A class without any exercise still has its table of pupils.
        const DocumentImprime vide = document_vue(
            tableau_vue(VueClasse::depuis({{u"Léa"_s}, {}, {}, 2026}), t.textes, u"CM1"_s, u','),
            t.textes);
        int n = 0;
        for (const Bloc& b : vide.blocs)
            n += b.genre == Bloc::Genre::Tableau ? 1 : 0;
        QCOMPARE(n, 1);
    }

    void the_table_in_words_with_its_totals()
    {
        test::ClasseTest c;
        test::ContexteTest t;
        c.demarre(t);
        const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
        const TableauVue tab = tableau_vue(v, t.textes, u"CM1"_s, u',');
        QCOMPARE(tab.titre, u"Vue de la classe : CM1"_s);
        QCOMPARE(tab.entetes.size(), 1 + 6 + 2);
        QCOMPARE(tab.entetes.first(), u"Élève"_s);
        QCOMPARE(tab.rangs.size(), 4 + 2);
        QCOMPARE(tab.rangs[0][1], u"Tout relié, sans faute ni aide : 2 essai(s), le dernier : 5 "
                                  u"liens trouvés sur 5, 0 faux, 0 aide(s), 60 secondes"_s);
        QCOMPARE(tab.rangs[2][1], u"Jamais essayé"_s);
        QCOMPARE(tab.rangs[0].mid(7), (QStringList{u"2"_s, u"3"_s}));
        // Wrong links per try with the language's decimal mark; nothing for an untried one.
        QCOMPARE(tab.rangs[4].mid(0, 4),
                 (QStringList{u"Liens faux par essai"_s, u"0,7"_s, u"2"_s, QString()}));
        QCOMPARE(tab.rangs[5].mid(0, 4),
                 (QStringList{u"Élèves qui l'ont fait"_s, u"2"_s, u"1"_s, u"0"_s}));
    }
};

QTEST_APPLESS_MAIN(TestVueClasse)
#include "tst_vue_classe.moc"
