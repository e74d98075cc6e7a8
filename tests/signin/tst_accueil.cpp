/*
 * Tests the sign-in window ChoixElv as demarre leaves it: panel positions worked out from the
 * screen size in twips, the folders start-up creates, the stop when the class folder cannot exist,
 * the About box opened from the logo, tips, closing, and the welcome window in both languages.
 * Each test builds its own deployment and context. The context records every dialog in
 * t.dialogues.questions, answers from t.dialogues.reponses, and logs launched pages in
 * t.bureau.lances. demarre runs before show, and the welcome window opens only through accueille.
 */
#include "signin/choix_elv.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "ui/etiquette_bouton.h"
#include "ui/titre_ombre.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

// The sign-in window as start-up leaves it.
class TestAccueil final : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so that standard paths point at Qt's test locations rather than the
    // user's.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void start_up_places_the_panels_by_formula()
    {
        test::DeploiementTest d;
        test::ContexteTest t;
        // This screen size is the input to the placement formula checked below.
        t.ecran.taille_twips = {12000, 9000};
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        QCOMPARE(w.windowTitle(), t.textes.libelle(800));
        QVERIFY(!w.windowTitle().isEmpty());
        // 1282.5, 1899 twips and 1582.5, 1099 for the title, at 15 twips to the pixel.
        QCOMPARE(w.support_noms()->pos(), QPoint(86, 127));
        QCOMPARE(w.support_titre()->pos(), QPoint(106, 73));
        QVERIFY(w.support_titre()->isVisibleTo(&w));
        QVERIFY(w.support_noms()->isVisibleTo(&w));
        auto* titre = w.findChild<QLabel*>(u"Etiqu_titre(0)"_s);
        QCOMPARE(titre->text(), t.textes.libelle(800));
        QVERIFY(QFileInfo(d.ecole() + u"/_groupes"_s).isDir());
        QVERIFY(QFileInfo(d.chemin(u"_bilan"_s)).isDir());
        // Start-up seeds the random source exactly once.
        QCOMPARE(t.hasard.amorces, 1);
    }

    void an_unusable_class_folder_shows_585_and_stops()
    {
        test::DeploiementTest d;
        // A plain file named _groupes stands where the folder belongs, so start-up cannot create
        // it.
        QFile bloque(d.ecole() + u"/_groupes"_s);
        QVERIFY(bloque.open(QIODevice::WriteOnly));
        bloque.close();
        test::ContexteTest t;
        ChoixElv w(t.ctx);
        // demarre fails after exactly one dialog, an error with an OK button showing label 585
        // under the window's title.
        QVERIFY(!w.demarre(d.programme()));
        QCOMPARE(t.dialogues.questions.size(), 1);
        QCOMPARE(t.dialogues.questions[0].texte, t.textes.libelle(585));
        QCOMPARE(t.dialogues.questions[0].titre, t.textes.libelle(800));
        QCOMPARE(t.dialogues.questions[0].icone, Icone::Erreur);
        QCOMPARE(t.dialogues.questions[0].boutons, Boutons::Ok);
    }

    void the_logo_opens_the_about_box_and_a_missing_logo_is_no_failure()
    {
        test::DeploiementTest d; // the demo's text tables, but no logo file
        test::ContexteTest t;
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        // The first start has asked whether to open the new class's settings.
        QCOMPARE(t.dialogues.questions.size(), 1);
        // Cleared so that the count below covers only the logo click.
        t.dialogues.questions.clear();
        auto* logo = w.support_titre()->logo();
        // With no logo file the pixmap is null, yet the label still takes the click.
        QVERIFY(logo->pixmap().isNull());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(t.dialogues.questions.size(), 1);
        QVERIFY(t.dialogues.questions[0].texte.startsWith(u"V 3.2 - 32 bits\r\n\r\n"_s));
        QCOMPARE(t.dialogues.questions[0].icone, Icone::Information);
        QCOMPARE(t.dialogues.questions[0].titre, t.textes.libelle(800));
    }

    void tips_follow_the_mouse()
    {
        test::DeploiementTest d;
        test::ContexteTest t;
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* conseil = w.findChild<QLabel*>(u"Etiqu_conseil"_s);
        QTest::mouseMove(w.findChild<QWidget*>(u"btn_quitter"_s));
        // QTRY_COMPARE waits, since the tip changes only once the hover events are handled.
        QTRY_COMPARE(conseil->text(), t.textes.libelle(148));
        QTest::mouseMove(w.support_noms(), QPoint(5, 5));
        QTRY_COMPARE(conseil->text(), QString());
    }

    void escape_and_the_quit_button_close_the_window()
    {
        test::DeploiementTest d;
        test::ContexteTest t;
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Two Oui answers are queued, so each of the two closes below has one if it asks.
        t.dialogues.reponses = {Reponse::Oui, Reponse::Oui};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QWidget*>(u"btn_quitter"_s), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void the_welcome_window_opens_the_local_page_and_closes_with_ok()
    {
        test::DeploiementTest d;
        test::ContexteTest t;
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        w.show();
        bool vu = false;
        // Set up before accueille, which returns only after OK closes the modal welcome window; vu
        // proves the handler ran.
        test::quand_modal([&](QWidget* splash) {
            vu = true;
            QCOMPARE(splash->objectName(), u"splash"_s);
            QTest::mouseClick(splash->findChild<QLabel*>(u"etiq"_s), Qt::LeftButton);
            QCOMPARE(t.bureau.lances.size(), 1);
            QCOMPARE(t.bureau.lances[0].second, d.chemin(u"ressourc/index.htm"_s));
            // Opening the local page does not close the welcome window.
            QVERIFY(splash->isVisible());
            splash->findChild<QPushButton*>(u"Btn_Ok"_s)->click();
        });
        w.accueille();
        QVERIFY(vu);
    }

    // In an English deployment the welcome window, its page and the About box are English.
    void the_welcome_window_speaks_the_language_of_the_texts()
    {
        test::DeploiementTest d;
        // Written before demarre, which reads the language and picks the English texts and the
        // ressourc/en page.
        d.ecrit(u"ressourc/VEK.INI"_s, "langue=en\r\n");
        test::ContexteTest t;
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        t.dialogues.questions.clear();
        QTest::mouseClick(w.support_titre()->logo(), Qt::LeftButton);
        QCOMPARE(t.dialogues.questions.size(), 1);
        QVERIFY(t.dialogues.questions[0].texte.contains(u"matching exercises"_s));
        bool vu = false;
        test::quand_modal([&](QWidget* splash) {
            vu = true;
            auto* etiq = splash->findChild<QLabel*>(u"etiq"_s);
            QVERIFY(etiq->text().startsWith(u"Visit the Vek home page"_s));
            QTest::mouseClick(etiq, Qt::LeftButton);
            QCOMPARE(t.bureau.lances.size(), 1);
            QCOMPARE(t.bureau.lances[0].second, d.chemin(u"ressourc/en/index.htm"_s));
            splash->findChild<QPushButton*>(u"Btn_Ok"_s)->click();
        });
        w.accueille();
        QVERIFY(vu);
    }
};

QTEST_MAIN(TestAccueil)
#include "tst_accueil.moc"
