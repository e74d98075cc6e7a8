/*
 * Drives the pupil sign-in window (ChoixElv) through the SalleTest fixture, which writes class
 * rosters, parameter files and exercise lists into a scratch folder, opens the window and works it
 * with clicks and keys. Answers and typed texts are queued on the dialogue recorder before the
 * action that needs them and are used in order. The questions and prompts actually shown are
 * recorded for checking. Each test then compares the bytes on disk, the grid's state and colours,
 * and the views the window tried to open. Rosters are read as fixed 18-byte records, one per cell,
 * so cell n sits at byte n × 18 of the file.
 */
#include "salle_test.h"
#include "support/accessibles.h"

#include "foundation/aides.h"

#include "ui/couleurs.h"
#include "ui/titre_ombre.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vek;
using test::fiche;
using test::SalleTest;

// Lets Reponse and Qt::Key values sit in QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(vek::Reponse)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// One empty roster record: 18 spaces, the same length as the records fiche builds, so cleared
// cells compare byte for byte.
const QByteArray libre(18, ' ');
// Parameter files: "Chat" is stored scrambled as "5ZSf".
const QByteArray sans_mot_de_passe = "CM1\r\n-\r\n 0 \r\n";
// With a class password and " 0 " on the third line, the window reports mode_mot_de_passe 1. The
// codes file below differs only on that line and gives mode 2.
const QByteArray mot_de_passe = "CM1\r\n5ZSf\r\n 0 \r\n";
const QByteArray codes = "CM1\r\n5ZSf\r\n 1 \r\n";

} // namespace

// The sign-in screen: name cells, the name entry, classes, teacher actions.
class TestChoixElv final : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so standard paths are redirected to test locations and the
    // scratch classes stay out of a real user's folders.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // Two rows, one per answer to the first-start question, and both expect the same roster and no
    // parameter file.
    void first_start_makes_class_00_and_asks_about_its_settings_data()
    {
        QTest::addColumn<Reponse>("reponse");
        QTest::addRow("settings declined") << Reponse::Non;
        QTest::addRow("settings accepted") << Reponse::Oui;
    }
    void first_start_makes_class_00_and_asks_about_its_settings()
    {
        QFETCH(Reponse, reponse);
        // No roster is written beforehand, so demarre meets an empty class folder and has to build
        // class 00 itself.
        SalleTest s;
        s.t.dialogues.reponses = {reponse};
        QVERIFY(s.demarre()); // the question comes before the window is shown
        QCOMPARE(s.t.dialogues.questions.size(), 1);
        // The question is text 164 under title 800 with Yes/No buttons, and no unplanned dialogue
        // is counted.
        QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(164));
        QCOMPARE(s.t.dialogues.questions[0].titre, s.t.textes.libelle(800));
        QCOMPARE(s.t.dialogues.questions[0].boutons, Boutons::OuiNon);
        QCOMPARE(s.t.dialogues.imprevus, 0);

        const QByteArray roster = s.lit_groupes(u"GROUPE00.DAT"_s);
        // 792 bytes are 44 records of 18 bytes: five sample names, then 39 blank records, as the
        // next two lines check.
        QCOMPARE(roster.size(), 792);
        QCOMPARE(roster.left(5 * 18), fiche(u"Léa"_s) + fiche(u"Hugo"_s) + fiche(u"Chloé"_s) +
                                          fiche(u"Nathan"_s) + fiche(u"Inès"_s));
        QCOMPARE(roster.mid(5 * 18), QByteArray(39 * 18, ' '));
        // Whichever answer is given, starting does not write GROUPE00.PAR.
        QVERIFY(!QFile::exists(s.groupes(u"GROUPE00.PAR"_s)));

        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
        auto* classes = s.controle<QComboBox>(u"Liste_classes"_s);
        // The combo counts classes from 1 ("Classe 1") while the stored class name is padded to
        // two digits ("Classe 01"), and classe_courante is the combo index 0.
        QCOMPARE(classes->count(), 1);
        QCOMPARE(classes->currentText(), u"Classe 1"_s);
        QCOMPARE(s.t.g.nom_classe, u"Classe 01"_s);
        QCOMPARE(s.t.g.classe_courante, 0);
        QCOMPARE(s.nom(4)->text(), u"Inès"_s);
        // Colour pairs in these tests: 1/15 marks a named cell, 8/15 an empty one, 11/1 the
        // selected pupil and 4/14 a cell showing its code.
        QVERIFY(s.couleurs(4, 1, 15));
        QCOMPARE(s.nom(5)->text(), QString());
        QVERIFY(s.couleurs(5, 8, 15));
        // Class 0 has no previous class: that arrow is disabled and crossed.
        QVERIFY(!s.controle(u"btn_classePrécédente"_s)->isEnabled());
        // The two crossing lines over the previous-class arrow show. The pair over the next arrow
        // stays hidden while a next class can still be reached.
        QVERIFY(s.controle(u"Ligne1"_s)->isVisible());
        QVERIFY(s.controle(u"Ligne2"_s)->isVisible());
        QVERIFY(s.controle(u"btn_ClasseSuivante"_s)->isEnabled());
        QVERIFY(!s.controle(u"Ligne3"_s)->isVisible());
        QVERIFY(!s.controle(u"Ligne4"_s)->isVisible());
    }

    void the_grid_is_laid_out_by_column_and_row()
    {
        SalleTest s;
        // An empty class, so every cell is blank and only the layout is under test.
        s.roster(0, {});
        QVERIFY(s.ouvre());
        // Cells run four to a row and 28 pixels apart vertically. Cell 5 is row 1, column 1 at y
        // 80, and cell 43 is row 10, column 3 at y 52 + 10 × 28 = 332.
        QCOMPARE(s.nom(0)->geometry(), QRect(12, 52, 145, 25));
        QCOMPARE(s.nom(5)->geometry().topLeft(), QPoint(160, 80));
        QCOMPARE(s.nom(43)->geometry().topLeft(), QPoint(468, 332));
        QCOMPARE(s.controle(u"Liste_classes"_s)->geometry().topLeft(), QPoint(44, 14));
        QVERIFY(!s.saisie()->isVisible());
        // The entry is hidden until a cell is clicked and takes at most 14 characters.
        QCOMPARE(s.saisie()->maxLength(), 14);
    }

    void every_control_has_a_name_a_person_would_say()
    {
        SalleTest s;
        // A named cell without a code and one with a code, so both kinds are checked for unnamed
        // controls.
        s.roster(0, {{0, {u"Léa"_s, {}}}, {5, {u"Hugo"_s, u"abc"_s}}});
        QVERIFY(s.ouvre());
        // noms_muets lists controls without an accessible name. Joining them into the failure
        // message shows which ones failed.
        QVERIFY2(test::noms_muets(*s.w).isEmpty(), qPrintable(test::noms_muets(*s.w).join(u", ")));
        QCOMPARE(s.nom(0)->accessibleName(), u"Léa"_s);
        // An empty cell is named by a text-table label plus its 1-based number: cell index 6 gives
        // " 7".
        QCOMPARE(s.nom(6)->accessibleName(), s.t.textes.libelle(962) + u" 7"_s);
        // The entry open over an empty cell, and a pupil showing their code.
        s.clic(6);
        QVERIFY(s.saisie()->isVisible());
        QVERIFY2(test::noms_muets(*s.w).isEmpty(), qPrintable(test::noms_muets(*s.w).join(u", ")));
    }

    void entering_a_name_stores_it_data()
    {
        // Three keys that commit the entry. Return and keypad Enter close it, and Right also moves
        // it on one cell.
        QTest::addColumn<Qt::Key>("touche");
        QTest::addRow("Enter") << Qt::Key_Return;
        QTest::addRow("keypad Enter") << Qt::Key_Enter;
        QTest::addRow("Right") << Qt::Key_Right;
    }
    void entering_a_name_stores_it()
    {
        QFETCH(Qt::Key, touche);
        SalleTest s;
        // Hugo at cell 3, with code k1, sits right of the cell being typed in, so the Right row
        // can show the entry moving onto a named pupil without disturbing his record.
        s.roster(0, {{3, {u"Hugo"_s, u"k1"_s}}});
        QVERIFY(s.ouvre());
        s.clic(2);
        QVERIFY(s.saisie()->isVisible());
        // The entry is placed exactly over the clicked cell and takes focus, so typing goes
        // straight into it.
        QCOMPARE(s.saisie()->pos(), s.nom(2)->pos());
        QVERIFY(s.saisie()->hasFocus());
        test::tape(s.saisie(), u"Zoé"_s);
        s.touche(touche);

        QCOMPARE(s.record(0, 2), fiche(u"Zoé"_s));
        // Writing cell 2 rewrites only its own 18 bytes, and Hugo's record with code k1 is
        // untouched.
        QCOMPARE(s.record(0, 3), fiche(u"Hugo"_s, u"k1"_s));
        QCOMPARE(s.nom(2)->text(), u"Zoé"_s);
        QVERIFY(s.couleurs(2, 1, 15));
        if (touche == Qt::Key_Right) {
            // The entry moves on, over the next pupil's name.
            QVERIFY(s.saisie()->isVisible());
            QCOMPARE(s.saisie()->pos(), s.nom(3)->pos());
            QCOMPARE(s.saisie()->text(), u"Hugo"_s);
            // The cursor lands at the end of the carried name, position 4 for "Hugo".
            QCOMPARE(s.saisie()->cursorPosition(), 4);
            QCOMPARE(s.w->grille().courant(), 3);
        } else {
            // The entry closes; the cell stays current for Delete, F5 and F6.
            QVERIFY(!s.saisie()->isVisible());
            QCOMPARE(s.w->grille().courant(), 2);
            QCOMPARE(s.w->grille().etat(2), EtatCase::Nommee);
        }
    }

    void arrows_walk_the_entry_over_the_grid_data()
    {
        // Each row starts on one cell and presses one arrow key. texte is what the entry shows at
        // the arrival cell.
        QTest::addColumn<int>("depart");
        QTest::addColumn<Qt::Key>("touche");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<QString>("texte");
        QTest::addRow("up from 0 stays") << 0 << Qt::Key_Up << 0 << QString();
        QTest::addRow("left from 0 stays") << 0 << Qt::Key_Left << 0 << QString();
        // Up and Down move by a whole row of four and wrap between columns. Up from cell 2 goes to
        // the bottom of column 1 (cell 41), and Down from 40, the bottom of column 0, goes to the
        // top of column 1 (cell 1). The first and last cells stop the walk.
        QTest::addRow("up from 2 to 41") << 2 << Qt::Key_Up << 41 << u"Inès"_s;
        QTest::addRow("down from 2 to 6") << 2 << Qt::Key_Down << 6 << QString();
        QTest::addRow("down from 40 to 1") << 40 << Qt::Key_Down << 1 << u"Hugo"_s;
        QTest::addRow("right from 43 stays") << 43 << Qt::Key_Right << 43 << QString();
        QTest::addRow("down from 43 stays") << 43 << Qt::Key_Down << 43 << QString();
    }
    void arrows_walk_the_entry_over_the_grid()
    {
        QFETCH(int, depart);
        QFETCH(Qt::Key, touche);
        QFETCH(int, arrivee);
        QFETCH(QString, texte);
        SalleTest s;
        // Hugo without a code at 1 and Inès with code IN at 41 are the two arrival cells that
        // carry text.
        s.roster(0, {{1, {u"Hugo"_s, {}}}, {41, {u"Inès"_s, u"IN"_s}}});
        // The whole roster is read before the window opens, so any byte written by the walk would
        // show in the final comparison.
        const QByteArray avant = s.lit_groupes(u"GROUPE00.DAT"_s);
        QVERIFY(s.ouvre());
        s.clic(depart);
        s.touche(touche);
        QCOMPARE(s.w->grille().courant(), arrivee);
        QVERIFY(s.saisie()->isVisible());
        QCOMPARE(s.saisie()->pos(), s.nom(arrivee)->pos());
        QCOMPARE(s.saisie()->text(), texte);
        // The cursor ends after the carried text, which is position 0 for an empty cell.
        QCOMPARE(s.saisie()->cursorPosition(), texte.size());
        // Walking over names changes nothing on disk.
        s.touche(Qt::Key_Return);
        QCOMPARE(s.lit_groupes(u"GROUPE00.DAT"_s), avant);
    }

    void only_spaces_leave_the_cell_as_it_was()
    {
        SalleTest s;
        s.roster(0, {});
        QVERIFY(s.ouvre());
        s.clic(7);
        // Spaces alone count as no name, so nothing is written and the cell stays empty.
        test::tape(s.saisie(), u"   "_s);
        s.touche(Qt::Key_Return);
        QVERIFY(!s.saisie()->isVisible());
        QCOMPARE(s.record(0, 7), libre);
        QCOMPARE(s.w->grille().etat(7), EtatCase::Vide);
        QVERIFY(s.couleurs(7, 8, 15));
    }

    void the_entry_refuses_what_the_roster_cannot_hold()
    {
        SalleTest s;
        s.roster(0, {});
        QVERIFY(s.ouvre());
        s.clic(0);
        // The entry takes only characters the roster's single-byte records can hold. Ω has no such
        // byte and is dropped.
        test::tape(s.saisie(), u"Ω"_s);
        QCOMPARE(s.saisie()->text(), QString());
        // "Zoé€ de la Fontaine" is cut to its first 14 characters, "Zoé€ de la Fon".
        test::tape(s.saisie(), u"Zoé€ de la Fontaine"_s); // beyond 14 characters
        QCOMPARE(s.saisie()->text(), u"Zoé€ de la Fon"_s);
        s.touche(Qt::Key_Return);
        // é and € take one byte each on disk, and the 14-character name is padded with four spaces
        // to fill the 18-byte record.
        QCOMPARE(s.record(0, 0), QByteArray("Zo\xe9\x80 de la Fon    "));
    }

    void renaming_clears_the_code_and_walking_over_a_name_keeps_it()
    {
        SalleTest s;
        // Three pupils with codes in column 0, rows 0, 1 and 2. From cell 12, two Up presses reach
        // Hugo at cell 4 and a third reaches Léa.
        s.roster(0,
                 {{0, {u"Léa"_s, u"AB"_s}}, {4, {u"Hugo"_s, u"CD"_s}}, {8, {u"Inès"_s, u"EF"_s}}});
        QVERIFY(s.ouvre());
        s.clic(12);
        s.touche(Qt::Key_Up); // over Inès, unchanged
        s.touche(Qt::Key_Up); // over Hugo
        QCOMPARE(s.saisie()->text(), u"Hugo"_s);
        s.saisie()->selectAll();
        test::tape(s.saisie(), u"Hugues"_s);
        // Leaving a changed name that had a code asks one yes/no question, and Oui lets the rename
        // through.
        s.t.dialogues.reponses = {Reponse::Oui}; // the teacher allows it
        s.touche(Qt::Key_Up);                    // over Léa, unchanged
        QCOMPARE(s.t.dialogues.questions.size(), 1);
        QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(901));
        s.touche(Qt::Key_Return);
        QCOMPARE(s.record(0, 0), fiche(u"Léa"_s, u"AB"_s));
        // Hugues is stored without the code CD. Léa and Inès, only walked over, keep AB and EF.
        QCOMPARE(s.record(0, 4), fiche(u"Hugues"_s));
        QCOMPARE(s.record(0, 8), fiche(u"Inès"_s, u"EF"_s));
        QCOMPARE(s.w->grille().code(4), QString());
        QCOMPARE(s.w->grille().code(0), u"AB"_s);
    }

    void a_pupils_code_cannot_be_taken_over_by_renaming_data()
    {
        // Each row gives the cell edited, the text typed, the password given if one is asked, the
        // record expected afterwards and whether a prompt appears.
        QTest::addColumn<int>("case_");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<QByteArray>("fiche_");
        QTest::addColumn<bool>("question");
        const QByteArray lea = fiche(u"Léa"_s, u"AB"_s);
        // Surrounding spaces are ignored, so "Léa " and " Léa" count as unchanged: there is no
        // prompt and the code AB stays.
        QTest::addRow("a space after the name") << 0 << u"Léa "_s << QString() << lea << false;
        QTest::addRow("a space before the name") << 0 << u" Léa"_s << QString() << lea << false;
        // A different name on a pupil with a code needs the class password. With "chien" or no
        // answer, Léa's record stays as it was. With "chat", Lucie is stored without a code.
        QTest::addRow("a new name, password refused")
            << 0 << u"Lucie"_s << u"chien"_s << lea << true;
        QTest::addRow("a new name, no password") << 0 << u"Lucie"_s << QString() << lea << true;
        QTest::addRow("a new name, class password")
            << 0 << u"Lucie"_s << u"chat"_s << fiche(u"Lucie"_s) << true;
        // Hugo has no code, so his rename needs no password.
        QTest::addRow("a new name for a pupil without code")
            << 4 << u"Hugues"_s << QString() << fiche(u"Hugues"_s) << false;
    }
    void a_pupils_code_cannot_be_taken_over_by_renaming()
    {
        QFETCH(int, case_);
        QFETCH(QString, tape);
        QFETCH(QString, mot_de_passe);
        QFETCH(QByteArray, fiche_);
        QFETCH(bool, question);
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, u"AB"_s}}, {4, {u"Hugo"_s, {}}}});
        // The codes parameter file gives the class a password and per-pupil codes, which is mode
        // 2.
        s.ecrit_groupes(u"GROUPE00.PAR"_s, codes);
        QVERIFY(s.ouvre());
        // From an empty cell, the arrows walk the entry onto the pupil's cell.
        s.clic(case_ + 1);
        s.touche(Qt::Key_Left);
        QCOMPARE(s.saisie()->text(), s.w->grille().nom(case_));
        s.saisie()->clear();
        test::tape(s.saisie(), tape);
        // Queued for the password prompt. Rows that ask nothing leave it unused.
        s.t.dialogues.saisies = {mot_de_passe};
        s.touche(Qt::Key_Return);
        QCOMPARE(s.record(0, case_), fiche_);
        QCOMPARE(s.t.dialogues.demandes.size(), question ? 1 : 0);
        if (question) {
            QVERIFY(!s.t.textes.libelle(901).isEmpty());
            // The prompt opens with text 901 and may carry more after it, and its input is masked.
            QVERIFY(s.t.dialogues.demandes[0].question.startsWith(s.t.textes.libelle(901)));
            QVERIFY(s.t.dialogues.demandes[0].masque);
        }
        // The code goes only with a name the teacher allowed to change.
        const bool garde = fiche_.endsWith("AB ");
        QCOMPARE(s.w->grille().code(case_), garde ? u"AB"_s : QString());
        QCOMPARE(s.nom(case_)->text(), garde ? u"Léa"_s : sans_espaces(tape));
    }

    void a_click_selects_and_signs_the_pupil_in()
    {
        SalleTest s;
        // Two named pupils without codes. Left and right clicks both select, and selection alone
        // opens no view.
        s.roster(0, {{0, {u"Léa"_s, {}}}, {13, {u"Hugo"_s, {}}}});
        QVERIFY(s.ouvre());
        s.clic(13);
        QCOMPARE(s.w->grille().courant(), 13);
        QVERIFY(s.couleurs(13, 11, 1));
        QCOMPARE(s.t.g.nom_eleve, u"Hugo"_s);
        // The results file name joins the two-digit class and the two-digit cell, so class 0, cell
        // 13 gives EXO_0013.DAT.
        QCOMPARE(s.t.g.fichier_bilan, u"EXO_0013.DAT"_s);
        // A right click on another name selects it too; the first goes back to named.
        s.clic(0, Qt::RightButton);
        QVERIFY(s.couleurs(13, 1, 15));
        QVERIFY(s.couleurs(0, 11, 1));
        QCOMPARE(s.t.g.fichier_bilan, u"EXO_0000.DAT"_s);
        // An empty cell ends the selection and opens the entry.
        s.clic(1);
        QVERIFY(s.couleurs(0, 1, 15));
        QVERIFY(s.saisie()->isVisible());
        QCOMPARE(s.t.g.nom_eleve, u"Léa"_s); // kept after deselection
        // Selecting, switching and deselecting never open a view.
        QVERIFY(s.ouvertes.vues.isEmpty());
    }

    void a_pupil_who_just_typed_their_name_is_not_yet_signed_in()
    {
        SalleTest s;
        s.roster(0, {});
        QVERIFY(s.ouvre());
        // The cell is empty here, so this click opens the entry rather than selecting.
        s.clic(2);
        test::tape(s.saisie(), u"Zoé"_s);
        s.touche(Qt::Key_Return);
        s.clic(2); // selects: no exercise for a pupil not signed in
        QVERIFY(s.ouvertes.vues.isEmpty());
        // After the commit, a click on the new name selects it (state Choisie) and sets its
        // results file like any other pupil's.
        QCOMPARE(s.w->grille().etat(2), EtatCase::Choisie);
        QCOMPARE(s.t.g.fichier_bilan, u"EXO_0002.DAT"_s);
    }

    void a_second_click_or_a_double_click_starts_an_exercise_data()
    {
        QTest::addColumn<bool>("double_clic");
        QTest::addRow("second click") << false;
        QTest::addRow("double click") << true;
    }
    void a_second_click_or_a_double_click_starts_an_exercise()
    {
        QFETCH(bool, double_clic);
        SalleTest s;
        s.roster(0, {{5, {u"Léa"_s, {}}}});
        // The class's exercise list names ANIMAUX.VEK, the exercise the start is expected to open.
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  "10\r\n" + test::rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s).toLatin1() + "\r\n");
        QVERIFY(s.ouvre());
        s.clic(5);
        if (double_clic)
            QTest::mouseDClick(s.nom(5), Qt::LeftButton);
        else
            s.clic(5);
        QCOMPARE(s.ouvertes.vues, QStringList{u"exercice"_s});
        // The exercise view receives the full path of the file under EXO.
        QCOMPARE(s.ouvertes.reponses, QStringList{s.d.chemin(u"EXO/ANIMAUX.VEK"_s)});
        QCOMPARE(s.t.g.option_son, 1);
        // Once the exercise starts, the selection is dropped (no current cell, named colours) and
        // the name grid and title are visible again.
        QCOMPARE(s.w->grille().courant(), -1);
        QVERIFY(s.couleurs(5, 1, 15));
        QVERIFY(s.w->support_noms()->isVisible());
        QVERIFY(s.w->support_titre()->isVisible());
    }

    void a_double_click_begun_in_a_closing_window_starts_nothing()
    {
        SalleTest s;
        s.roster(0, {{5, {u"Léa"_s, {}}}, {6, {u"Tom"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  "10\r\n" + test::rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s).toLatin1() + "\r\n");
        // An empty results file for Léa lets the right click open the results view.
        s.d.ecrit(u"_bilan/EXO_0005.DAT"_s, QByteArray());
        QVERIFY(s.ouvre());
        s.clic(5);
        // A right click on the already selected pupil opens her results instead of an exercise.
        s.clic(5, Qt::RightButton);
        QCOMPARE(s.ouvertes.vues, QStringList{u"bilan"_s});
        // The results screen closed on the first click of a double click; the second one
        // lands on Tom's cell, which took no press of its own.
        QTest::mouseDClick(s.nom(6), Qt::LeftButton);
        // The release ends the double click begun in the other window, so the next click on Tom is
        // a fresh press.
        QTest::mouseRelease(s.nom(6), Qt::LeftButton);
        QCOMPARE(s.ouvertes.vues, QStringList{u"bilan"_s});
        // Léa's results file stays current because the stray double click selected nobody.
        QCOMPARE(s.t.g.fichier_bilan, u"EXO_0005.DAT"_s);
        // His own double click still starts his exercise.
        QTest::mouseClick(s.nom(6), Qt::LeftButton);
        QTest::mouseDClick(s.nom(6), Qt::LeftButton);
        QCOMPARE(s.ouvertes.vues, (QStringList{u"bilan"_s, u"exercice"_s}));
        QCOMPARE(s.t.g.fichier_bilan, u"EXO_0006.DAT"_s);
    }

    // An exercise that cannot be played is named in a message; no board, no results line.
    void an_exercise_that_cannot_be_read_is_named_and_not_played_data()
    {
        // cas picks how the exercise fails: too large to read, deleted after being chosen, or
        // replaced by a folder.
        QTest::addColumn<QString>("cas");
        QTest::addRow("too large: millions of empty lines") << u"trop grand"_s;
        QTest::addRow("gone between the picker and the board") << u"disparu"_s;
        QTest::addRow("a folder in its place") << u"dossier"_s;
    }
    void an_exercise_that_cannot_be_read_is_named_and_not_played()
    {
        QFETCH(QString, cas);
        SalleTest s;
        s.roster(0, {{5, {u"Léa"_s, {}}}});
        // The full path of the exercise. The filter removes it or puts a folder there, and the
        // error message must end with its native form.
        const QString exercice = s.d.chemin(u"EXO/ANIMAUX.VEK"_s);
        QByteArray liste = "10\r\n" + test::rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s).toLatin1() +
                           "\r\n" + test::rangee(u"Les mots"_s, u"MOTS.VEK"_s).toLatin1() + "\r\n";
        if (cas == u"trop grand"_s)
            s.d.ecrit(u"EXO/ANIMAUX.VEK"_s, "Titre\r\n" + QByteArray(300'000, '\n'));
        s.d.ecrit(u"_bilan/EXO_00.LST"_s, liste);
        // The picker: the pupil chooses the first exercise, which then goes (or is a folder).
        s.ouvertes.ferme_choix = false;
        // An application-wide event filter that answers the exercise picker. When the dialog named
        // "ouvrir" is shown, it changes the file on disk as the row asks, sets the chosen file
        // name and accepts the dialog.
        struct Choix final : QObject {
            Globales& g;
            QString cas, exercice;
            Choix(Globales& g_, QString c, QString e)
                : g(g_)
                , cas(std::move(c))
                , exercice(std::move(e))
            {
            }
            // Returns false for every event, so the filter only watches and never swallows
            // anything.
            bool eventFilter(QObject* o, QEvent* e) override
            {
                auto* d = qobject_cast<QDialog*>(o);
                if (e->type() == QEvent::Show && d && d->objectName() == u"ouvrir"_s) {
                    // Removing the file here, after the list was read and the picker shown, makes
                    // it vanish between the choice and the board.
                    if (cas != u"trop grand"_s)
                        QFile::remove(exercice);
                    if (cas == u"dossier"_s)
                        QDir().mkpath(exercice);
                    // The picker's answer is given as the bare file name from the list, not as a
                    // path.
                    g.reponse = u"ANIMAUX.VEK"_s;
                    // done() is posted with a zero timer so that it runs from the event loop after
                    // the show has finished, rather than inside the Show event itself.
                    QTimer::singleShot(0, d, [d] { d->done(QDialog::Accepted); });
                }
                return false;
            }
        } choix(s.t.g, cas, exercice);
        // Installed just before ouvre and removed right after the second click, so only this
        // test's picker is answered.
        qApp->installEventFilter(&choix);
        QVERIFY(s.ouvre());
        s.clic(5);
        // The first click selects Léa and the second asks for an exercise, which is where the
        // picker appears.
        s.clic(5);
        qApp->removeEventFilter(&choix);
        QCOMPARE(s.ouvertes.vues, QStringList{}); // no board
        const auto& q = s.t.dialogues.questions;
        QCOMPARE(q.size(), 1);
        // A file that is too large is reported with text 942, and a missing file or a folder with
        // 941. Either way, the message ends with the file's path.
        const int numero = cas == u"trop grand"_s ? 942 : 941;
        QVERIFY(!s.t.ctx.libelle(numero).isEmpty());
        QVERIFY(q.last().texte.startsWith(s.t.ctx.libelle(numero)));
        QVERIFY(q.last().texte.endsWith(QDir::toNativeSeparators(exercice)));
        QCOMPARE(q.last().icone, Icone::Erreur);
        QVERIFY(!s.d.existe(u"_bilan/EXO_0005.DAT"_s)); // no results line
        QVERIFY(s.w->support_noms()->isVisible());
    }

    void a_results_folder_that_takes_no_file_is_named_at_start()
    {
        SalleTest s;
        // A plain file named _bilan takes the results folder's place, and ouvre must fail.
        s.d.ecrit(u"_bilan"_s, "x"); // a file where the folder should be
        QVERIFY(!s.ouvre());
        const auto& q = s.t.dialogues.questions;
        QCOMPARE(q.size(), 1);
        // The single error starts with text 943 and names the path that could not be used.
        QVERIFY(q[0].texte.startsWith(s.t.ctx.libelle(943)));
        QVERIFY(q[0].texte.endsWith(QDir::toNativeSeparators(s.d.chemin(u"_bilan"_s))));
    }

    void missing_text_tables_are_named_in_built_in_words_and_stop_the_start()
    {
        SalleTest s;
        // Both text tables are removed, so no label text is available. The message must still name
        // both paths and contain 801.
        QFile::remove(s.d.chemin(u"ressourc/VIRN.TXT"_s));
        QFile::remove(s.d.chemin(u"ressourc/VEK.TXT"_s));
        QVERIFY(!s.ouvre());
        const auto& q = s.t.dialogues.questions;
        QCOMPARE(q.size(), 1);
        QVERIFY(q[0].texte.contains(u"801"_s));
        QVERIFY(q[0].texte.contains(QDir::toNativeSeparators(s.d.chemin(u"ressourc/VIRN.TXT"_s))));
        QVERIFY(q[0].texte.contains(QDir::toNativeSeparators(s.d.chemin(u"ressourc/VEK.TXT"_s))));
        QVERIFY(!q[0].titre.isEmpty());
        QCOMPARE(q[0].icone, Icone::Erreur);
    }

    void a_new_pupil_of_a_class_with_codes_chooses_one_data()
    {
        // The code the new pupil types: either one they chose, or nothing.
        QTest::addColumn<QString>("tape");
        QTest::addRow("chosen") << u"k9"_s;
        QTest::addRow("empty") << QString();
    }
    void a_new_pupil_of_a_class_with_codes_chooses_one()
    {
        QFETCH(QString, tape);
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.ecrit_groupes(u"GROUPE00.PAR"_s, codes);
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  "00\r\n" + test::rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s).toLatin1() + "\r\n");
        QVERIFY(s.ouvre());
        // The codes file puts the class in mode 2, where a pupil without a code is asked for one
        // before starting.
        QCOMPARE(s.t.g.mode_mot_de_passe, 2);
        s.t.dialogues.saisies = {tape};
        s.clic(0);
        s.clic(0);
        // The prompt uses text 161, takes at most 3 characters and is not masked.
        QCOMPARE(s.t.dialogues.demandes.size(), 1);
        QCOMPARE(s.t.dialogues.demandes[0].question, s.t.textes.libelle(161));
        QCOMPARE(s.t.dialogues.demandes[0].longueur_max, 3);
        QVERIFY(!s.t.dialogues.demandes[0].masque);
        QCOMPARE(s.record(0, 0), fiche(u"Léa"_s, tape));
        QCOMPARE(s.w->grille().code(0), tape);
        // An empty answer stores no code and starts nothing. Either way, the selection is dropped.
        QCOMPARE(s.ouvertes.vues.size(), tape.isEmpty() ? 0 : 1);
        QCOMPARE(s.w->grille().courant(), -1);
    }

    void a_pupil_code_and_the_class_password_data()
    {
        // The columns are the pupil's stored code, the button (right click for results), the typed
        // text and whether the view opens.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("resultats"); // right click: results; left: an exercise
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("ouvert");
        const QString ab = u"AB"_s;
        // For an exercise, only the pupil's own code opens it, in any case ("ab" matches AB). The
        // class password does not.
        QTest::addRow("exercise, own code") << ab << false << u"ab"_s << true;
        QTest::addRow("exercise, other code") << ab << false << u"xy"_s << false;
        QTest::addRow("exercise, class password") << ab << false << u"chat"_s << false;
        QTest::addRow("exercise, nothing") << ab << false << QString() << false;
        // For results, the own code or the class password in any case opens them. The row named
        // master password does not.
        QTest::addRow("results, own code") << ab << true << u"AB"_s << true;
        QTest::addRow("results, class password") << ab << true << u"cHAt"_s << true;
        QTest::addRow("results, master password") << ab << true << u"BAVUNT"_s << false;
        QTest::addRow("results, other code") << ab << true << u"xy"_s << false;
        QTest::addRow("results, nothing") << ab << true << QString() << false;
        // Capitals as the family's programs make them: "ß" has none, it is not "SS".
        const QString ss = u"SS"_s;
        QTest::addRow("exercise, sharp s for SS") << ss << false << u"ß"_s << false;
        QTest::addRow("results, sharp s for SS") << ss << true << u"ß"_s << false;
        QTest::addRow("exercise, code in small letters") << ss << false << u"ss"_s << true;
    }
    void a_pupil_code_and_the_class_password()
    {
        QFETCH(QString, code);
        QFETCH(bool, resultats);
        QFETCH(QString, tape);
        QFETCH(bool, ouvert);
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, code}}});
        s.ecrit_groupes(u"GROUPE00.PAR"_s, codes);
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  "00\r\n" + test::rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s).toLatin1() + "\r\n");
        // A results file exists, so the right-click rows reach the password check instead of the
        // no-results message.
        s.d.ecrit(u"_bilan/EXO_0000.DAT"_s, "09-03-25|...\r\n");
        QVERIFY(s.ouvre());
        s.t.dialogues.saisies = {tape};
        s.clic(0);
        // The second click on the selected pupil is the one that asks: left for an exercise, right
        // for results.
        s.clic(0, resultats ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(s.t.dialogues.demandes.size(), 1);
        QCOMPARE(s.t.dialogues.demandes[0].question, s.t.textes.libelle(159));
        // The prompt takes 3 characters for an exercise and 20 for results, and is masked both
        // times.
        QCOMPARE(s.t.dialogues.demandes[0].longueur_max, resultats ? 20 : 3);
        QVERIFY(s.t.dialogues.demandes[0].masque);
        const QStringList attendu{resultats ? u"bilan"_s : u"exercice"_s};
        QCOMPARE(s.ouvertes.vues, ouvert ? attendu : QStringList());
        // Checking a code never rewrites the record.
        QCOMPARE(s.record(0, 0), fiche(u"Léa"_s, code));
        QVERIFY(s.t.dialogues.questions.isEmpty()); // a refusal says nothing
    }

    void results_without_a_results_file()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        s.clic(0);
        // The middle button also leads to the results check. With no EXO_0000.DAT, an information
        // message with texts 310 and 313 appears and the selection ends.
        s.clic(0, Qt::MiddleButton);
        QCOMPARE(s.t.dialogues.questions.size(), 1);
        QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(310));
        QCOMPARE(s.t.dialogues.questions[0].titre, s.t.textes.libelle(313));
        QCOMPARE(s.t.dialogues.questions[0].icone, Icone::Information);
        QVERIFY(s.ouvertes.vues.isEmpty());
        QCOMPARE(s.w->grille().courant(), -1);
    }

    void deleting_a_pupil_data()
    {
        // Queued answers: the first confirms deleting the pupil, the second whether their results
        // file goes too.
        QTest::addColumn<QList<Reponse>>("reponses");
        QTest::addColumn<bool>("supprime");
        QTest::addColumn<bool>("bilan_garde");
        QTest::addRow("with the results")
            << QList<Reponse>{Reponse::Oui, Reponse::Oui} << true << false;
        QTest::addRow("results kept") << QList<Reponse>{Reponse::Oui, Reponse::Non} << true << true;
        QTest::addRow("refused") << QList<Reponse>{Reponse::Non} << false << true;
    }
    void deleting_a_pupil()
    {
        QFETCH(QList<Reponse>, reponses);
        QFETCH(bool, supprime);
        QFETCH(bool, bilan_garde);
        SalleTest s;
        // Zoé (code z) at 7 and Hugo at 8 each have a results file, so the test also checks that
        // only cell 7's data can change.
        s.roster(0, {{7, {u"Zoé"_s, u"z"_s}}, {8, {u"Hugo"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_0007.DAT"_s, "x\r\n");
        s.d.ecrit(u"_bilan/EXO_0008.DAT"_s, "x\r\n");
        QVERIFY(s.ouvre());
        s.t.dialogues.reponses = reponses;
        s.clic(7);
        s.touche(Qt::Key_Delete);
        QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(153));
        QCOMPARE(s.t.dialogues.questions[0].boutons, Boutons::OuiNon);
        // The second question, about the results, appears only when the first was answered Oui.
        if (reponses.size() > 1) {
            QCOMPARE(s.t.dialogues.questions[1].texte, s.t.textes.libelle(158));
            QCOMPARE(s.t.dialogues.questions[1].titre, s.t.textes.libelle(300));
            QCOMPARE(s.t.dialogues.questions[1].icone, Icone::Erreur);
        }
        QCOMPARE(s.t.dialogues.imprevus, 0);
        QCOMPARE(s.record(0, 7), supprime ? libre : fiche(u"Zoé"_s, u"z"_s));
        // A refused delete leaves Zoé selected (Choisie). A completed one leaves the cell empty.
        QCOMPARE(s.w->grille().etat(7), supprime ? EtatCase::Vide : EtatCase::Choisie);
        QCOMPARE(s.d.existe(u"_bilan/EXO_0007.DAT"_s), bilan_garde);
        QVERIFY(s.d.existe(u"_bilan/EXO_0008.DAT"_s));
        QCOMPARE(s.record(0, 8), fiche(u"Hugo"_s));
    }

    void a_name_typed_on_another_pc_is_never_replaced_from_this_one_data()
    {
        // Both Return and Right must fail to store Emma's name over Sarah's.
        QTest::addColumn<Qt::Key>("touche");
        QTest::addRow("Enter") << Qt::Key_Return;
        QTest::addRow("Right") << Qt::Key_Right;
    }
    void a_name_typed_on_another_pc_is_never_replaced_from_this_one()
    {
        QFETCH(Qt::Key, touche);
        SalleTest s; // this PC
        // Cell 3 is empty in the roster this window loads, yet a results file already sits under
        // cell 3.
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_0003.DAT"_s, "les résultats de Sarah\r\n");
        QVERIFY(s.ouvre());
        // Another copy of the program on the same class folder.
        test::ContexteTest t2;
        ChoixElv autre(t2.ctx);
        QVERIFY(autre.demarre(s.d.programme()));
        autre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&autre));
        // Controls are found by object name in the second window, which has no SalleTest helpers.
        auto* case3 = autre.findChild<ui::EtiquetteBouton*>(u"btn_nom(3)"_s);
        auto* saisie2 = autre.findChild<QLineEdit*>(u"saisie_nom"_s);
        QTest::mouseClick(case3, Qt::LeftButton);
        test::tape(saisie2, u"Sarah"_s);
        QTest::keyClick(saisie2, Qt::Key_Return);
        QCOMPARE(s.record(0, 3), fiche(u"Sarah"_s));

        // Here the cell still shows empty; Emma types her name into it.
        QCOMPARE(s.nom(3)->text(), QString());
        s.clic(3);
        test::tape(s.saisie(), u"Emma"_s);
        s.touche(touche);
        // The write from this window fails. Sarah's record stays, and one warning with text 631,
        // ending in the roster's path, appears.
        QCOMPARE(s.record(0, 3), fiche(u"Sarah"_s));
        QCOMPARE(s.t.dialogues.questions.size(), 1);
        const auto& q = s.t.dialogues.questions[0];
        QVERIFY(q.texte.startsWith(s.t.textes.libelle(631)));
        QVERIFY(q.texte.endsWith(QDir::toNativeSeparators(s.groupes(u"GROUPE00.DAT"_s))));
        QCOMPARE(q.icone, Icone::Attention);
        // The grid shows the class as it is now, with no name entry carried over.
        QCOMPARE(s.nom(3)->text(), u"Sarah"_s);
        QVERIFY(s.couleurs(3, 1, 15));
        QVERIFY(!s.saisie()->isVisible());
        // Emma takes a free cell; Sarah's results stay hers.
        s.clic(4);
        test::tape(s.saisie(), u"Emma"_s);
        s.touche(Qt::Key_Return);
        QCOMPARE(s.record(0, 4), fiche(u"Emma"_s));
        QCOMPARE(s.record(0, 3), fiche(u"Sarah"_s));
        QVERIFY(s.d.existe(u"_bilan/EXO_0003.DAT"_s));
        // The second window showed no question during all this.
        QCOMPARE(t2.dialogues.questions.size(), 0);
    }

    void a_pupil_changed_on_another_pc_is_not_deleted_from_this_one()
    {
        SalleTest s;
        s.roster(0, {{7, {u"Zoé"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_0007.DAT"_s, "x\r\n");
        QVERIFY(s.ouvre());
        // Zoé is selected while the roster file is changed underneath the window.
        s.clic(7);
        // Meanwhile another PC deletes Zoé, and Tom takes the cell.
        const QString roster = s.groupes(u"GROUPE00.DAT"_s);
        // Two direct writes through ecrit_eleve play the other PC's part. The first goes from
        // Zoé's record to an empty name, the second from an empty record to Tom, and each must
        // report ErreurFichier::Aucune.
        QCOMPARE(ecrit_eleve(roster, 7, fiche(u"Zoé"_s), QString(), QString()),
                 ErreurFichier::Aucune);
        QCOMPARE(ecrit_eleve(roster, 7, libre, u"Tom"_s, QString()), ErreurFichier::Aucune);
        // Three answers: the two delete questions, then Ok for the warning that follows.
        s.t.dialogues.reponses = {Reponse::Oui, Reponse::Oui, Reponse::Ok};
        s.touche(Qt::Key_Delete);
        // Neither Tom nor the results filed under his cell are deleted.
        QCOMPARE(s.record(0, 7), fiche(u"Tom"_s));
        QVERIFY(s.d.existe(u"_bilan/EXO_0007.DAT"_s));
        // The third question is the 631 warning, and the grid reloads to show Tom.
        QCOMPARE(s.t.dialogues.questions.size(), 3);
        QVERIFY(s.t.dialogues.questions[2].texte.startsWith(s.t.textes.libelle(631)));
        QCOMPARE(s.nom(7)->text(), u"Tom"_s);
    }

    void results_that_cannot_be_deleted_are_named()
    {
        SalleTest s;
        s.roster(0, {{7, {u"Zoé"_s, {}}}});
        s.d.ecrit(u"_bilan/EXO_0007.DAT"_s, "x\r\n");
        const QString fichier = s.d.chemin(u"_bilan/EXO_0007.DAT"_s);
        const QString dossier = s.d.chemin(u"_bilan"_s);
        // A file its folder will not let go: a read-only folder, or for root an immutable
        // file where the file system has that attribute.
        const bool root = geteuid() == 0;
        // Runs whenever the test leaves, QSKIP included, so the scratch folder can be removed
        // afterwards.
        const auto rend = qScopeGuard([&] {
            if (root)
                QProcess::execute(u"chattr"_s, {u"-i"_s, fichier});
            QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const bool protege =
            root ? QProcess::execute(u"chattr"_s, {u"+i"_s, fichier}) == 0
                 : QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
        if (!protege)
            QSKIP("no way here to keep a file from being deleted");
        QVERIFY(s.ouvre());
        // Oui to delete the pupil and Oui to delete the results, but the results file then cannot
        // be removed.
        s.t.dialogues.reponses = {Reponse::Oui, Reponse::Oui};
        s.clic(7);
        s.touche(Qt::Key_Delete);
        // The pupil is gone as asked; the file left behind is named.
        QCOMPARE(s.record(0, 7), libre);
        QCOMPARE(s.w->grille().etat(7), EtatCase::Vide);
        QVERIFY(QFile::exists(fichier));
        // The delete confirmation and the results question come first. The third message is the
        // error with text 902 naming the file left behind.
        QCOMPARE(s.t.dialogues.questions.size(), 3);
        const auto& message = s.t.dialogues.questions[2];
        QVERIFY(!s.t.textes.libelle(902).isEmpty());
        QVERIFY(message.texte.startsWith(s.t.textes.libelle(902)));
        QVERIFY(message.texte.contains(QDir::toNativeSeparators(fichier)));
        QCOMPARE(message.icone, Icone::Erreur);
    }

    void delete_during_the_entry_deletes_the_pupil_of_that_cell()
    {
        SalleTest s;
        s.roster(0, {{7, {u"Zoé"_s, {}}}});
        // The class has a password but no codes (mode 1).
        s.ecrit_groupes(u"GROUPE00.PAR"_s, mot_de_passe);
        QVERIFY(s.ouvre());
        // Starting on empty cell 8 and stepping Left puts the entry over Zoé at 7.
        s.clic(8);
        s.touche(Qt::Key_Left);
        QCOMPARE(s.saisie()->text(), u"Zoé"_s);
        // Here Delete is confirmed through a text prompt starting with 153, answered with the
        // class password.
        s.t.dialogues.saisies = {u"chat"_s};
        s.touche(Qt::Key_Delete);
        QCOMPARE(s.t.dialogues.demandes.size(), 1);
        QVERIFY(s.t.dialogues.demandes[0].question.startsWith(s.t.textes.libelle(153)));
        QCOMPARE(s.record(0, 7), libre);
        QVERIFY(!s.saisie()->isVisible());
        QCOMPARE(s.w->grille().etat(7), EtatCase::Vide);
    }

    void f5_and_f6_without_a_class_password()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, u"AB"_s}}});
        QVERIFY(s.ouvre());
        s.touche(Qt::Key_F5); // no current cell: nothing
        QVERIFY(s.t.dialogues.questions.isEmpty());
        // With Léa selected in a class without a password, F5 and F6 each show one information
        // message, 169 and 168.
        s.clic(0);
        s.touche(Qt::Key_F5);
        s.touche(Qt::Key_F6);
        QCOMPARE(s.t.dialogues.questions.size(), 2);
        QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(169));
        QCOMPARE(s.t.dialogues.questions[1].texte, s.t.textes.libelle(168));
        for (const auto& q : s.t.dialogues.questions) {
            QCOMPARE(q.icone, Icone::Information);
            QCOMPARE(q.boutons, Boutons::OkAnnuler);
            QCOMPARE(q.titre, s.t.textes.libelle(800));
        }
        // Neither key changed the name shown or the record.
        QCOMPARE(s.nom(0)->text(), u"Léa"_s);
        QCOMPARE(s.record(0, 0), fiche(u"Léa"_s, u"AB"_s));
    }

    void f5_shows_the_code_and_f6_clears_it()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, u"AB"_s}}});
        s.ecrit_groupes(u"GROUPE00.PAR"_s, codes);
        QVERIFY(s.ouvre());
        s.clic(0);
        // Used in order: the first F5 refuses "chien", the second accepts "CHAT", and "chat" is
        // left for the F6 prompt.
        s.t.dialogues.saisies = {u"chien"_s, u"CHAT"_s, u"chat"_s};
        s.touche(Qt::Key_F5); // wrong password
        QCOMPARE(s.nom(0)->text(), u"Léa"_s);
        s.touche(Qt::Key_F5);
        // The cell shows the code instead of the name, in colours 4/14.
        QCOMPARE(s.nom(0)->text(), u"AB"_s);
        QVERIFY(s.couleurs(0, 4, 14));
        s.touche(Qt::Key_F5); // back to the name, named: no password asked
        QCOMPARE(s.nom(0)->text(), u"Léa"_s);
        QVERIFY(s.couleurs(0, 1, 15));
        QCOMPARE(s.w->grille().etat(0), EtatCase::Nommee);
        QCOMPARE(s.w->grille().courant(), 0); // still the cell F6 acts on
        // Two prompts so far, since the third F5 asked nothing.
        QCOMPARE(s.t.dialogues.demandes.size(), 2);
        s.touche(Qt::Key_F6);
        // demandes[2] is F6's prompt, answered with "chat". The code is then cleared from both the
        // disk and the grid.
        QVERIFY(s.t.dialogues.demandes[2].question.startsWith(s.t.textes.libelle(167)));
        QCOMPARE(s.record(0, 0), fiche(u"Léa"_s));
        QCOMPARE(s.w->grille().code(0), QString());
    }

    void after_the_code_was_shown_one_click_starts_nothing()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, u"AB"_s}}});
        s.ecrit_groupes(u"GROUPE00.PAR"_s, codes);
        s.d.ecrit(u"_bilan/EXO_00.LST"_s,
                  "00\r\n" + test::rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s).toLatin1() + "\r\n");
        QVERIFY(s.ouvre());
        s.clic(0);
        s.t.dialogues.saisies = {u"chat"_s};
        // The first F5 asks and shows the code, and the second returns to the name without asking.
        s.touche(Qt::Key_F5);
        s.touche(Qt::Key_F5);
        s.clic(0); // selects again
        // The click selects Léa again rather than counting as a second click on her.
        QVERIFY(s.couleurs(0, 11, 1));
        QCOMPARE(s.t.dialogues.demandes.size(), 1); // no code asked: nothing starts
        QVERIFY(s.ouvertes.vues.isEmpty());
    }

    void arrows_move_between_classes()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.roster(1, {{0, {u"Hugo"_s, {}}}});
        // The second class takes its displayed name from the first line of its parameter file.
        s.ecrit_groupes(u"GROUPE01.PAR"_s, "CE1 rouge\r\n-\r\n 0 \r\n");
        QVERIFY(s.ouvre());
        // Léa is selected first so the test can see that changing class drops the selection.
        s.clic(0);
        QTest::mouseClick(s.controle(u"btn_ClasseSuivante"_s), Qt::LeftButton);
        QCOMPARE(s.t.g.classe_courante, 1);
        QCOMPARE(s.controle<QComboBox>(u"Liste_classes"_s)->currentText(), u"CE1 rouge"_s);
        QCOMPARE(s.t.g.nom_classe, u"CE1 rouge"_s);
        QCOMPARE(s.nom(0)->text(), u"Hugo"_s);
        QVERIFY(s.couleurs(0, 1, 15)); // a change of class deselects
        QVERIFY(s.controle(u"btn_classePrécédente"_s)->isEnabled());
        // The previous-class lines hide once a previous class exists.
        QVERIFY(!s.controle(u"Ligne1"_s)->isVisible());
        QTest::mouseClick(s.controle(u"btn_classePrécédente"_s), Qt::LeftButton);
        QCOMPARE(s.t.g.classe_courante, 0);
        QCOMPARE(s.nom(0)->text(), u"Léa"_s);
        QVERIFY(s.t.dialogues.questions.isEmpty());
        QVERIFY(s.t.dialogues.demandes.isEmpty());
    }

    void next_arrow_on_the_last_class_data()
    {
        // The password typed when the next arrow meets the last class, and whether a class is
        // created.
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("cree");
        QTest::addRow("class password") << u"chat"_s << true;
        // The master password is accepted here in small letters.
        QTest::addRow("master password") << u"bavunt"_s << true;
        QTest::addRow("wrong password") << u"chien"_s << false;
        QTest::addRow("cancel") << QString() << false;
    }
    void next_arrow_on_the_last_class()
    {
        QFETCH(QString, tape);
        QFETCH(bool, cree);
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.ecrit_groupes(u"GROUPE00.PAR"_s, mot_de_passe);
        QVERIFY(s.ouvre());
        s.t.dialogues.saisies = {tape};
        // Queued for the settings question of a newly created class. Rows that create nothing
        // never use it.
        s.t.dialogues.reponses = {Reponse::Non}; // the new class's settings: not now
        QTest::mouseClick(s.controle(u"btn_ClasseSuivante"_s), Qt::LeftButton);
        QVERIFY(s.t.dialogues.demandes[0].question.startsWith(s.t.textes.libelle(156)));
        auto* classes = s.controle<QComboBox>(u"Liste_classes"_s);
        if (cree) {
            // The new roster is 792 spaces, 44 empty records.
            QCOMPARE(s.lit_groupes(u"GROUPE01.DAT"_s), QByteArray(792, ' '));
            QCOMPARE(s.t.g.classe_courante, 1);
            QCOMPARE(classes->count(), 2);
            QCOMPARE(classes->currentIndex(), 1);
            // The new class is index 1, shown as "Classe 2" and named "Classe 02", and has no
            // password (mode 0).
            QCOMPARE(classes->currentText(), u"Classe 2"_s);
            QCOMPARE(s.t.g.nom_classe, u"Classe 02"_s);
            QCOMPARE(s.t.g.mode_mot_de_passe, 0);
            QCOMPARE(s.nom(0)->text(), QString());
            // The new class has no password: its settings are offered with Yes or No.
            QCOMPARE(s.t.dialogues.questions.size(), 1);
            QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(164));
        } else {
            QVERIFY(!QFile::exists(s.groupes(u"GROUPE01.DAT"_s)));
            QCOMPARE(s.t.g.classe_courante, 0);
            QCOMPARE(classes->count(), 1);
            QCOMPARE(s.nom(0)->text(), u"Léa"_s);
            // A refusal leaves class 0 current, with its password mode 1.
            QCOMPARE(s.t.g.mode_mot_de_passe, 1);
            QVERIFY(s.t.dialogues.questions.isEmpty());
        }
    }

    void a_new_class_takes_the_lowest_free_number()
    {
        SalleTest s;
        s.roster(0, {});
        // Files 00 and 02 exist, so the combo lists 00 then 02, and classe_courante, being an
        // index, is 1 for GROUPE02.
        s.roster(2, {{0, {u"Hugo"_s, {}}}}); // shown as the second class
        QVERIFY(s.ouvre());
        // Two answers, queued for the class creation made by the second click on the next arrow.
        s.t.dialogues.reponses = {Reponse::Oui, Reponse::Non};
        QTest::mouseClick(s.controle(u"btn_ClasseSuivante"_s), Qt::LeftButton);
        QCOMPARE(s.t.g.classe_courante, 1);
        QCOMPARE(s.nom(0)->text(), u"Hugo"_s);
        QTest::mouseClick(s.controle(u"btn_ClasseSuivante"_s), Qt::LeftButton);
        // Number 01 is created, not 03, and takes index 1, which pushes GROUPE02 to index 2.
        QVERIFY(QFile::exists(s.groupes(u"GROUPE01.DAT"_s)));
        QCOMPARE(s.t.g.classe_courante, 1);
        QCOMPARE(s.nom(0)->text(), QString()); // GROUPE01 now stands second
        // GROUPE02 still holds Hugo, so no file was renumbered.
        QCOMPARE(s.lit_groupes(u"GROUPE02.DAT"_s).left(18), fiche(u"Hugo"_s));
    }

    void class_99_has_no_next_class()
    {
        SalleTest s;
        // 100 empty classes, numbered 00 to 99, take every class number.
        for (int n = 0; n < 100; ++n)
            s.roster(n, {});
        QVERIFY(s.ouvre());
        auto* classes = s.controle<QComboBox>(u"Liste_classes"_s);
        QCOMPARE(classes->count(), 100);
        QTest::keyClick(classes, Qt::Key_End); // the user chooses the last entry
        QCOMPARE(s.t.g.classe_courante, 99);
        // Index 99 is shown and named "Classe 100".
        QCOMPARE(s.t.g.nom_classe, u"Classe 100"_s);
        QVERIFY(!s.controle(u"btn_ClasseSuivante"_s)->isEnabled());
        QVERIFY(s.controle(u"Ligne3"_s)->isVisible());
        QVERIFY(s.controle(u"Ligne4"_s)->isVisible());
        QVERIFY(s.controle(u"btn_classePrécédente"_s)->isEnabled());
        QVERIFY(!s.controle(u"Ligne1"_s)->isVisible());
        // On class 99, the disabled next arrow does nothing: no class is created and no prompt
        // appears.
        QTest::mouseClick(s.controle(u"btn_ClasseSuivante"_s), Qt::LeftButton);
        QCOMPARE(s.t.g.classe_courante, 99);
        QVERIFY(s.t.dialogues.questions.isEmpty());
        QVERIFY(s.t.dialogues.demandes.isEmpty());
        // Up in the combo goes back to 98, where a next class exists again.
        QTest::keyClick(classes, Qt::Key_Up);
        QCOMPARE(s.t.g.classe_courante, 98);
        QVERIFY(s.controle(u"btn_ClasseSuivante"_s)->isEnabled());
        QVERIFY(!s.controle(u"Ligne3"_s)->isVisible());
    }

    void class_settings_ask_their_password()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.ecrit_groupes(u"GROUPE00.PAR"_s, mot_de_passe);
        QVERIFY(s.ouvre());
        s.clic(0);
        s.t.dialogues.saisies = {u"Chat"_s};
        // Clicking the class label asks for the class password with a prompt starting with 164,
        // and ends the selection.
        QTest::mouseClick(s.controle(u"Etiqu_classe"_s), Qt::LeftButton);
        QCOMPARE(s.t.dialogues.demandes.size(), 1);
        QVERIFY(s.t.dialogues.demandes[0].question.startsWith(s.t.textes.libelle(164)));
        QCOMPARE(s.w->grille().courant(), -1);
        QVERIFY(s.w->support_noms()->isVisible());
        // The class name is the first line of GROUPE00.PAR, "CM1".
        QCOMPARE(s.t.g.nom_classe, u"CM1"_s);
    }

    void a_roster_cut_short_is_read_and_filled_up()
    {
        SalleTest s;
        // 18 + 82 = 100 bytes: Anna's record, four blank records and 10 spare bytes, well short of
        // the 792 a full roster takes.
        const QByteArray court = fiche(u"Anna"_s) + QByteArray(82, ' ');
        s.ecrit_groupes(u"GROUPE00.DAT"_s, court);
        QVERIFY(s.ouvre());
        QCOMPARE(s.nom(0)->text(), u"Anna"_s);
        // Cell 20 lies beyond the end of the short file, at byte 360.
        s.clic(20);
        test::tape(s.saisie(), u"Zoé"_s);
        s.touche(Qt::Key_Return);
        const QByteArray roster = s.lit_groupes(u"GROUPE00.DAT"_s);
        // The write grows the file to 792 bytes, keeps the first 100 bytes as they were and puts
        // Zoé at 20 × 18 = 360.
        QCOMPARE(roster.size(), 792);
        QCOMPARE(roster.left(100), court);
        QCOMPARE(roster.mid(20 * 18, 18), fiche(u"Zoé"_s));
        QVERIFY(s.t.dialogues.questions.isEmpty());
    }

    void a_roster_gone_shows_no_pupil_and_takes_no_name()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        s.roster(1, {{0, {u"Hugo"_s, {}}}});
        QVERIFY(s.ouvre());
        // The roster of class 1 is deleted while the window is open, before switching to that
        // class.
        QVERIFY(QFile::remove(s.groupes(u"GROUPE01.DAT"_s)));
        QTest::keyClick(s.controle(u"Liste_classes"_s), Qt::Key_Down);
        QCOMPARE(s.t.g.classe_courante, 1);
        // Not class 0's pupils under class 1's name.
        QCOMPARE(s.nom(0)->text(), QString());
        s.clic(0);
        test::tape(s.saisie(), u"Zoé"_s);
        s.touche(Qt::Key_Return);
        QCOMPARE(s.t.dialogues.questions.size(), 1);
        // Typing a name for the missing roster gives error 585 and does not create the file again.
        QCOMPARE(s.t.dialogues.questions[0].texte, s.t.textes.libelle(585));
        QCOMPARE(s.t.dialogues.questions[0].icone, Icone::Erreur);
        QCOMPARE(s.nom(0)->text(), QString());
        QVERIFY(!QFile::exists(s.groupes(u"GROUPE01.DAT"_s)));
    }

    void tips_follow_the_cells_state()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        auto* conseil = s.controle<QLabel>(u"Etiqu_conseil"_s);
        QTest::mouseMove(s.nom(0));
        // QTRY_COMPARE retries until the tip changes, since it follows hover events.
        QTRY_COMPARE(conseil->text(), s.t.textes.libelle(143));
        s.clic(0);
        // After the click, the same cell is selected. Moving to another point inside it gives a
        // fresh move event, so the tip changes to 144.
        QTest::mouseMove(s.nom(0), QPoint(3, 3));
        QTRY_COMPARE(conseil->text(), s.t.textes.libelle(144));
        QTest::mouseMove(s.nom(1));
        QTRY_COMPARE(conseil->text(), s.t.textes.libelle(142));
        QTest::mouseMove(s.controle(u"btn_ClasseSuivante"_s));
        QTRY_COMPARE(conseil->text(), s.t.textes.libelle(146));
        QTest::mouseMove(s.controle(u"Etiqu_classe"_s));
        QTRY_COMPARE(conseil->text(), s.t.textes.libelle(150));
    }

    void quitting_shows_the_print_log_dialog_when_the_log_exists_data()
    {
        // The log file to create, if any, and whether quitting is done with Escape inside the name
        // entry.
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("pendant_la_saisie");
        QTest::addRow("no log") << QString() << false;
        QTest::addRow("log") << u"BILAN.RTF"_s << false;
        // The file name in small letters must be found as well.
        QTest::addRow("log in lower case, Esc in the entry") << u"bilan.rtf"_s << true;
    }
    void quitting_shows_the_print_log_dialog_when_the_log_exists()
    {
        QFETCH(QString, journal);
        QFETCH(bool, pendant_la_saisie);
        SalleTest s;
        s.roster(0, {});
        if (!journal.isEmpty())
            s.d.ecrit(u"_bilan/"_s + journal, "{\\rtf1\r\n");
        QVERIFY(s.ouvre());
        // Oui to the quit question.
        s.t.dialogues.reponses = {Reponse::Oui};
        if (pendant_la_saisie) {
            s.clic(3);
            test::tape(s.saisie(), u"Zoé"_s);
            s.touche(Qt::Key_Escape);
            // Escape drops the name being typed, so cell 3 stays blank on disk.
            QCOMPARE(s.record(0, 3), libre);
        } else {
            QTest::mouseClick(s.controle(u"btn_quitter"_s), Qt::LeftButton);
        }
        // The print-log view opens on quitting only when a log file exists, and the window is
        // hidden afterwards.
        QCOMPARE(s.ouvertes.vues, journal.isEmpty() ? QStringList() : QStringList{u"bilanjr"_s});
        QVERIFY(!s.w->isVisible());
        QCOMPARE(s.t.dialogues.imprevus, 0);
    }

    // One stray key or click in a classroom must not end vek for the whole PC: Esc, "x" and
    // the desktop's close ask first, and No leaves everything as it was.
    void quitting_asks_first_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addRow("escape") << u"escape"_s;
        QTest::addRow("escape in the name entry") << u"entry"_s;
        QTest::addRow("the quit button") << u"x"_s;
        QTest::addRow("the window's close") << u"close"_s;
    }
    void quitting_asks_first()
    {
        QFETCH(QString, comment);
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        // A log exists, so a confirmed quit opens the print-log view and a refused one must not.
        s.d.ecrit(u"_bilan/BILAN.RTF"_s, "{\\rtf1\r\n");
        QVERIFY(s.ouvre());
        // The same way of quitting is used twice, answered Non the first time and Oui the second.
        const auto quitte = [&] {
            if (comment == u"escape") {
                s.touche(Qt::Key_Escape);
            } else if (comment == u"entry") {
                s.clic(3);
                test::tape(s.saisie(), u"Zoé"_s);
                s.touche(Qt::Key_Escape);
            } else if (comment == u"x") {
                QTest::mouseClick(s.controle(u"btn_quitter"_s), Qt::LeftButton);
            } else {
                // Closing the window directly, as the desktop's close would.
                s.w->close();
            }
        };
        s.t.dialogues.reponses = {Reponse::Non};
        quitte();
        QCOMPARE(s.t.dialogues.questions.size(), 1);
        const auto& question = s.t.dialogues.questions[0];
        QVERIFY(!s.t.textes.libelle(661).isEmpty());
        QCOMPARE(question.texte, s.t.textes.libelle(661));
        QCOMPARE(question.titre, s.t.textes.libelle(800));
        QCOMPARE(question.boutons, Boutons::OuiNon);
        QVERIFY(s.w->isVisible());
        QVERIFY(s.ouvertes.vues.isEmpty()); // not even the print-log dialog
        // The second attempt, answered Oui, quits and only then opens the print-log view.
        s.t.dialogues.reponses = {Reponse::Oui};
        quitte();
        QCOMPARE(s.ouvertes.vues, QStringList{u"bilanjr"_s});
        QVERIFY(!s.w->isVisible());
        QCOMPARE(s.t.dialogues.imprevus, 0);
    }

    void an_escape_held_down_on_the_board_does_not_end_the_program()
    {
        SalleTest s;
        s.roster(0, {{0, {u"Léa"_s, {}}}});
        QVERIFY(s.ouvre());
        // The repeats of an Escape held to leave the board (or the results) come here once
        // that window has closed: the program must not end under the pupil.
        QKeyEvent repete(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)),
                         true);
        // The last constructor argument above flags the event as an auto-repeat, and the window
        // ignores it.
        QApplication::sendEvent(s.w.get(), &repete);
        QVERIFY(s.w->isVisible());
        // The first repeat after that window closed is a release there and a press here, of
        // one instant: the toolkit does not flag it, yet it is a repeat.
        QWidget ailleurs;
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        // The release goes to another widget and the press goes to this window, both with
        // timestamp 5000. The window treats this pair as a repeat and ignores the press.
        relache.setTimestamp(5000);
        QApplication::sendEvent(&ailleurs, &relache);
        QKeyEvent presse(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        presse.setTimestamp(5000);
        QApplication::sendEvent(s.w.get(), &presse);
        QVERIFY(s.w->isVisible());
        QVERIFY(s.t.dialogues.questions.isEmpty());
        s.t.dialogues.reponses = {Reponse::Oui};
        // A real Escape afterwards still asks the question, and Oui closes the window.
        s.touche(Qt::Key_Escape);
        QVERIFY(!s.w->isVisible());
    }
};

// QTEST_MAIN builds the application and runs every private slot, calling init before each test and
// data row. The .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestChoixElv)
#include "tst_choix_elv.moc"
