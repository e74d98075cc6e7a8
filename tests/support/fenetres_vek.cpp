/*
 * Builds the list of vek's windows for checks that must visit every screen. Each entry sets up its
 * own deployment (Ecole, SalleTest or ClasseTest), opens its window and calls verifie once per
 * state. parcourt shows a dialog, verifies it, applies each state change in turn and verifies
 * again, then rejects it. sur_modal arms quand_modal before calling the code that opens a modal
 * window, so verifie runs while exec() is blocking; afterwards that window is closed. survole and
 * choisit provide the hover tips and list selections these states need.
 */
#include "support/fenetres_vek.h"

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
#include "settings/parametres.h"
#include "signin/ouvrir.h"
#include "signin/salle_test.h"
#include "signin/splash.h"
#include "support/modal.h"
#include "support/plateau_test.h"
#include "ui/boite_saisie.h"
#include "ui/seams_qt.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace vek::test {
namespace {

using Verifie = std::function<void(QWidget&)>;

// A demo deployment started as the program starts it.
struct Ecole {
    // d is declared before t, so the temporary folder exists before the context is built and is
    // destroyed after it.
    DeploiementTest d{true, true};
    ContexteTest t;
    Ecole()
    {
        // A failed start aborts the whole run, since no window can be checked without a started
        // deployment.
        if (demarre(t.g, t.textes, d.programme()) != EchecDemarrage::Aucun)
            qFatal("the demo deployment does not start");
    }
};

// The mouse over a control, which shows its tip on the window's tip line.
void survole(QWidget* controle)
{
    // Points at the control's centre in its own coordinates; the global position is derived from
    // the same point.
    const QPointF ici(controle->width() / 2.0, controle->height() / 2.0);
    QMouseEvent e(QEvent::MouseMove, ici, controle->mapToGlobal(ici), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // sendEvent delivers the move synchronously, so the tip is already set when the caller
    // verifies.
    QApplication::sendEvent(controle, &e);
}

// Shows a window that is not modal and waits until it is drawn.
void expose(QWidget& w)
{
    w.show();
    // A window that is not exposed in time only gives a warning, and the checks still run on it.
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("%s is not shown", qPrintable(w.objectName()));
}

// Shows the dialog, hands it to verifie, and again after each change of state; then closes
// it.
void parcourt(QDialog& w, const Verifie& verifie, const QList<std::function<void()>>& etats = {})
{
    expose(w);
    verifie(w);
    for (const auto& etat : etats) {
        etat();
        verifie(w);
    }
    // Rejecting closes the dialog without running its OK path, so walking a window changes no
    // files through acceptance.
    w.done(QDialog::Rejected);
}

// Selects a row of the window's list (its first list when unnamed).
std::function<void()> choisit(QWidget& w, int rang, const QString& liste = {})
{
    // The list is looked up only when the state runs, after the window is built. w is captured by
    // reference, so the lambda must not outlive the window. A rank beyond the list's count does
    // nothing.
    return [&w, rang, liste] {
        auto* l = liste.isEmpty() ? w.findChild<QListWidget*>() : w.findChild<QListWidget*>(liste);
        if (l && rang < l->count())
            l->item(rang)->setSelected(true);
    };
}

// Runs verifie on the next modal window, which ouvre opens, then closes it.
void sur_modal(const Verifie& verifie, const std::function<void()>& ouvre)
{
    // Must be armed before ouvre, because ouvre blocks in exec() until the window closes; the
    // action runs from the timer inside that event loop.
    quand_modal([verifie](QWidget* w) {
        verifie(*w);
        // A dialog is ended with done, so exec() returns Rejected; any other window is simply
        // closed.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    ouvre();
}

void connexion(const Verifie& verifie)
{
    SalleTest s;
    s.roster(0, {{0, {u"Léa"_s, u"AB"_s}}, {1, {u"Hugo"_s, {}}}, {2, {u"Zoé"_s, {}}}});
    s.ecrit_groupes(u"GROUPE00.PAR"_s, "Classe\r\n5ZSf\r\n 1 \r\n");
    if (!s.ouvre())
        return;
    survole(s.nom(1));
    verifie(*s.w);
    s.clic(1); // selected
    verifie(*s.w);
    s.clic(0);
    // Filled before F5, so an input box opened by the key press is answered from the script
    // instead of being counted in imprevus.
    s.t.dialogues.saisies = {u"chat"_s};
    s.touche(Qt::Key_F5); // showing its code
    verifie(*s.w);
    s.clic(5);
    tape(s.saisie(), u"Tom"_s); // the name entry
    survole(s.controle(u"btn_quitter"_s));
    verifie(*s.w);
    // The sign-in window is hidden rather than closed, before SalleTest goes out of scope.
    s.w->hide();
}

void plateau(const Verifie& verifie)
{
    Ecole e;
    e.t.g.reponse = e.d.chemin(u"EXO/ANIMAUX.VEK"_s);
    e.t.g.nom_eleve = u"Léa"_s;
    Exercice w(e.t.ctx);
    // A help view counted, a link made: every column of the score bar shows a number.
    parcourt(w, verifie,
             {[&] {
                  // The help button is clicked only if it exists and is visible; otherwise this
                  // state changes nothing.
                  if (auto* aide = w.findChild<QPushButton*>(u"btn_aide"_s);
                      aide && aide->isVisible())
                      sur_modal(verifie, [aide] { aide->click(); });
              },
              [&] { lie_la_page(&w); }});
}

// The message of a result that could not be kept, as the program shows it over the board.
void message_sur_plateau(const Verifie& verifie)
{
    Ecole e;
    e.t.g.reponse = e.d.chemin(u"EXO/ANIMAUX.VEK"_s);
    Exercice w(e.t.ctx);
    expose(w);
    // Uses the real Qt dialogues instead of the scripted ones, so the message boxes actually
    // appear on screen over the board.
    ui::DialoguesQt dialogues(e.t.textes, e.t.ecran);
    sur_modal(verifie, [&] {
        dialogues.message(e.t.textes.libelle(860), e.t.textes.libelle(800), Icone::Erreur,
                          Boutons::Ok);
    });
    sur_modal(verifie, [&] {
        dialogues.message(e.t.textes.libelle(660), e.t.textes.libelle(800), Icone::Question,
                          Boutons::OuiNon);
    });
    // The board was shown with expose, not parcourt, so it is closed here.
    w.done(QDialog::Rejected);
}

void boite_saisie(const Verifie& verifie)
{
    Ecole e;
    BoiteSaisie boite(e.t.textes, e.t.ecran);
    sur_modal(verifie, [&] { boite.demande(e.t.textes.libelle(120), 20, true); });
}

void choix_exercice(const Verifie& verifie)
{
    Ecole e;
    e.t.g.nom_eleve = u"Léa"_s;
    Ouvrir w(e.t.ctx);
    w.remplit({rangee(u"Les animaux et leurs petits"_s, u"ANIMAUX.VEK"_s),
               rangee(u"Le masculin et le féminin"_s, u"FEMININ.VEK"_s)});
    parcourt(w, verifie, {choisit(w, 0)});
}

void accueil(const Verifie& verifie)
{
    Ecole e;
    Splash w(e.t.ctx);
    parcourt(w, verifie);
}

void resultats(const Verifie& verifie)
{
    Ecole e;
    e.t.g.nom_eleve = u"Léa"_s;
    e.t.g.fichier_bilan = u"EXO_0000.DAT"_s;
    e.d.ecrit(
        u"_bilan/EXO_0000.DAT"_s,
        "09-03-02|Les animaux et leurs petits                  |   5|   5|   1|   2| 143|\r\n"
        "09-03-03|Le masculin et le f\xe9minin                    |  12|   9|   0|   4| 301|\r\n");
    Bilan w(e.t.ctx);
    parcourt(w, verifie, {choisit(w, 0)});
}

void journal(const Verifie& verifie)
{
    Ecole e;
    e.d.ecrit(u"_bilan/BILAN.RTF"_s, "{\\rtf1\r\n");
    BilanJr w(e.t.ctx);
    parcourt(w, verifie);
}

void reglages(const Verifie& verifie)
{
    Ecole e;
    QDir().mkpath(e.t.g.chemin_groupes);
    // The path is relative to the program folder, so "../" puts the group file under
    // Ecole/_groupes beside it.
    e.d.ecrit(u"../_groupes/GROUPE00.PAR"_s, "Classe\r\n5ZSf\r\n 1 \r\n");
    e.d.ecrit(u"_bilan/EXO_00.LST"_s,
              "11\r\nLes animaux et leurs petits                  ANIMAUX.VEK\r\n");
    Parametres w(e.t.ctx);
    parcourt(w, verifie,
             {[&] { survole(w.findChild<QWidget*>(u"btn_nouveau"_s)); },
              choisit(w, 1, u"Liste_source"_s)});
}

void editeur(const Verifie& verifie)
{
    Ecole e;
    // Restores the working directory when the function returns, whatever it was changed to while
    // the editor ran.
    const auto retour = qScopeGuard([c = QDir::currentPath()] { QDir::setCurrent(c); });
    // The leading "1" here and the leading "0" in consultation are the only difference between the
    // editor and view-mode entries.
    e.t.g.reponse = u"1"_s + e.d.chemin(u"EXO/ANIMAUX.VEK"_s);
    Editeur w(e.t.ctx);
    // The help panel and the three keyboards of special characters.
    parcourt(w, verifie, {[&] {
                 if (auto* coche = w.findChild<QCheckBox*>(u"Coche_aide"_s))
                     coche->setChecked(true);
                 // A keyboard whose action is not found is skipped, so the state still runs on the
                 // others.
                 for (const char* clavier : {"btn_allemand", "btn_espagnol", "btn_français"})
                     if (auto* a = w.findChild<QAction*>(QString::fromUtf8(clavier)))
                         a->trigger();
             }});
}

void consultation(const Verifie& verifie)
{
    Ecole e;
    e.t.g.reponse = u"0"_s + e.d.chemin(u"EXO/ANIMAUX.VEK"_s);
    Editeur w(e.t.ctx);
    parcourt(w, verifie);
}

void dialogues_fichiers(const Verifie& verifie)
{
    Ecole e;
    const auto retour = qScopeGuard([c = QDir::currentPath()] { QDir::setCurrent(c); });
    e.t.g.demande_fichier = u"1"_s;
    {
        // The inner scope destroys the open dialog before the save dialog is built, so only one of
        // them exists at a time.
        Ouvre w(e.t.ctx);
        parcourt(w, verifie);
    }
    e.t.g.reponse = e.d.chemin(u"EXO/ANIMAUX.VEK"_s);
    Enregistrer w(e.t.ctx);
    parcourt(w, verifie);
}

void fenetre_aide(const Verifie& verifie)
{
    Ecole e;
    Aide& aide = Aide::fenetre(e.t.ctx);
    aide.remplit(u"Le petit de la vache est le veau.\r\nLe petit de la poule est le poussin."_s,
                 8.25, true);
    QWidget plateau;
    // The bare QWidget is only the parent passed to montre. The help window is the modal window
    // caught by quand_modal.
    sur_modal(verifie, [&] { aide.montre(&plateau); });
}

// The class overview: its first cell with its lines, a cell never tried, then the lines
// taking the keyboard (a line selected) and a tip shown.
void vue_classe(const Verifie& verifie)
{
    ClasseTest c;
    ContexteTest t;
    c.demarre(t);
    t.g.nom_classe = u"CM1"_s;
    VueEnsemble w(t.ctx);
    auto* grille = w.findChild<QTableView*>(u"grille_classe"_s);
    parcourt(w, verifie,
             {[&] { grille->setCurrentIndex(grille->model()->index(2, 0)); },
              [&] {
                  grille->setCurrentIndex(grille->model()->index(0, 0));
                  QTest::keyClick(grille, Qt::Key_Return);
                  survole(w.findChild<QWidget*>(u"btn_exporter"_s));
              }});
}

// What to print of chosen exercises, and the question of the way to print a document.
void fiches(const Verifie& verifie)
{
    Ecole e;
    FenetreFiches w(e.t.ctx, 4711, true);
    parcourt(w, verifie, {[&] {
                 if (auto* c = w.findChild<QCheckBox*>(u"Coche_fiche"_s))
                     c->setChecked(false);
                 if (auto* c = w.findChild<QCheckBox*>(u"Coche_corrige"_s))
                     c->setChecked(false); // OK greyed
             }});
    ui::DialoguesQt dialogues(e.t.textes, e.t.ecran);
    sur_modal(verifie, [&] {
        dialogues.choix(e.t.textes.libelle(750), e.t.textes.libelle(40),
                        {e.t.textes.libelle(751), e.t.textes.libelle(752)});
    });
}

} // namespace

QList<FenetreVek> fenetres_vek()
{
    // Each entry pairs a name with the function that walks that window, and the checks visit the
    // windows in this order.
    return {
        {u"sign-in screen"_s, connexion},
        {u"exercise board"_s, plateau},
        {u"message over the board"_s, message_sur_plateau},
        {u"help window"_s, fenetre_aide},
        {u"input box"_s, boite_saisie},
        {u"exercise picker"_s, choix_exercice},
        {u"welcome window"_s, accueil},
        {u"results screen"_s, resultats},
        {u"print-log dialog"_s, journal},
        {u"class settings"_s, reglages},
        {u"editor"_s, editeur},
        {u"editor, view mode"_s, consultation},
        {u"open and save-as dialogs"_s, dialogues_fichiers},
        {u"class overview"_s, vue_classe},
        {u"worksheet window and the way to print"_s, fiches},
    };
}

} // namespace vek::test
