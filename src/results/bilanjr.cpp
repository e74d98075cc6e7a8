/*
 * Shows the end-of-session dialog for the print log and carries out the teacher's choice. The
 * constructor builds four radio options, and each option's toggled signal keeps m_choix up to
 * date. OK calls valide, which asks autorise for options 0, 1 and 3 and then prints (keeping or
 * deleting the log) or deletes. Each print route turns its result fields into at most one message
 * through signale. Because reject does nothing, accept in valide is the only way the dialog
 * closes.
 */
#include "results/bilanjr.h"

#include "foundation/autorise.h"
#include "foundation/contexte.h"
#include "impression/voie_impression.h"
#include "results/journal.h"
#include "results/messages.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur = 5670;
constexpr double hauteur = 2880;

} // namespace

BilanJr::BilanJr(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ctx(ctx)
{
    setObjectName(u"bilanjr"_s);
    setWindowTitle(ctx.libelle(40));
    ui::fond(this, QColor(255, 255, 255));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(largeur), ui::px(hauteur));

    m_explic = ui::etiquette(this, u"Etiqu_explic"_s, 540, 120, 4455, 675);
    m_explic->setAlignment(Qt::AlignCenter);
    m_explic->setWordWrap(true);
    ui::encre(m_explic, ui::couleur_console(0));
    m_explic->setText(ctx.libelle(45));
    m_explic->setAccessibleName(m_explic->text());

    // The options take texts 41 to 44 and sit 240 apart: option k's top is 900 + 240·k, so option
    // 3 is at 1620.
    for (int k = 0; k < 4; ++k) {
        auto* o = new QRadioButton(ctx.libelle(41 + k), this);
        o->setObjectName(u"Option_BilanJour(%1)"_s.arg(k));
        o->setAccessibleName(o->text());
        ui::place(o, 180, 900 + 240 * k, 5115, 195);
        // Toggled, not clicked: the arrow keys choose an option too.
        connect(o, &QRadioButton::toggled, this, [this, k](bool coche) {
            if (coche)
                m_choix = k;
        });
        m_options[size_t(k)] = o;
    }
    // Option 2 starts checked, and valide does nothing for it, so an immediate OK leaves the log
    // as it is.
    m_options[2]->setChecked(true);
    m_choix = 2;

    m_ok = new QPushButton(ctx.libelle(10), this);
    m_ok->setObjectName(u"btn_ok"_s);
    m_ok->setAccessibleName(m_ok->text());
    ui::place(m_ok, 2340, 1980, 795, 375);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &BilanJr::valide);

    // The corner is worked out from the screen size and the dialog's own size, so the dialog is
    // centred on the screen.
    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {largeur, hauteur}, 0.5);
    ui::deplace(this, coin.x(), coin.y());
}

void BilanJr::reject() {}

void BilanJr::valide()
{
    // Option 2 falls to the default and does nothing. The other options act only when autorise
    // returns true, and a refusal still closes the dialog below.
    switch (m_choix) {
    case 0:
        if (autorise(m_ctx, m_ctx.libelle(46)))
            imprime(true);
        break;
    case 1:
        if (autorise(m_ctx, m_ctx.libelle(47)))
            imprime(false);
        break;
    case 3:
        if (autorise(m_ctx, m_ctx.libelle(48)))
            efface();
        break;
    default: break;
    }
    // This runs whatever happened above: a refusal or a failed print still closes the dialog.
    accept();
}

void BilanJr::imprime(bool puis_efface)
{
    // The log's path and the dialog's title go to choisit_voie, which decides the route.
    switch (choisit_voie(m_ctx, chemin_journal(m_ctx.g), m_ctx.libelle(40))) {
    case Voie::Vek: imprime_par_vek(puis_efface); break;
    case Voie::ProgrammeRtf: imprime_par_programme(puis_efface); break;
    case Voie::Aucune: break; // nothing printed: the log stays
    }
}

void BilanJr::imprime_par_vek(bool puis_efface)
{
    const ImpressionDirecte resultat = imprimer_journal_direct(m_ctx, puis_efface);
    // A read error is reported first, and a busy file gets its own message. A failed print comes
    // next. After a good print a message appears only if deletion was asked for and did not
    // happen: a changed log, a busy file, or otherwise "not erased". With puis_efface false, a
    // good print shows nothing.
    if (resultat.lecture == ErreurFichier::Occupe)
        signale(messages::fichier_occupe, chemin_journal(m_ctx.g));
    else if (resultat.lecture != ErreurFichier::Aucune)
        signale(messages::journal_illisible, chemin_journal(m_ctx.g));
    else if (resultat.issue == IssueImpression::Echec)
        signale(messages::impression_echouee, chemin_journal(m_ctx.g));
    else if (resultat.issue == IssueImpression::Imprime && puis_efface && !resultat.supprime)
        signale(resultat.change                                 ? messages::journal_change
                : resultat.suppression == ErreurFichier::Occupe ? messages::fichier_occupe
                                                                : messages::journal_non_efface,
                chemin_journal(m_ctx.g));
}

void BilanJr::imprime_par_programme(bool puis_efface)
{
    const Impression resultat = imprimer_journal(m_ctx, puis_efface);
    // A busy log and any other copy error lead to different messages; the latter shows the path of
    // the printable copy, not of the log.
    if (resultat.copie == ErreurFichier::Occupe) {
        signale(messages::fichier_occupe, chemin_journal(m_ctx.g));
    } else if (resultat.copie != ErreurFichier::Aucune) {
        // Without its printable copy the log is all there is: it stays.
        signale(messages::sortie_non_ecrite, chemin_sortie());
    } else if (resultat.ouverture == Ouverture::SansProgramme) {
        // Nothing printed: the log stays, whatever the option, and the teacher is told why.
        signale(messages::sans_programme_rtf, chemin_journal(m_ctx.g));
    } else if (resultat.ouverture != Ouverture::Ouverte) {
        // Message 587 has said the program could not be started; the log stays.
    } else if (puis_efface && !resultat.supprime) {
        // This is reached only when the copy was opened, deletion was asked for and the log is
        // still there.
        signale(messages::journal_non_efface, chemin_journal(m_ctx.g));
    }
}

void BilanJr::efface()
{
    // A busy log and any other failure to delete lead to different messages; success shows
    // nothing.
    const ErreurFichier erreur = supprime_journal(m_ctx.g);
    if (erreur == ErreurFichier::Occupe)
        signale(messages::fichier_occupe, chemin_journal(m_ctx.g));
    else if (erreur != ErreurFichier::Aucune)
        signale(messages::journal_non_efface, chemin_journal(m_ctx.g));
}

void BilanJr::signale(int numero, const QString& chemin)
{
    // The message text, a blank line, then the resolved path with the platform's separators, shown
    // as an error with an OK button.
    const QString texte =
        m_ctx.libelle(numero) + u"\r\n\r\n"_s + QDir::toNativeSeparators(resoudre(chemin));
    m_ctx.dialogues.message(texte, m_ctx.libelle(40), Icone::Erreur, Boutons::Ok);
}

} // namespace vek
