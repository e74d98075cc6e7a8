/*
 * Tests demarre, the start-up routine that fills Globales and a TableLibelles from a program
 * folder laid out by test::DeploiementTest. It sets the application, resource, class and results
 * paths, and finds or creates the _groupes and _bilan folders whatever their case. It loads the
 * text tables, choosing French or English from VEK.INI, sets the master fingerprint and removes
 * stale rewrite temporaries. Each way the start can fail comes back as an EchecDemarrage value,
 * and lit_reglage reads single setting lines.
 */
#include "foundation/autorise.h"
#include "foundation/demarrage.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "support/deploiement_test.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestDemarrage final : public QObject {
    Q_OBJECT
private slots:
    // The program path is given without a trailing '/' and every path comes back ending in one.
    // The class folder is made under the school folder and the results folder under the program
    // folder, and text 802 and the master fingerprint are filled in.
    void first_start_lays_out_the_folders()
    {
        test::DeploiementTest d;
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::Aucun);
        QCOMPARE(g.chemin_appli, d.programme() + u'/');
        QCOMPARE(g.chemin_ressources, d.programme() + u"/ressourc/"_s);
        QCOMPARE(g.chemin_groupes, d.ecole() + u"/_groupes/"_s);
        QCOMPARE(g.chemin_bilan, d.programme() + u"/_bilan/"_s);
        QCOMPARE(g.fin_ligne, u"\r\n"_s);
        QVERIFY(QFileInfo(d.ecole() + u"/_groupes"_s).isDir());
        QVERIFY(QFileInfo(d.chemin(u"_bilan"_s)).isDir());
        QCOMPARE(textes.libelle(802), u"EXO"_s);
        QCOMPARE(g.empreinte_maitre, empreinte_mot_de_passe(u"bavunt"_s));
    }

    // Folders that already exist in another case are used as they are and no lower-case twin is
    // made. A program path given with its own '/' does not get a second one.
    void existing_folders_are_found_whatever_their_case()
    {
        test::DeploiementTest d;
        QDir().mkpath(d.ecole() + u"/_GROUPES"_s);
        QDir().mkpath(d.chemin(u"_Bilan"_s));
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme() + u'/'), EchecDemarrage::Aucun);
        QCOMPARE(g.chemin_groupes, d.ecole() + u"/_GROUPES/"_s);
        QCOMPARE(g.chemin_bilan, d.programme() + u"/_Bilan/"_s);
        QVERIFY(!QFileInfo::exists(d.ecole() + u"/_groupes"_s));
    }

    // A plain file named _groupes takes the folder's place, so the folder cannot be made and the
    // start stops with DossierClasses.
    void a_class_folder_that_cannot_be_made_stops_the_start()
    {
        test::DeploiementTest d;
        QFile f(d.ecole() + u"/_groupes"_s); // a file where the folder should be
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::DossierClasses);
    }

    // The same applies to _bilan, reported as DossierBilan.
    void a_results_folder_that_cannot_be_made_stops_the_start()
    {
        test::DeploiementTest d;
        d.ecrit(u"_bilan"_s, "x");
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::DossierBilan);
    }

    // Without the exercise folder, extension and pattern (texts 802, 801, 808) results would
    // go to wrongly named files: no start, and the empty tables are named.
    void missing_text_tables_are_named_and_stop_the_start()
    {
        // vides receives every table that gave no entries, VIRN.TXT before VEK.TXT. The check
        // comes before any folder is laid out or any fingerprint is set.
        test::DeploiementTest d(false);
        Globales g;
        TableLibelles textes;
        QStringList vides;
        QCOMPARE(demarre(g, textes, d.programme(), &vides), EchecDemarrage::TextesReglages);
        QVERIFY(textes.entrees().isEmpty());
        QVERIFY(g.empreinte_maitre.isEmpty());
        QCOMPARE(vides,
                 (QStringList{d.chemin(u"ressourc/VIRN.TXT"_s), d.chemin(u"ressourc/VEK.TXT"_s)}));
        QVERIFY(!QFileInfo::exists(d.chemin(u"_bilan"_s))); // nothing was laid out
    }

    // A VIRN.TXT holding only unnumbered lines, or nothing at all, is still named in vides. It
    // does not stop the start as long as VEK.TXT holds 801, 802 and 808. A line numbered 000 does
    // not count as a text.
    void a_table_without_numbered_lines_is_named_data()
    {
        QTest::addColumn<QByteArray>("virn");
        QTest::addColumn<bool>("demarre");
        QTest::addRow("comments only, the other table holds 801/802/808")
            << QByteArray("Textes communs\r\n000 rien\r\n") << true;
        QTest::addRow("empty file") << QByteArray("") << true;
    }
    void a_table_without_numbered_lines_is_named()
    {
        QFETCH(QByteArray, virn);
        QFETCH(bool, demarre);
        test::DeploiementTest d;
        d.ecrit(u"ressourc/VIRN.TXT"_s, virn);
        d.ecrit(u"ressourc/VEK.TXT"_s, "801VEK\r\n802EXO\r\n808*.VEK\r\n");
        Globales g;
        TableLibelles textes;
        QStringList vides;
        // The vek:: prefix is needed because the fetched bool named demarre hides the function.
        QCOMPARE(vek::demarre(g, textes, d.programme(), &vides) == EchecDemarrage::Aucun, demarre);
        QCOMPARE(vides, QStringList{d.chemin(u"ressourc/VIRN.TXT"_s)});

        // A table holding numbers, but not the three settings: no start.
        d.ecrit(u"ressourc/VEK.TXT"_s, "800Vek\r\n802EXO\r\n");
        // A fresh Globales and table keep the first run's entries out of this second check.
        Globales g2;
        TableLibelles t2;
        QCOMPARE(vek::demarre(g2, t2, d.programme()), EchecDemarrage::TextesReglages);
    }

    // At start, only names of the form ~NAME.EXT.xxxxxx.tmp are removed, where xxxxxx is six
    // letters or digits, NAME.EXT is a file the program writes, and the file is old. Every name in
    // restent, and a temporary written just now, must survive.
    void old_rewrite_temporaries_go_at_start_and_nothing_else()
    {
        test::DeploiementTest d;
        const QString groupes = d.ecole() + u"/_groupes/"_s;
        QVERIFY(QDir().mkpath(groupes));
        QVERIFY(QDir().mkpath(d.chemin(u"_bilan"_s)));
        QVERIFY(QDir().mkpath(d.chemin(u"EXO"_s)));
        // pose writes one byte and, for an old file, moves its modification time two hours back. A
        // QVERIFY inside the lambda returns only from the lambda, so a failure there is recorded
        // but the slot goes on.
        const auto pose = [](const QString& chemin, bool vieux) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            // The write is flushed before the time is set, so that closing the file later does not
            // change the modification time again.
            f.flush();
            if (vieux)
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600),
                                      QFileDevice::FileModificationTime));
        };
        const QStringList partent = {groupes + u"~GROUPE00.DAT.aHjalT.tmp"_s,
                                     groupes + u"~GROUPE03.PAR.Zx81qQ.tmp"_s,
                                     d.chemin(u"_bilan/~EXO_0102.DAT.AmgOMg.tmp"_s),
                                     d.chemin(u"_bilan/~EXO_01.LST.bbbbbb.tmp"_s),
                                     d.chemin(u"_bilan/~BILAN.RTF.k2Lm9P.tmp"_s),
                                     d.chemin(u"EXO/~ANIMAUX.VEK.qwErty.tmp"_s)};
        const QStringList restent = {
            groupes + u"GROUPE00.DAT.backup"_s,             // a teacher's own copy
            groupes + u"GROUPE00.DAT.aHjalT"_s,             // the same shape
            groupes + u"~GROUPE00.DAT.aHjal.tmp"_s,         // five letters
            groupes + u"~NOTES.TXT.aHjalT.tmp"_s,           // beside no file of ours
            d.chemin(u"_bilan/EXO_0102.DAT"_s),             // the file itself
            d.chemin(u"_bilan/~EXO_0102.DAT.lck"_s),        // a lock
            d.chemin(u"_bilan/~EXO_0102.DAT.a-b_cd.tmp"_s), // not letters and digits
            d.chemin(u"EXO/~ANIMAUX.TXT.qwErty.tmp"_s),     // not an exercise
        };
        for (const QString& f : partent)
            pose(f, true);
        for (const QString& f : restent)
            pose(f, true);
        const QString recent = d.chemin(u"_bilan/~EXO_0103.DAT.NewOne.tmp"_s); // may be running
        pose(recent, false);
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::Aucun);
        for (const QString& f : partent)
            QVERIFY2(!QFileInfo::exists(f), qPrintable(f));
        for (const QString& f : restent + QStringList{recent})
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
    }

    // "langue" picks the folder of the tables; anything else keeps the French ones.
    void the_language_setting_chooses_the_tables_data()
    {
        QTest::addColumn<QByteArray>("reglage");
        QTest::addColumn<QString>("titre");
        const QString fr = u"Vek - Relier les mots"_s;
        const QString en = u"Vek - Match the words"_s;
        QTest::addRow("no setting") << QByteArray() << fr;
        QTest::addRow("French") << QByteArray("langue=fr\r\n") << fr;
        QTest::addRow("English") << QByteArray("langue=en\r\n") << en;
        QTest::addRow("any case") << QByteArray(" Langue = EN \r\n") << en;
        QTest::addRow("a language without tables") << QByteArray("langue=de\r\n") << fr;
        QTest::addRow("not a language code") << QByteArray("langue=../vek/ressourc/en\r\n") << fr;
        QTest::addRow("empty") << QByteArray("langue=\r\n") << fr;
    }
    // Text 802 is the same in both languages. g.langue holds "en" or stays empty, and
    // chemin_textes gains the en/ subfolder only for English.
    void the_language_setting_chooses_the_tables()
    {
        QFETCH(QByteArray, reglage);
        QFETCH(QString, titre);
        test::DeploiementTest d;
        d.ecrit(u"ressourc/VEK.INI"_s, reglage);
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::Aucun);
        QCOMPARE(textes.libelle(800), titre);
        QCOMPARE(textes.libelle(802), u"EXO"_s); // the shared exercise folder either way
        const bool anglais = titre.startsWith(u"Vek - Match"_s);
        QCOMPARE(g.langue, anglais ? u"en"_s : QString());
        QCOMPARE(g.chemin_textes, g.chemin_ressources + (anglais ? u"en/"_s : QString()));
    }

    // Fallback works per text: 800 is missing from the shortened en/VEK.TXT and comes from the
    // French VEK.TXT, while 11 still comes from the English VIRN.TXT. The UTF-8 file with LF line
    // ends is read as UTF-8, so the check mark survives.
    void english_tables_fall_back_to_french_for_a_missing_text()
    {
        test::DeploiementTest d;
        d.ecrit(u"ressourc/VEK.INI"_s, "langue=en\r\n");
        // A teacher's shortened English table, saved as UTF-8 by a Linux editor.
        d.ecrit(u"ressourc/en/VEK.TXT"_s, "012 Finished \xe2\x9c\x93\n");
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::Aucun);
        QCOMPARE(textes.libelle(12), u"Finished ✓"_s);
        QCOMPARE(textes.libelle(11), u"Cancel"_s);                 // English VIRN.TXT
        QCOMPARE(textes.libelle(800), u"Vek - Relier les mots"_s); // French VEK.TXT
    }

    // lit_reglage finds the file whatever the case of its name and matches keys without regard to
    // case. It trims both key and value and skips lines that start with # or ;. A missing key or a
    // missing file gives an empty string.
    void settings_lines()
    {
        test::DeploiementTest d(false);
        d.ecrit(u"ressourc/VEK.INI"_s,
                "# comment=no\r\n; other\r\n Mot_De_Passe_Maitre = sha256:ABC \r\nx=y\r\n");
        QCOMPARE(lit_reglage(d.chemin(u"ressourc/vek.ini"_s), u"mot_de_passe_maitre"_s),
                 u"sha256:ABC"_s);
        QCOMPARE(lit_reglage(d.chemin(u"ressourc/vek.ini"_s), u"comment"_s), QString());
        QCOMPARE(lit_reglage(d.chemin(u"ressourc/absent.ini"_s), u"x"_s), QString());
    }
};

QTEST_APPLESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
