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
