/*
 * Builds the print-options dialog and drives the printing of exercise worksheets. imprime_fiches
 * reads each chosen file, naming and skipping unreadable ones, then opens the dialog with a
 * freshly drawn shuffle number. Only when the dialog is accepted does it prepare each exercise's
 * sheets with the chosen number and print the sheets, then the keys. The dialog keeps no state of
 * its own beyond its widgets, so its accessors must be read after exec returns and before it is
 * destroyed.
 */
#include "exercise/fenetre_fiches.h"

#include "foundation/contexte.h"
#include "foundation/fichiers.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// The dialog's size in the layout units that ui::place and ui::px convert, also used to centre it
// on the screen.
constexpr double largeur = 5670;
constexpr double hauteur = 2880;

// Indexes into the context's text table for the dialog's captions and messages.
constexpr int texte_titre = 760;
constexpr int texte_fiche = 761;
constexpr int texte_corrige = 762;
constexpr int texte_aide = 763;
constexpr int texte_melange = 764;
constexpr int texte_explic = 765;
constexpr int texte_illisible = 770;
constexpr int texte_echec = 756;

// Every box gets its caption as its accessible name and shares the same left edge and width; only
// its top differs.
QCheckBox* coche(QWidget* parent, const QString& nom, const QString& texte, double haut)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(nom);
    c->setAccessibleName(texte);
    ui::place(c, 240, haut, 5190, 255);
    return c;
}

} // namespace

FenetreFiches::FenetreFiches(Contexte& ctx, quint32 melange, bool avec_aide, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(u"fiches"_s);
    setWindowTitle(ctx.libelle(texte_titre));
    ui::fond(this, QColor(255, 255, 255));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(largeur), ui::px(hauteur));

    m_fiche = coche(this, u"Coche_fiche"_s, ctx.libelle(texte_fiche), 180);
    m_corrige = coche(this, u"Coche_corrige"_s, ctx.libelle(texte_corrige), 480);
    m_aide = coche(this, u"Coche_aide"_s, ctx.libelle(texte_aide), 780);
    // Both start checked before the toggled signals are connected, so OK starts enabled without
    // coche_change having to run.
    m_fiche->setChecked(true);
    m_corrige->setChecked(true);
    // Only an exercise with a help text has one to print.
    m_aide->setEnabled(avec_aide);

    m_etiqu_melange = new QLabel(ctx.libelle(texte_melange), this);
    m_etiqu_melange->setObjectName(u"Etiqu_melange"_s);
    m_etiqu_melange->setTextFormat(Qt::PlainText);
    ui::place(m_etiqu_melange, 240, 1170, 2700, 315);
    m_melange = new QSpinBox(this);
    m_melange->setObjectName(u"saisie_melange"_s);
    m_melange->setAccessibleName(ctx.libelle(texte_melange));
    // The box's own text field is what takes the keys: a screen reader names it too.
    if (auto* saisie = m_melange->findChild<QLineEdit*>())
        saisie->setAccessibleName(ctx.libelle(texte_melange));
    m_melange->setRange(0, int(melange_max));
    // Clamping before the int conversion keeps a large quint32 from turning negative; for example,
    // 2'000'000 starts the box at 999'999.
    m_melange->setValue(int(std::min(melange, melange_max)));
    // A shortcut in the label's text moves focus to the spin box.
    m_etiqu_melange->setBuddy(m_melange);
    ui::place(m_melange, 3000, 1140, 1335, 345);
    m_explic = new QLabel(ctx.libelle(texte_explic), this);
    m_explic->setObjectName(u"Etiqu_explicMelange"_s);
    m_explic->setTextFormat(Qt::PlainText);
    m_explic->setWordWrap(true);
    m_explic->setFont(ui::police(u"MS Sans Serif"_s, 8.25));
    ui::encre(m_explic, ui::couleur_console(0));
    ui::place(m_explic, 240, 1560, 5190, 435);

    m_ok = new QPushButton(ctx.libelle(10), this);
    m_ok->setObjectName(u"btn_ok"_s);
    m_ok->setAccessibleName(m_ok->text());
    m_ok->setDefault(true);
    ui::place(m_ok, 1560, 2220, 1215, 375);
    m_annuler = new QPushButton(ctx.libelle(11), this);
    m_annuler->setObjectName(u"btn_annuler"_s);
    m_annuler->setAccessibleName(m_annuler->text());
    // OK is the default button, so Enter accepts; Cancel never takes Enter over, even when it has
    // focus.
    m_annuler->setAutoDefault(false);
    ui::place(m_annuler, 2895, 2220, 1215, 375);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_fiche, &QCheckBox::toggled, this, &FenetreFiches::coche_change);
    connect(m_corrige, &QCheckBox::toggled, this, &FenetreFiches::coche_change);

    // The top-left corner comes from the screen size held by the context and the dialog's own
    // size, in layout units.
    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {largeur, hauteur}, 0.5);
    ui::deplace(this, coin.x(), coin.y());
    m_fiche->setFocus();
}

void FenetreFiches::coche_change()
{
    // Nothing to print, nothing to confirm.
    m_ok->setEnabled(fiche() || corrige());
}

bool FenetreFiches::fiche() const
{
    return m_fiche->isChecked();
}

bool FenetreFiches::corrige() const
{
    return m_corrige->isChecked();
}

bool FenetreFiches::aide() const
{
    // A disabled box counts as unchecked, so an exercise set without help never asks for it.
    return m_aide->isEnabled() && m_aide->isChecked();
}

quint32 FenetreFiches::melange() const
{
    // The range starts at 0, so the cast to unsigned is exact.
    return quint32(m_melange->value());
}

void imprime_fiches(Contexte& ctx, const QStringList& chemins, QWidget* parent)
{
    QList<ExerciceLu> exercices;
    bool avec_aide = false;
    for (const QString& chemin : chemins) {
        ExerciceLu e = lire_exercice(chemin);
        if (e.erreur != ErreurFichier::Aucune) {
            ctx.dialogues.message(ctx.libelle(texte_illisible) + u"\r\n\r\n"_s +
                                      QDir::toNativeSeparators(resoudre(chemin)),
                                  ctx.libelle(texte_titre), Icone::Erreur, Boutons::Ok);
            continue;
        }
        // The help box is enabled if any readable exercise has help; document_fiches still checks
        // each sheet's own help text.
        avec_aide = avec_aide || e.aide.has_value();
        exercices.append(std::move(e));
    }
    // With nothing readable, no dialog is shown.
    if (exercices.isEmpty())
        return;

    quint32 melange = 0;
    OptionsFiche options;
    bool fiche = true;
    bool corrige = true;
    {
        // The dialog lives only in this scope, so its choices are copied out first; a cancelled
        // dialog prints nothing.
        FenetreFiches fenetre(ctx, tire_melange(ctx.hasard, ctx.horloge), avec_aide, parent);
        if (fenetre.exec() != QDialog::Accepted)
            return;
        melange = fenetre.melange();
        options.aide = fenetre.aide();
        fiche = fenetre.fiche();
        corrige = fenetre.corrige();
    }
    QList<Fiche> fiches;
    // Every exercise uses the same number, so a key printed later with that number matches its
    // sheets.
    for (const ExerciceLu& e : std::as_const(exercices))
        fiches.append(prepare_fiche(e, melange));

    // The sheets, then the keys: each has its own copies and its own printer.
    for (const bool cle : {false, true}) {
        // The first pass prints the sheets and the second the keys, each only if its box was
        // checked; aide stays the same in both passes.
        if (cle ? !corrige : !fiche)
            continue;
        options.corrige = cle;
        switch (ctx.imprimante.imprime(document_fiches(fiches, ctx.textes, options))) {
        case IssueImpression::Imprime: break;
        // Cancelling either print dialog stops everything, so cancelling the sheets also skips the
        // keys.
        case IssueImpression::Annule: return;
        case IssueImpression::Echec:
            ctx.dialogues.message(ctx.libelle(texte_echec), ctx.libelle(texte_titre), Icone::Erreur,
                                  Boutons::Ok);
            return;
        }
    }
}

} // namespace vek
