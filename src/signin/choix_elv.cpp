#include "signin/choix_elv.h"

#include "foundation/contexte.h"
#include "foundation/demarrage.h"
#include "foundation/fichiers.h"
#include "foundation/splash.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/ligne_conseil.h"
#include "ui/placement.h"
#include "ui/titre_ombre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace vek {

ChoixElv::ChoixElv(Contexte& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(u"Choix_elv"_s);
    setWindowFlag(Qt::FramelessWindowHint);
    ui::fond(this, QColor(128, 128, 128));

    m_titre = new ui::TitreOmbre(QString(), true, this);
    m_titre->hide();

    m_noms = new QWidget(this);
    m_noms->setObjectName(u"support_noms"_s);
    ui::fond(m_noms, QColor(192, 192, 192));
    ui::place(m_noms, 0, 0, 9435, 5835);
    m_noms->hide();

    ui::forme(m_noms, u"Forme4"_s, 8760, 240, 435, 375);
    m_quitter = ui::bouton_fermer(m_noms, u"btn_quitter"_s, 8760, 270, 435, 315);
    connect(m_quitter, &ui::EtiquetteBouton::clique, this, &ChoixElv::quitte);

    m_conseil = ui::etiquette(m_noms, u"Etiqu_conseil"_s, 180, 5460, 9015, 225);
    m_conseil->setAlignment(Qt::AlignCenter);
    m_conseil->setFont(ui::police(u"MS Sans Serif"_s, 8.25));
    ui::encre(m_conseil, QColor(128, 0, 0));

    m_conseils = new ui::LigneConseil(m_conseil, ctx.textes, this);
    m_conseils->ajoute(m_quitter, 148);
    m_conseils->ajoute(m_titre->logo(), 149);
    m_conseils->fond(this);
    m_conseils->fond(m_noms);

    connect(m_titre->logo(), &ui::EtiquetteBouton::clique, this, &ChoixElv::a_propos);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });
}

bool ChoixElv::demarre(const QString& dossier_programme)
{
    const EchecDemarrage echec = vek::demarre(m_ctx.g, m_ctx.textes, dossier_programme);
    const QString titre = m_ctx.libelle(800);
    setWindowTitle(titre);
    if (echec != EchecDemarrage::Aucun) {
        m_ctx.dialogues.message(m_ctx.libelle(585), titre, Icone::Erreur, Boutons::Ok);
        return false;
    }

    const QSizeF ecran = m_ctx.ecran.taille();
    resize(ui::px(ecran.width()), ui::px(ecran.height()));
    const QPointF noms = ui::place_centre(ecran, {9435, 5835}, ui::fraction_accueil);
    ui::deplace(m_noms, noms.x(), noms.y());
    const QPointF haut_titre = ui::place_titre(noms);
    ui::deplace(m_titre, haut_titre.x(), haut_titre.y());
    m_titre->set_texte(titre);
    // Without its logo file the window still opens, with an empty place for the logo.
    const QPixmap logo(resoudre(m_ctx.g.chemin_ressources + u"LOGOTRK.BMP"_s));
    if (!logo.isNull())
        m_titre->set_logo(logo);
    m_titre->logo()->setAccessibleName(titre);
    m_titre->show();

    m_noms->show();
    m_ctx.hasard.amorce(m_ctx.horloge.secondes_minuit());
    return true;
}

void ChoixElv::accueille()
{
    Splash splash(m_ctx, this);
    splash.exec();
}

void ChoixElv::a_propos()
{
    m_ctx.dialogues.message(texte_a_propos(), m_ctx.libelle(800), Icone::Information, Boutons::Ok);
}

void ChoixElv::quitte()
{
    close();
}

bool ChoixElv::touche(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        quitte();
        return true;
    }
    return false;
}

} // namespace vek
