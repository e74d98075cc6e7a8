/*
 * Checks how an exercise file becomes an ExerciceLu. lire_exercice reads a file from disk and
 * reports an ErreurFichier, while exercice_depuis_lignes parses lines that are already split, so
 * most rules are tested on small line lists. The first line is the title, lines starting with
 * three hyphens open a page, lines starting with @ set help, instruction, font, size or bold, and
 * every other line is an item. test::resume writes items as page.row=text for comparison.
 */
#include "exercise/lecture_exercice.h"
#include "pages_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::resume;

// The board's reading of an exercise file.
class TestLectureExercice final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;

private slots:
    void the_worked_example()
    {
        // The fixture is located from this source file's path, passed as __FILE__, rather than
        // from the working directory.
        const ExerciceLu e = lire_exercice(test::fixture(__FILE__, u"animaux.vek"_s));
        QCOMPARE(e.erreur, ErreurFichier::Aucune);
        QCOMPARE(e.titre, u"Les animaux et leurs petits"_s);
        QCOMPARE(resume(e.pages),
                 u"1.1=la vache|le veau 1.2=la chèvre|le chevreau 1.3=la poule|le poussin "
                 u"2.1=le cheval|le poulain 2.2=la jument|le poulain"_s);
        // An empty @A line between the two sentences gives two consecutive CR LF breaks, because
        // help lines are joined with CR LF.
        QCOMPARE(e.aide.value_or(u"?"_s),
                 u"Pense aux animaux de la ferme.\r\n\r\nUn petit peut avoir deux parents."_s);
        QCOMPARE(e.consigne, u"Associe chaque animal à son petit."_s);
        QCOMPARE(e.police, 1);
        QVERIFY(e.gras);
        QCOMPARE(e.taille, 2);
        // The exercise stores the size index, and points_taille turns index 2 into 12 points.
        QCOMPARE(points_taille(e.taille), 12.0);
        QCOMPARE(e.nb_items, 5);
    }

    void reading_rules_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("police");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<int>("taille");

        QTest::addRow("empty file") << QStringList() << QString() << 0 << 0 << false << 0;
        QTest::addRow("title only: defaults")
            << QStringList{u"Titre"_s} << QString() << 0 << 0 << false << 0;
        // The first line is never parsed, so neither the directive nor the separator in it has any
        // effect.
        QTest::addRow("title taken whole even as a directive or separator")
            << QStringList{u"@T2 ---"_s} << QString() << 0 << 0 << false << 0;
        // ---x opens page 2 and --|c is its item. The trailing ----- opens a third page that stays
        // empty, so only two items count.
        QTest::addRow("separators: three hyphens start a page, two do not")
            << QStringList{u"T"_s, u"a|b"_s, u"---x"_s, u"--|c"_s, u"-----"_s}
            << u"1.1=a|b 2.1=--|c"_s << 2 << 0 << false << 0;
        QTest::addRow("two bars: the second belongs to the right text")
            << QStringList{u"T"_s, u"a|b|c"_s} << u"1.1=a|b|c"_s << 1 << 0 << false << 0;
        QTest::addRow("directives anywhere move no counter")
            << QStringList{u"T"_s, u"@Cx"_s, u"a|b"_s, u"@T1"_s, u"c|d"_s, u"@Z?"_s, u"@"_s}
            << u"1.1=a|b 1.2=c|d"_s << 2 << 0 << false << 1;
        // The empty line still counts and uses row 1.2, which puts sans barre on 1.3, yet it is
        // absent from the summary. The line of two spaces is kept as 2.1.
        QTest::addRow("every item line counts, with or without bar, blank or not")
            << QStringList{u"T"_s, u"a|b"_s, QString(), u"sans barre"_s, u"-----"_s, u"  "_s}
            << u"1.1=a|b 1.3=sans barre 2.1=  "_s << 4 << 0 << false << 0;
        // Only the third character is read: 2 from @P21, 1 from @T12.
        QTest::addRow("@P and @T take the third character")
            << QStringList{u"T"_s, u"@P21"_s, u"@T12"_s} << QString() << 0 << 2 << false << 1;
        QTest::addRow("@P alone or with a non-digit is 0")
            << QStringList{u"T"_s, u"@P2"_s, u"@P"_s, u"@T2"_s, u"@Tx"_s} << QString() << 0 << 0
            << false << 0;
        // A digit above 2 is ignored and keeps the earlier size, whereas @Tx and a bare @T reset
        // it to 0.
        QTest::addRow("@T out of range leaves the size")
            << QStringList{u"T"_s, u"@T2"_s, u"@T5"_s} << QString() << 0 << 0 << false << 2;
        QTest::addRow("@T alone gives 8.5 points")
            << QStringList{u"T"_s, u"@T2"_s, u"@T"_s} << QString() << 0 << 0 << false << 0;
        QTest::addRow("@G alone means bold")
            << QStringList{u"T"_s, u"@G"_s} << QString() << 0 << 0 << true << 0;
        // Each @G line decides alone, so @Gx0 after @G1 gives false.
        QTest::addRow("@G ending in 0 is not bold, the last one wins")
            << QStringList{u"T"_s, u"@G1"_s, u"@Gx0"_s} << QString() << 0 << 0 << false << 0;
        // With 12 rows per page, items 1 to 11 keep their rows and each later item overwrites row
        // 12, so g14 is left there while nb_items still counts 14.
        QStringList quatorze{u"T"_s};
        QString rangs;
        for (int i = 1; i <= 14; ++i) {
            quatorze.append(u"g%1|d"_s.arg(i));
            if (i <= 11)
                rangs += u"1.%1=g%1|d "_s.arg(i);
        }
        QTest::addRow("a 13th line replaces the 12th, all are counted")
            << quatorze << rangs + u"1.12=g14|d"_s << 14 << 0 << false << 0;
        // Eleven one-item pages: pages 1 to 9 are kept and page 10 ends up holding p11.
        QStringList onze{u"T"_s};
        QString pages;
        for (int p = 1; p <= 11; ++p) {
            onze << u"p%1|x"_s.arg(p) << u"-----"_s;
            if (p <= 9)
                pages += u"%1.1=p%1|x "_s.arg(p);
        }
        QTest::addRow("an 11th page goes over page 10")
            << onze << pages + u"10.1=p11|x"_s << 11 << 0 << false << 0;
    }
    void reading_rules()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QString, pages);
        QFETCH(int, items);
        QFETCH(int, police);
        QFETCH(bool, gras);
        QFETCH(int, taille);
        const ExerciceLu e = exercice_depuis_lignes(lignes);
        // lignes.value(0) gives an empty string for the empty-file row instead of an out-of-range
        // access.
        QCOMPARE(e.titre, lignes.value(0));
        QCOMPARE(resume(e.pages), pages);
        QCOMPARE(e.nb_items, items);
        QCOMPARE(e.police, police);
        QCOMPARE(e.gras, gras);
        QCOMPARE(e.taille, taille);
    }

    void help_and_instruction_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<bool>("a_aide");
        QTest::addColumn<QString>("aide");
        QTest::addColumn<QString>("consigne");
        QTest::addRow("none") << QStringList{u"T"_s} << false << QString() << QString();
        // Even an empty @A makes the optional help present, so has_value tells an empty help from
        // no help.
        QTest::addRow("one empty @A is a present, empty help")
            << QStringList{u"T"_s, u"@A"_s} << true << QString() << QString();
        QTest::addRow("empty @A lines keep their breaks")
            << QStringList{u"T"_s, u"@A"_s, u"@A"_s, u"@A"_s} << true << u"\r\n\r\n"_s << QString();
        // Text after @A is kept untrimmed, and item lines between help lines do not break the
        // accumulation.
        QTest::addRow("help lines accumulate in file order around items")
            << QStringList{u"T"_s, u"@Aun"_s, u"a|b"_s, u"@A deux "_s} << true << u"un\r\n deux "_s
            << QString();
        // Each @C replaces the earlier instruction, spaces included, and leaves the help absent.
        QTest::addRow("the last instruction wins, kept as written")
            << QStringList{u"T"_s, u"@Cpremière"_s, u"@C seconde "_s} << false << QString()
            << u" seconde "_s;
    }
    void help_and_instruction()
    {
        QFETCH(QStringList, lignes);
        QFETCH(bool, a_aide);
        QFETCH(QString, aide);
        QFETCH(QString, consigne);
        const ExerciceLu e = exercice_depuis_lignes(lignes);
        QCOMPARE(e.aide.has_value(), a_aide);
        QCOMPARE(e.aide.value_or(QString()), aide);
        QCOMPARE(e.consigne, consigne);
    }

    void files_that_cannot_be_read_give_an_empty_exercise()
    {
        // A missing file still returns an empty exercise that callers can use.
        ExerciceLu absent = lire_exercice(m_dossier.filePath(u"absent.vek"_s));
        QCOMPARE(absent.erreur, ErreurFichier::Absent);
        QCOMPARE(absent.nb_items, 0);
        QVERIFY(absent.titre.isEmpty());

        const QString gros = m_dossier.filePath(u"gros.vek"_s);
        // One byte over taille_max_texte is enough to get TropGrand.
        ecrit(gros, QByteArray(int(taille_max_texte) + 1, 'a'));
        QCOMPARE(lire_exercice(gros).erreur, ErreurFichier::TropGrand);
    }

    void binary_and_lone_cr_files_read_without_failing()
    {
        const QString cr = m_dossier.filePath(u"cr.vek"_s);
        // Lone CR characters act as line breaks, since the title, the item and the @C line are
        // each found.
        ecrit(cr, "Titre\rg|d\r@CX\r");
        const ExerciceLu e = lire_exercice(cr);
        QCOMPARE(e.titre, u"Titre"_s);
        QCOMPARE(resume(e.pages), u"1.1=g|d"_s);
        QCOMPARE(e.consigne, u"X"_s);

        // The fixed seed makes the random bytes, and any failure, repeat on every run.
        QByteArray bruit(256 * 1024, '\0');
        QRandomGenerator alea(7);
        for (char& c : bruit)
            c = char(alea.bounded(256));
        const QString binaire = m_dossier.filePath(u"binaire.vek"_s);
        ecrit(binaire, bruit);
        const ExerciceLu b = lire_exercice(binaire);
        QCOMPARE(b.erreur, ErreurFichier::Aucune);
        // Whatever directives the noise contains, the font stays a single digit and the size stays
        // within 0 to 2.
        QVERIFY(b.nb_items > 0);
        QVERIFY(b.police >= 0 && b.police <= 9);
        QVERIFY(b.taille >= 0 && b.taille <= 2);
    }
};

QTEST_APPLESS_MAIN(TestLectureExercice)
#include "tst_lecture_exercice.moc"
