/*
 * Checks that names and texts that look like markup show as written on each screen. Most tests run
 * on the four names from noms. The name reaches a window through files written as cp1252 bytes,
 * text table lines or global fields. Each test compares the labels that should show the name, then
 * scans the whole window with etiquette_balisee for any label not in plain-text format.
 */
#include "signin/salle_test.h"

#include "editor/editeur.h"
#include "editor/enregistrer.h"
#include "editor/ouvre.h"
#include "exercise/aide.h"
#include "exercise/exercice.h"
#include "exercise/fenetre_fiches.h"
#include "foundation/demarrage.h"
#include "results/bilan.h"
#include "results/bilanjr.h"
#include "results/classe_test.h"
#include "results/vue_ensemble.h"
#include "signin/ouvrir.h"
#include "signin/splash.h"
#include "support/modal.h"
#include "support/octets.h"
#include "ui/boite_saisie.h"
#include "ui/controles.h"
#include "ui/seams_qt.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;
using namespace vek;
using test::SalleTest;

namespace {

// The first label of the window with a text that it would read as markup, or "".
QString etiquette_balisee(const QWidget* fenetre)
{
    QList<const QLabel*> etiquettes;
    // The window itself may be a label, and findChildren does not return the widget it is called
    // on.
    if (auto* l = qobject_cast<const QLabel*>(fenetre))
        etiquettes.append(l);
    for (const QLabel* l : fenetre->findChildren<QLabel*>())
        etiquettes.append(l);
    // Any format but PlainText counts, even when Qt would guess plain text for this name, so the
    // check does not depend on the name.
    for (const QLabel* l : etiquettes)
        if (!l->text().isEmpty() && l->textFormat() != Qt::PlainText)
            return fenetre->objectName() + u'/' + l->objectName() + u" \""_s + l->text() + u'"';
    return {};
}

QLabel* etiquette(const QWidget* fenetre, const QString& nom)
{
    auto* l = fenetre->findChild<QLabel*>(nom);
    // Stops the run with the label's name instead of failing later on a null pointer.
    if (!l)
        qFatal("no label %s", qPrintable(nom));
    return l;
}

QByteArray octets(const QString& texte)
{
    // The result of encode is used directly; the names given here hold only characters that
    // encode.
    return *cp1252::encode(texte);
}

} // namespace

// Names, titles and texts from files and keyboards are shown as they are written on every
// screen: a name such as "<h1>Tom" is no markup.
class TestTexteBrut final : public QObject {
    Q_OBJECT

    static void noms()
    {
        QTest::addColumn<QString>("nom");
        QTest::addRow("heading") << u"<h1>Tom"_s;
        QTest::addRow("line break") << u"<br>Zoé"_s;
        QTest::addRow("entity") << u"Lou&lt;3"_s;
        QTest::addRow("bold") << u"<b>Léa</b>"_s;
    }

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void sign_in_screen_data() { noms(); }
    void sign_in_screen()
    {
        QFETCH(QString, nom);
        SalleTest s;
        s.roster(0, {{0, {nom, u"AB"_s}}, {5, {u"Hugo"_s, {}}}});
        // The name is the first line of the group's parameter file, so the sign-in screen reads it
        // from there too.
        s.ecrit_groupes(u"GROUPE00.PAR"_s, octets(nom + u"\r\n5ZSf\r\n 1 \r\n"_s));
        QVERIFY(s.ouvre());
        QCOMPARE(s.nom(0)->text(), nom);
        QCOMPARE(s.nom(0)->textFormat(), Qt::PlainText);
        QCOMPARE(etiquette_balisee(s.w.get()), QString());
        // The name entry writes what is typed; the cell shows it as typed.
        s.clic(1);
        // Types the name into the entry for slot 1.
        test::tape(s.saisie(), nom);
        s.touche(Qt::Key_Return);
        QCOMPARE(s.nom(1)->text(), nom);
        // Selected, then showing its code: still plain.
        s.clic(0);
        QCOMPARE(s.t.g.nom_eleve, nom);
        // The input that F5 asks for is answered by the scripted seam with "chat".
        s.t.dialogues.saisies = {u"chat"_s};
        s.touche(Qt::Key_F5);
        // Slot 0 now shows its code "AB" in place of the name.
        QCOMPARE(s.nom(0)->text(), u"AB"_s);
        QCOMPARE(etiquette_balisee(s.w.get()), QString());
    }

    void exercise_board_and_help_data() { noms(); }
    void exercise_board_and_help()
    {
        QFETCH(QString, nom);
        test::DeploiementTest d(true, true);
        test::ContexteTest t;
        ChoixElv demarrage(t.ctx); // the start-up fills the folders and the text table
        QVERIFY(demarrage.demarre(d.programme()));
        // Each line of the exercise file carries the name, so the title, the pair and the other
        // lines all reach the board's labels.
        d.ecrit(u"EXO/BALISES.VEK"_s,
                octets(nom + u"\r\n"_s + nom + u"|"_s + nom + u"\r\n-----\r\n@A"_s + nom +
                       u"\r\n@C"_s + nom + u"\r\n"_s));
        t.g.reponse = d.chemin(u"EXO/BALISES.VEK"_s);
        t.g.nom_eleve = nom;
        Exercice w(t.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(etiquette(&w, u"Etiqu_bil(1)"_s)->text(), nom);
        QCOMPARE(etiquette(&w, u"Etiqu_bil(2)"_s)->text(), nom);
        QCOMPARE(etiquette(&w, u"Etiq_consigne"_s)->text(), nom);
        QCOMPARE(etiquette(&w, u"texte_gauche(5)"_s)->text(), nom);
        QCOMPARE(etiquette(&w, u"texte_droit(5)"_s)->text(), nom);
        QCOMPARE(etiquette_balisee(&w), QString());
        // The help window of the same context is checked too.
        QCOMPARE(etiquette_balisee(&Aide::fenetre(t.ctx)), QString());
        w.reject();
    }

    void editor_and_its_dialogs()
    {
        test::DeploiementTest d(true, true);
        test::ContexteTest t;
        QVERIFY(demarre(t.g, t.textes, d.programme()) == EchecDemarrage::Aucun);
        // The file dialogs move the current folder: it comes back whatever happens.
        const auto retour =
            qScopeGuard([courant = QDir::currentPath()] { QDir::setCurrent(courant); });
        Editeur editeur(t.ctx);
        editeur.show();
        QCOMPARE(etiquette_balisee(&editeur), QString());
        Ouvre ouvre(t.ctx);
        QCOMPARE(etiquette_balisee(&ouvre), QString());
        Enregistrer enregistrer(t.ctx);
        QCOMPARE(etiquette_balisee(&enregistrer), QString());
    }

    // Tips read markup: the path of the Open dialog and the password eye go through bulle.
    void tips_show_text_as_written_data()
    {
        noms();
        QTest::addRow("path with spaces") << u"/srv/école/CM1  de  Mme <Lune>"_s;
    }
    void tips_show_text_as_written()
    {
        QFETCH(QString, nom);
        QCOMPARE(QTextDocumentFragment::fromHtml(ui::bulle(nom)).toPlainText(), nom);
    }

    void results_and_print_log_dialog_data() { noms(); }
    void results_and_print_log_dialog()
    {
        QFETCH(QString, nom);
        test::DeploiementTest d;
        test::ContexteTest t;
        // Text table entries 45, 800 and 830 carry the name; entry 45 is then checked on the print
        // log.
        t.textes.ajoute_ligne(u"045 "_s + nom);
        t.textes.ajoute_ligne(u"800 "_s + nom);
        t.textes.ajoute_ligne(u"830 "_s + nom);
        t.g.chemin_bilan = d.chemin(u"_bilan/"_s);
        t.g.fichier_bilan = u"EXO_0000.DAT"_s;
        t.g.nom_eleve = nom;
        d.ecrit(u"_bilan/EXO_0000.DAT"_s,
                "09-03-25|" + octets(nom.leftJustified(45)) + "|   1|   1|   0|   0|   5|\r\n");
        Bilan bilan(t.ctx);
        // endsWith, since the label puts a caption before the name.
        QVERIFY(etiquette(&bilan, u"Etiqu_nom"_s)->text().endsWith(nom));
        QCOMPARE(etiquette_balisee(&bilan), QString());
        BilanJr journal(t.ctx);
        QCOMPARE(etiquette(&journal, u"Etiqu_explic"_s)->text(), t.textes.libelle(45));
        QCOMPARE(etiquette_balisee(&journal), QString());
    }

    void class_overview_data() { noms(); }
    void class_overview()
    {
        QFETCH(QString, nom);
        test::ClasseTest c;
        c.d.ecrit(u"../_groupes/GROUPE00.DAT"_s, test::roster({{0, octets(nom)}}));
        c.d.ecrit(u"_bilan/EXO_0000.DAT"_s,
                  test::ligne_resultat("09-03-25", nom, 1, 1, 0, 0, 5) + "\r\n");
        test::ContexteTest t;
        c.demarre(t);
        // The class name is what the overview's class heading ends with.
        t.g.nom_classe = nom;
        VueEnsemble vue(t.ctx);
        QVERIFY(etiquette(&vue, u"Etiqu_lignes"_s)->text().contains(nom));
        QVERIFY(etiquette(&vue, u"Etiqu_classe"_s)->text().endsWith(nom));
        QCOMPARE(etiquette_balisee(&vue), QString());
    }

    void picker_welcome_input_and_message_boxes_data() { noms(); }
    void picker_welcome_input_and_message_boxes()
    {
        QFETCH(QString, nom);
        test::ContexteTest t;
        t.textes.ajoute_ligne(u"010 OK"_s);
        t.g.nom_eleve = nom;
        Ouvrir choix(t.ctx);
        choix.remplit({test::rangee(nom, u"A.VEK"_s)});
        QCOMPARE(etiquette_balisee(&choix), QString());
        Splash accueil(t.ctx);
        QCOMPARE(etiquette_balisee(&accueil), QString());

        // The input box shows the question it is given; a message box the text it is given.
        QString question, balisee;
        test::quand_modal([&](QWidget* boite) {
            question = etiquette(boite, u"Etiqu_comment"_s)->text();
            balisee = etiquette_balisee(boite);
            // Rejecting closes the box, so demande returns and the test goes on.
            static_cast<QDialog*>(boite)->reject();
        });
        BoiteSaisie saisie(t.textes, t.ecran);
        saisie.demande(nom, 3, false);
        QCOMPARE(question, nom);
        QCOMPARE(balisee, QString());

        QString texte;
        // A sentinel: if no message box appears, the check below fails.
        balisee = u"not shown"_s;
        test::quand_modal([&](QWidget* boite) {
            texte = etiquette(boite, u"qt_msgbox_label"_s)->text();
            balisee = etiquette_balisee(boite);
            static_cast<QDialog*>(boite)->reject();
        });
        ui::DialoguesQt dialogues(t.textes, t.ecran);
        dialogues.message(nom, nom, Icone::Information, Boutons::Ok);
        QCOMPARE(texte, nom);
        QCOMPARE(balisee, QString());
    }

    void choices_and_the_worksheet_window_data() { noms(); }
    void choices_and_the_worksheet_window()
    {
        QFETCH(QString, nom);
        test::ContexteTest t;
        for (int n : {760, 761, 762, 763, 764, 765})
            t.textes.ajoute_ligne(QString::number(n) + u' ' + nom);
        FenetreFiches fiches(t.ctx, 1000, true);
        QCOMPARE(etiquette(&fiches, u"Etiqu_melange"_s)->text(), t.textes.libelle(764));
        QCOMPARE(etiquette_balisee(&fiches), QString());

        // A choice between buttons shows its text as it is, and answers with the button.
        QString texte;
        QString balisee = u"not shown"_s;
        test::quand_modal([&](QWidget* boite) {
            texte = etiquette(boite, u"qt_msgbox_label"_s)->text();
            balisee = etiquette_balisee(boite);
            for (auto* b : boite->findChildren<QPushButton*>())
                if (b->text() == u"deux"_s)
                    b->click();
        });
        ui::DialoguesQt dialogues(t.textes, t.ecran);
        // Clicking "deux" answers 1, the zero-based index of the button; Escape below answers -1.
        QCOMPARE(dialogues.choix(nom, nom, {u"un"_s, u"deux"_s}), 1);
        QCOMPARE(texte, nom);
        QCOMPARE(balisee, QString());
        test::quand_modal([](QWidget* boite) { QTest::keyClick(boite, Qt::Key_Escape); });
        QCOMPARE(dialogues.choix(nom, nom, {u"un"_s, u"deux"_s}), -1);
    }
};

QTEST_MAIN(TestTexteBrut)
#include "tst_texte_brut.moc"
