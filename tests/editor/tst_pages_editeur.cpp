#include "editor/nouveau_nom.h"
#include "editor/pages_editeur.h"
#include "foundation/cp1252.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// Shows page p in boxes and stores the boxes back, as a page change does.
void affiche_et_range(PagesEditeur& store, int p)
{
    PagesEditeur::Colonne g;
    PagesEditeur::Colonne d;
    for (int r = 1; r <= PagesEditeur::rangs; ++r)
        std::tie(g[std::size_t(r - 1)], d[std::size_t(r - 1)]) =
            PagesEditeur::cote_a_cote(store.ligne(r, p));
    store.range(p, g, d);
}

QString ecrit_lignes_test(const QString& chemin, const QStringList& lignes)
{
    QByteArray o;
    for (const QString& l : lignes)
        o += *cp1252::encode(l) + "\r\n";
    test::ecrit(chemin, o);
    return chemin;
}

} // namespace

// The editor's page store: what a row becomes when stored, how it shows, and what a file
// puts into it.
class TestPagesEditeur final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;

private slots:
    void storing_a_row_data()
    {
        QTest::addColumn<QString>("gauche");
        QTest::addColumn<QString>("droite");
        QTest::addColumn<QString>("entree");
        QTest::addRow("both sides") << u"chat"_s << u"cat"_s << u"chat|cat"_s;
        QTest::addRow("left only vanishes") << u"chat"_s << QString() << QString();
        QTest::addRow("right only vanishes") << QString() << u"cat"_s << QString();
        QTest::addRow("blanks on one side vanish") << u"chat"_s << u"   "_s << QString();
        QTest::addRow("blanks trimmed: outer ones go, the one before the bar stays")
            << u" a "_s << u" b "_s << u"a |b"_s;
        QTest::addRow("a bar typed in the left item is told apart from the pair's")
            << u"x|y"_s << u"z"_s << u"x"_s + PagesEditeur::barre_gauche + u"y|z"_s;
        QTest::addRow("a bar typed in the right item stays in it")
            << u"x"_s << u"y|z"_s << u"x|y|z"_s;
        QTest::addRow("tabs are content, not blanks") << u"\t"_s << u"b\t"_s << u"\t|b\t"_s;
    }
    void storing_a_row()
    {
        QFETCH(QString, gauche);
        QFETCH(QString, droite);
        QFETCH(QString, entree);
        QCOMPARE(PagesEditeur::entree_rangee(gauche, droite), entree);
    }

    void showing_a_row_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("gauche");
        QTest::addColumn<QString>("droite");
        QTest::addRow("first bar splits, further bars stay right")
            << u"x|y|z"_s << u"x"_s << u"y|z"_s;
        QTest::addRow("no bar shows an empty row") << u"abc"_s << QString() << QString();
        QTest::addRow("empty entry") << QString() << QString() << QString();
        QTest::addRow("blanks before the bar are shown") << u"a |b"_s << u"a "_s << u"b"_s;
        QTest::addRow("a left item's bar shows where it was typed")
            << u"x"_s + PagesEditeur::barre_gauche + u"y|z"_s << u"x|y"_s << u"z"_s;
    }
    void showing_a_row()
    {
        QFETCH(QString, entree);
        QFETCH(QString, gauche);
        QFETCH(QString, droite);
        const auto [g, d] = PagesEditeur::cote_a_cote(entree);
        QCOMPARE(g, gauche);
        QCOMPARE(d, droite);
    }

    void a_page_is_stored_whole_at_its_number()
    {
        PagesEditeur store;
        store.ligne(5, 3) = u"ancienne|ligne"_s;
        PagesEditeur::Colonne g{u"un"_s, u"deux"_s, QString(), u"x|y"_s};
        PagesEditeur::Colonne d{u"one"_s, QString(), u"three"_s, u"z"_s};
        store.range(3, g, d);
        QCOMPARE(store.ligne(1, 3), u"un|one"_s);
        QCOMPARE(store.ligne(2, 3), QString());
        QCOMPARE(store.ligne(3, 3), QString());
        QCOMPARE(store.ligne(5, 3), QString()); // every row of the page is rewritten
        // Shown again and stored again, the bar typed in the left item stays in it: the
        // pair's split does not move.
        affiche_et_range(store, 3);
        QCOMPARE(PagesEditeur::cote_a_cote(store.ligne(4, 3)), (std::pair{u"x|y"_s, u"z"_s}));
        // Such a row cannot be saved as it is: the store names it, and hands the file only
        // what the file would hold.
        QVERIFY(store.barre_a_gauche() == std::pair(3, 4));
        QCOMPARE(store.exercice()[2][3], u"x|y|z"_s);
        store.ligne(4, 3) = u"x|y|z"_s;
        QVERIFY(!store.barre_a_gauche());
    }

    // What the question before closing compares: the page on screen taken as a page change
    // would take it, except rows still showing what the store holds.
    void the_page_on_screen_as_closing_sees_it()
    {
        PagesEditeur store;
        store.ligne(1, 2) = u"sans barre"_s; // shows as an empty row
        store.ligne(2, 2) = u"a|"_s;         // shows with one side only
        store.ligne(3, 2) = u"chat|cat"_s;
        PagesEditeur::Colonne g;
        PagesEditeur::Colonne d;
        for (int r = 1; r <= PagesEditeur::rangs; ++r)
            std::tie(g[std::size_t(r - 1)], d[std::size_t(r - 1)]) =
                PagesEditeur::cote_a_cote(store.ligne(r, 2));
        bool incomplete = true;
        QVERIFY(store.avec_page_affichee(2, g, d, incomplete).brutes() == store.brutes());
        QVERIFY(!incomplete);
        // A row typed over is stored by the rule; a row typed on one side is told.
        d[2] = u" kitten "_s;
        g[5] = u"seul"_s;
        const PagesEditeur vu = store.avec_page_affichee(2, g, d, incomplete);
        QCOMPARE(vu.ligne(3, 2), u"chat|kitten"_s);
        QCOMPARE(vu.ligne(6, 2), QString());
        QVERIFY(incomplete);
        QCOMPARE(store.ligne(3, 2), u"chat|cat"_s); // the store itself is left as it is
    }

    void a_pair_anywhere_is_something_to_save()
    {
        PagesEditeur store;
        QVERIFY(!store.contient_paire());
        store.ligne(1, 1) = u"sans barre"_s;
        QVERIFY(!store.contient_paire());
        store.ligne(2, PagesEditeur::page_presse_papiers) = u"copie|copy"_s;
        QVERIFY(!store.contient_paire()); // the page clipboard is not the exercise
        store.ligne(9, 7) = u"a|b"_s;
        QVERIFY(store.contient_paire());
    }

    void emptying_keeps_the_page_clipboard()
    {
        PagesEditeur store;
        store.ligne(1, 1) = u"a|b"_s;
        store.ligne(12, 10) = u"c|d"_s;
        store.ligne(3, PagesEditeur::page_debord) = u"e|f"_s;
        store.ligne(2, PagesEditeur::page_presse_papiers) = u"copie|copy"_s;
        QVERIFY(store.premiere_rangee_remplie());
        store.vide();
        QVERIFY(!store.premiere_rangee_remplie());
        for (int p = 1; p <= PagesEditeur::page_debord; ++p)
            for (int r = 1; r <= PagesEditeur::rangs; ++r)
                QVERIFY(store.ligne(r, p).isEmpty());
        QCOMPARE(store.ligne(2, PagesEditeur::page_presse_papiers), u"copie|copy"_s);
        store.ligne(1, 1) = u"   "_s;
        QVERIFY(!store.premiere_rangee_remplie());
    }

    void reading_fills_rows_and_pages_as_the_file_says()
    {
        // Fourteen entries on page 1, then ten more pages: the 14th entry is row 12, and the
        // eleventh page overwrites page 10 from row 1.
        QStringList lignes{u"Titre"_s};
        for (int i = 1; i <= 14; ++i)
            lignes << u"g%1|d%1"_s.arg(i);
        lignes << u"-----"_s;
        for (int p = 2; p <= 11; ++p)
            lignes << u"p%1a|x"_s.arg(p) << u"p%1b|y"_s.arg(p) << u"sans barre %1"_s.arg(p)
                   << u"-----"_s;
        lignes.removeAt(lignes.size() - 2); // page 11 has no third line
        const QString fichier = ecrit_lignes_test(m_dossier.filePath(u"long.vek"_s), lignes);

        PagesEditeur store;
        store.ligne(1, PagesEditeur::page_presse_papiers) = u"gardée|kept"_s;
        store.ligne(7, 4) = u"avant|before"_s;
        const DocumentLu lu = lire_fichier_editeur(fichier, false);
        QVERIFY(lu.ok());
        store.vide();
        store.charge(lu.document.pages);
        QCOMPARE(store.ligne(11, 1), u"g11|d11"_s);
        QCOMPARE(store.ligne(12, 1), u"g14|d14"_s);
        QCOMPARE(store.ligne(1, 2), u"p2a|x"_s);
        QCOMPARE(store.ligne(3, 2), u"sans barre 2"_s); // stored unchanged
        QCOMPARE(store.ligne(7, 4), QString());
        QCOMPARE(store.ligne(1, 10), u"p11a|x"_s);
        QCOMPARE(store.ligne(2, 10), u"p11b|y"_s);
        QCOMPARE(store.ligne(3, 10), u"sans barre 10"_s); // page 10's own, not overwritten
        QCOMPARE(store.ligne(1, PagesEditeur::page_debord), QString());
        QCOMPARE(store.ligne(1, PagesEditeur::page_presse_papiers), u"gardée|kept"_s);
        // An entry without a bar is lost when its page is next stored.
        affiche_et_range(store, 2);
        QCOMPARE(store.ligne(3, 2), QString());
        QCOMPARE(store.exercice()[1][1], u"p2b|y"_s);
    }

    void an_old_dos_list_imports_to_the_expected_bytes()
    {
        // Page 1 is on screen, so opening the File menu stores it before the save; page 2
        // was never shown and goes out as it was read.
        const DocumentLu lu =
            lire_fichier_editeur(test::fixture(__FILE__, u"import_dos.txt"_s), true);
        QVERIFY(lu.ok());
        PagesEditeur store;
        store.charge(lu.document.pages);
        affiche_et_range(store, 1);
        DocumentExercice doc = lu.document;
        doc.pages = store.exercice();
        const QString sortie = m_dossier.filePath(u"BACA.VEK"_s);
        Empreinte aucune;
        QCOMPARE(ecrit_exercice(sortie, doc, aucune), ErreurFichier::Aucune);
        QCOMPARE(test::lit(sortie), test::lit(test::fixture(__FILE__, u"import_dos.vek"_s)));
    }

    void a_typed_name_gets_the_exercise_extension_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("no extension") << u"CRIS"_s << u"CRIS.VEK"_s;
        QTest::addRow("a final dot") << u"CRIS."_s << u"CRIS.VEK"_s;
        QTest::addRow("the extension") << u"CRIS.VEK"_s << u"CRIS.VEK"_s;
        QTest::addRow("the extension in another case") << u"cris.vek"_s << u"cris.vek"_s;
        QTest::addRow("another extension") << u"CRIS.TXT"_s << u"CRIS.TXT.VEK"_s;
        QTest::addRow("an extension that only ends like it") << u"CRISVEK"_s << u"CRISVEK.VEK"_s;
    }
    void a_typed_name_gets_the_exercise_extension()
    {
        QFETCH(QString, nom);
        QFETCH(QString, fichier);
        QCOMPARE(avec_extension(nom, u"VEK"_s), fichier);
    }

    void four_letters_from_four_draws_data()
    {
        QTest::addColumn<QList<double>>("tirages");
        QTest::addColumn<QString>("nom");
        QTest::addRow("lowest draws") << QList<double>{0, 0, 0, 0} << u"BABA"_s;
        QTest::addRow("highest draws reach the second P and A")
            << QList<double>{0.999, 0.999, 0.99, 0.95} << u"PAPA"_s;
        QTest::addRow("halves go to the even position")
            << QList<double>{0.125, 0.25, 0.375, 0.75} << u"FEKY"_s;
        QTest::addRow("more halves") << QList<double>{0.625, 0.25, 0.875, 0.5} << u"REWO"_s;
    }
    void four_letters_from_four_draws()
    {
        QFETCH(QList<double>, tirages);
        QFETCH(QString, nom);
        test::HasardScript hasard;
        hasard.tirages.assign(tirages.begin(), tirages.end());
        QCOMPARE(quatre_lettres(hasard), nom);
        QVERIFY(hasard.tirages.empty());
    }

    void a_new_name_is_never_an_existing_file()
    {
        const QString dossier = m_dossier.filePath(u"EXO"_s);
        QVERIFY(QDir().mkpath(dossier));
        test::ecrit(dossier + u"/baba.vek"_s, "x\r\n"); // any case counts
        test::HasardScript hasard;
        hasard.tirages = {0, 0, 0, 0, 0, 0, 0, 0, 0.125, 0.25, 0.375, 0.75};
        QCOMPARE(nouveau_nom(hasard, dossier, u"VEK"_s), u"FEKY.VEK"_s);
        QVERIFY(hasard.tirages.empty());

        // The seeded generator alone: many names, none of them taken.
        test::HasardScript libre;
        for (int i = 0; i < 200; ++i) {
            const QString nom = nouveau_nom(libre, dossier, u"VEK"_s);
            QVERIFY(nom.compare(u"BABA.VEK"_s, Qt::CaseInsensitive) != 0);
            QCOMPARE(nom.size(), 8);
        }
    }
};

QTEST_APPLESS_MAIN(TestPagesEditeur)
#include "tst_pages_editeur.moc"
