#include "signin/ouvrir.h"

#include "foundation/contexte.h"
#include "signin/exercices_classe.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/ligne_conseil.h"
#include "ui/placement.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace vek {

Ouvrir::Ouvrir(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_ctx(ctx)
{
    setObjectName(u"ouvrir"_s);
    setWindowTitle(ctx.g.nom_eleve + u" - "_s + ctx.libelle(300));
    ui::fond(this, ui::couleur_console(7));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(7050), ui::px(5295));
    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {7050, 5295}, 0.5);
    ui::deplace(this, coin.x(), coin.y());

    m_liste = new QListWidget(this);
    m_liste->setObjectName(u"Liste_disponibles"_s);
    m_liste->setAccessibleName(ctx.libelle(300));
    ui::place(m_liste, 120, 120, 6795, 4620);
    ui::fond(m_liste, ui::couleur_console(7));
    ui::encre(m_liste, ui::couleur_console(1));
    // Fixed pitch, so that the 45-character titles line up with the file names.
    m_liste->setFont(ui::police(u"Courier New"_s, 12, true));
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // The titles are what the pupil reads; the file names may run past the edge.
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setTextElideMode(Qt::ElideNone);

    ui::forme(this, u"Forme4"_s, 6480, 4830, 435, 375);
    m_annuler = ui::bouton_fermer(this, u"btn_annuler"_s, 6480, 4860, 435, 315);
    m_annuler->setAccessibleName(ctx.libelle(302));
    ui::transparent(m_annuler);

    m_conseil = ui::etiquette(this, u"Etiqu_conseil"_s, 600, 4920, 5835, 195);
    m_conseil->setAlignment(Qt::AlignCenter);
    m_conseil->setFont(ui::police(u"MS Sans Serif"_s, 8.25));
    ui::encre(m_conseil, QColor(128, 0, 0));

    m_conseils = new ui::LigneConseil(m_conseil, ctx.textes, this);
    m_conseils->ajoute(m_liste->viewport(), 301);
    m_conseils->ajoute(m_annuler, 302);
    m_conseils->fond(this);
    m_conseils->fond(m_conseil);

    // The picker opens under the pointer on the first click of a double click on a name:
    // the second click, which the list would take as a press on a row, chooses nothing.
    m_liste->viewport()->installEventFilter(this);
    connect(m_liste, &QListWidget::itemClicked, this, &Ouvrir::choisit);
    // Enter on a row chooses it too, for a pupil who walks the list with the keyboard.
    connect(m_liste, &QListWidget::itemActivated, this, &Ouvrir::choisit);
    connect(m_annuler, &ui::EtiquetteBouton::clique, this, &Ouvrir::reject);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });

    m_ctx.g.reponse.clear();
}

void Ouvrir::remplit(const QStringList& lignes)
{
    m_liste->clear();
    m_liste->addItems(lignes);
}

void Ouvrir::choisit(QListWidgetItem* item)
{
    if (!item || !item->isSelected())
        return;
    m_ctx.g.reponse = fichier_de_ligne(item->text());
    hide();
    ui::laisse_peindre(parentWidget());
    accept();
}

void Ouvrir::reject()
{
    m_ctx.g.reponse.clear();
    hide();
    ui::laisse_peindre(parentWidget());
    QDialog::reject();
}

bool Ouvrir::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == m_liste->viewport()) {
        if (e->type() == QEvent::MouseButtonPress)
            m_presse = true;
        else if (e->type() == QEvent::MouseButtonDblClick && !m_presse)
            return true;
    }
    return QDialog::eventFilter(objet, e);
}

bool Ouvrir::touche(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

} // namespace vek
