/*
 * Drives the sign-in window through `SalleTest` to check how a pupil comes to an exercise. With a
 * class list of one exercise the exercise starts at once. Otherwise a modal picker named "ouvrir"
 * lists rows of a 45-character title followed by the file name. Before the clicks that open the
 * picker, each test registers a callback with `test::quand_modal` that inspects the picker and
 * clicks, cancels or closes it. `s.ouvertes` then records the views opened and the exercise path
 * given. The folder prepared by `SalleTest` gives eight rows, as these tests expect.
 */
#include "salle_test.h"

#include "support/accessibles.h"
#include "support/modal.h"
#include "ui/titre_ombre.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using namespace vek;
using test::rangee;
using test::SalleTest;

namespace {

QListWidget* liste(QWidget* choix)
{
    // Finds the picker's list by object name.
    return choix->findChild<QListWidget*>(u"Liste_disponibles"_s);
}

QStringList lignes(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Clicks the row of that exercise file, as the pupil does.
void clique_ligne(QListWidget* l, const QString& fichier)
{
    for (int i = 0; i < l->count(); ++i) {
        // The file name begins at column 45 of a row. The click goes to the row's centre in the
        // viewport, as a mouse click would.
        if (l->item(i)->text().mid(45) == fichier) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                              l->visualItemRect(l->item(i)).center());
            return;
        }
    }
    // Inside a void helper, `QFAIL` records the failure and returns from the helper only.
    QFAIL("no such row");
}

// A failed check leaves the action early: the picker must not stay open over the test.
struct Fermeture {
    // A `QPointer` becomes null if the picker is deleted, so the destructor never touches a freed
    // widget.
    QPointer<QWidget> choix;
    ~Fermeture()
    {
        if (choix && choix->isVisible())
            choix->close();
    }
};

// Builds a class list file: the options line, then each row encoded to Windows-1252, every line
// ending in CRLF. The dereference assumes every row can be encoded.
QByteArray liste_classe(const QByteArray& options, const QStringList& rangees)
{
    QByteArray o = options + "\r\n";
    for (const QString& r : rangees)
        o += *cp1252::encode(r) + "\r\n";
    return o;
}

} // namespace

// Choosing an exercise: the class's list, or the whole folder in the picker.
class TestOuvrir final : public QObject {
    Q_OBJECT
private slots:
    // Test mode redirects the standard locations to test folders for every test function.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // A class list naming one exercise starts it with no picker, and the list's "01" sets sound to
    // 0 and printing to 1.
    void a_single_exercise_starts_without_the_picker()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  liste_classe("01", {rangee(u"Les animaux et leurs petits"_s, u"ANIMAUX.VEK"_s)}));
        QVERIFY(s.ouvre());
        s.clic(0);
        s.clic(0);
        QCOMPARE(s.ouvertes.vues, QStringList{u"exercice"_s}); // no "ouvrir"
        QCOMPARE(s.ouvertes.reponses, QStringList{s.d.chemin(u"EXO/ANIMAUX.VEK"_s)});
        QCOMPARE(s.t.g.option_son, 0);
        QCOMPARE(s.t.g.option_impression, 1);
    }

    void several_exercises_are_offered_sorted()
    {
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        bool vu = false;
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            vu = true;
            QCOMPARE(choix->objectName(), u"ouvrir"_s);
            QVERIFY2(test::noms_muets(*choix).isEmpty(),
                     qPrintable(test::noms_muets(*choix).join(u", ")));
            QCOMPARE(choix->windowTitle(), u"Léa - Exercices"_s);
            // The name and title panels are hidden while an exercise is chosen.
            QVERIFY(!s.w->support_noms()->isVisible());
            QVERIFY(!s.w->support_titre()->isVisible());
            // 7050 x 5295 twips, centred on a 1024 x 768 screen.
            QCOMPARE(choix->pos(), QPoint(277, 208));
            QCOMPARE(choix->size(), QSize(470, 353));
            auto* l = liste(choix);
            // The 45-column rows line up only in a fixed-pitch font.
            QVERIFY(QFontInfo(l->font()).fixedPitch());
            const QStringList vues = lignes(l);
            QCOMPARE(vues.size(), 8);
            QCOMPARE(vues.first(),
                     rangee(u"Anglais - français : premiers mots"_s, u"ANGLAIS.VEK"_s));
            QCOMPARE(vues.last(),
                     rangee(u"Vocabulaire : le mot et sa définition"_s, u"MOTS.VEK"_s));
            QStringList triees = vues;
            // The displayed order must already be sorted case-insensitively.
            triees.sort(Qt::CaseInsensitive);
            QCOMPARE(vues, triees);
            clique_ligne(l, u"TABLES.VEK"_s);
        });
        s.clic(0);
        s.clic(0);
        QVERIFY(vu);
        QCOMPARE(s.ouvertes.vues, QStringList{u"exercice"_s});
        QCOMPARE(s.ouvertes.reponses, QStringList{s.d.chemin(u"EXO/TABLES.VEK"_s)});
        QVERIFY(s.w->support_noms()->isVisible());
        QVERIFY(s.w->support_titre()->isVisible());
        // Once an exercise is chosen, no name cell stays current.
        QCOMPARE(s.w->grille().courant(), -1);
    }

    // Every file but CONTRAIR.VEK is removed, so both rows of the class list point at deleted
    // exercises.
    void a_list_of_deleted_exercises_offers_the_whole_folder()
    {
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        for (const QString& f : QDir(s.d.chemin(u"EXO"_s)).entryList(QDir::Files))
            if (f != u"CONTRAIR.VEK"_s)
                QFile::remove(s.d.chemin(u"EXO/"_s + f));
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  liste_classe("11", {rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s),
                                      rangee(u"Les tables"_s, u"TABLES.VEK"_s)}));
        QVERIFY(s.ouvre());
        QStringList offertes;
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            offertes = lignes(liste(choix));
            clique_ligne(liste(choix), u"CONTRAIR.VEK"_s);
        });
        s.clic(0);
        s.clic(0);
        // Even a single exercise is offered in the picker in this case.
        QCOMPARE(offertes, QStringList{rangee(u"Les contraires"_s, u"CONTRAIR.VEK"_s)});
        QCOMPARE(s.ouvertes.reponses, QStringList{s.d.chemin(u"EXO/CONTRAIR.VEK"_s)});
        // The "11" options are still taken from the list, even though none of its exercises
        // remain.
        QCOMPARE(s.t.g.option_son, 1);
        QCOMPARE(s.t.g.option_impression, 1);
    }

    // Checks a double click that falls on the picker as it opens.
    void the_second_click_of_a_double_click_on_a_name_chooses_nothing()
    {
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        bool reste = false;
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            // The picker opens under the pointer on the first click of a double click on a
            // selected name; the second lands on a row and must not choose it.
            auto* l = liste(choix);
            const QPoint ici = l->visualItemRect(l->item(2)).center();
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, ici);
            // Adds the release that ends the double click, so the whole gesture lands on row 2.
            QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, ici);
            reste = choix->isVisible();
            // The pupil's own click afterwards chooses as always.
            clique_ligne(l, u"TABLES.VEK"_s);
        });
        s.clic(0);
        s.clic(0);
        QVERIFY(reste);
        QCOMPARE(s.ouvertes.reponses, QStringList{s.d.chemin(u"EXO/TABLES.VEK"_s)});
    }

    // Three ways of cancelling: the x button, the Escape key and the window's close box.
    void cancelling_runs_nothing_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addRow("x") << u"x"_s;
        QTest::addRow("Escape") << u"Esc"_s;
        QTest::addRow("close box") << u"close"_s;
    }
    void cancelling_runs_nothing()
    {
        QFETCH(QString, comment);
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        bool vu = false;
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            vu = true;
            if (comment == u"x"_s)
                QTest::mouseClick(choix->findChild<QWidget*>(u"btn_annuler"_s), Qt::LeftButton);
            else if (comment == u"Esc"_s)
                QTest::keyClick(liste(choix), Qt::Key_Escape);
            else
                choix->close();
        });
        s.clic(0);
        s.clic(0);
        QVERIFY(vu);
        QVERIFY(s.ouvertes.vues.isEmpty());
        QCOMPARE(s.t.g.reponse, QString());
        QCOMPARE(s.w->grille().courant(), -1);
        QVERIFY(s.couleurs(0, 1, 15));
        QVERIFY(s.w->support_noms()->isVisible());
        QVERIFY(s.w->isVisible()); // Escape in the picker does not quit the program
    }

    // The chosen file is removed while the picker is open. Clicking its row then opens nothing,
    // and the name panel shows again.
    void an_exercise_that_vanished_meanwhile_runs_nothing()
    {
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            QFile::remove(s.d.chemin(u"EXO/MOTS.VEK"_s));
            clique_ligne(liste(choix), u"MOTS.VEK"_s);
        });
        s.clic(0);
        s.clic(0);
        QVERIFY(s.ouvertes.vues.isEmpty());
        QVERIFY(s.w->support_noms()->isVisible());
    }

    // The tip label follows the pointer: label 301 over the list, 302 over the cancel button, and
    // empty elsewhere. `QTRY_COMPARE` waits because the text changes through event handling.
    void tips_in_the_picker()
    {
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        QStringList conseils;
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            auto* conseil = choix->findChild<QLabel*>(u"Etiqu_conseil"_s);
            QTest::mouseMove(liste(choix)->viewport());
            QTRY_COMPARE(conseil->text(), s.t.textes.libelle(301));
            auto* x = choix->findChild<QWidget*>(u"btn_annuler"_s);
            QTest::mouseMove(x);
            QTRY_COMPARE(conseil->text(), s.t.textes.libelle(302));
            QTest::mouseMove(choix, QPoint(2, 2));
            QTRY_COMPARE(conseil->text(), QString());
            QTest::mouseClick(x, Qt::LeftButton);
        });
        s.clic(0);
        s.clic(0);
        QVERIFY(s.ouvertes.vues.isEmpty());
    }

    // The first two pupils each start the single listed exercise with no picker. The third pupil's
    // class has no list, so the whole folder of eight rows is offered.
    void each_pupil_gets_their_own_offer()
    {
        // Two pupils of a class with one exercise, then a pupil of a class without a list.
        SalleTest s;
        s.ouvertes.ferme_choix = false;
        s.roster(0, {{0, {u"Léa"_s, {}}}, {1, {u"Hugo"_s, {}}}});
        s.roster(1, {{0, {u"Zoé"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  liste_classe("10", {rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s)}));
        QVERIFY(s.ouvre());
        s.clic(0);
        s.clic(0);
        s.clic(1);
        s.clic(1);
        QTest::mouseClick(s.controle(u"btn_ClasseSuivante"_s), Qt::LeftButton);
        QCOMPARE(s.t.g.classe_courante, 1);
        int pickers = 0;
        QString titre;
        int nombre = 0;
        test::quand_modal([&](QWidget* choix) {
            const Fermeture garde{choix};
            ++pickers;
            titre = choix->windowTitle();
            nombre = liste(choix)->count();
            choix->close();
        });
        s.clic(0);
        s.clic(0);
        QCOMPARE(s.ouvertes.vues, QStringList({u"exercice"_s, u"exercice"_s}));
        QCOMPARE(pickers, 1);
        QCOMPARE(titre, u"Zoé - Exercices"_s);
        QCOMPARE(nombre, 8);
        // Class 1 has no list, so the options keep the "10" read for class 0.
        QCOMPARE(s.t.g.option_son, 1); // kept from the last list read
    }
};

QTEST_MAIN(TestOuvrir)
#include "tst_ouvrir.moc"
