#include "foundation/autorise.h"
#include "foundation/demarrage.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "support/deploiement_test.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestDemarrage final : public QObject {
    Q_OBJECT
private slots:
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

    void a_results_folder_that_cannot_be_made_stops_the_start()
    {
        test::DeploiementTest d;
        d.ecrit(u"_bilan"_s, "x");
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::DossierBilan);
    }

    void missing_text_tables_and_settings_leave_empty_texts()
    {
        test::DeploiementTest d(false);
        Globales g;
        TableLibelles textes;
        QCOMPARE(demarre(g, textes, d.programme()), EchecDemarrage::Aucun);
        QVERIFY(textes.entrees().isEmpty());
        QVERIFY(g.empreinte_maitre.isEmpty());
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
