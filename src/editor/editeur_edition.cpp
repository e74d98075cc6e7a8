// The editor's Edit menu, special characters, help panel and keys.
#include "editor/editeur.h"

#include "editor/boites_texte.h"
#include "editor/claviers_speciaux.h"
#include "editor/collage_paires.h"
#include "editor/commandes_pages.h"
#include "editor/etats_edition.h"
#include "foundation/contexte.h"
#include "ui/apercu_clavier.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace vek {

void Editeur::prepare_edition()
{
    connect(m_menu_edition, &QMenu::aboutToShow, this, &Editeur::ouverture_edition);
    connect(m_couper, &QAction::triggered, this, &Editeur::couper_texte);
    connect(m_copier, &QAction::triggered, this, &Editeur::copier_texte);
    connect(m_coller, &QAction::triggered, this, &Editeur::coller_texte);
    connect(m_couper_page, &QAction::triggered, this, &Editeur::couper_page);
    connect(m_copier_page, &QAction::triggered, this, &Editeur::copier_page);
    connect(m_coller_page, &QAction::triggered, this, &Editeur::coller_page);
    connect(m_allemand, &QAction::triggered, this,
            [this](bool coche) { m_claviers->montre(ClaviersSpeciaux::Allemand, coche); });
    connect(m_espagnol, &QAction::triggered, this,
            [this](bool coche) { m_claviers->montre(ClaviersSpeciaux::Espagnol, coche); });
    connect(m_francais, &QAction::triggered, this,
            [this](bool coche) { m_claviers->montre(ClaviersSpeciaux::Francais, coche); });
    connect(m_claviers, &ClaviersSpeciaux::caractere_choisi, this, &Editeur::caractere_special);
    connect(m_coche_aide, &QCheckBox::toggled, this, &Editeur::montre_aide);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });
    for (int i = 0; i < rangs; ++i) {
        suit_selection(m_gauche[std::size_t(i)]);
        suit_selection(m_droite[std::size_t(i)]);
    }
    suit_selection(m_consigne);
    suit_selection(m_titre);
}

void Editeur::suit_selection(QLineEdit* boite)
{
    // A box that loses the focus drops its selection from sight; the Edit menu still counts
    // it, as the teacher made it. A box filled anew holds none.
    connect(boite, &QLineEdit::selectionChanged, this, [this, boite] {
        if (boite->hasFocus() || boite->hasSelectedText())
            m_selections[boite] = boite->selectedText().size();
    });
    connect(boite, &QLineEdit::textChanged, this, [this, boite] {
        if (!boite->hasFocus())
            m_selections[boite] = boite->selectedText().size();
    });
}

QWidget* Editeur::boite_active() const
{
    QWidget* f = focusWidget();
    return est_boite_texte(f) && f->isEnabled() ? f : nullptr;
}

void Editeur::ouverture_edition()
{
    QList<qsizetype> selections;
    const auto selection = [this](const QLineEdit* b) {
        return std::max(b->selectedText().size(), m_selections.value(b));
    };
    for (int i = 0; i < rangs; ++i) {
        selections.append(selection(m_gauche[std::size_t(i)]));
        selections.append(selection(m_droite[std::size_t(i)]));
    }
    selections.append(selection(m_consigne));
    selections.append(selection(m_titre));
    const QMimeData* contenu = QGuiApplication::clipboard()->mimeData();
    const EtatsEdition etats =
        etats_edition(selections, boite_active() != nullptr, contenu && contenu->hasText());
    m_couper->setEnabled(etats.couper_copier);
    m_copier->setEnabled(etats.couper_copier);
    m_coller->setEnabled(etats.coller);
}

void Editeur::couper_texte()
{
    copier_texte();
    if (QWidget* b = boite_active())
        remplace_selection(b, QString());
}

void Editeur::copier_texte()
{
    QWidget* b = boite_active();
    if (!b)
        return;
    QClipboard* presse_papiers = QGuiApplication::clipboard();
    presse_papiers->clear();
    presse_papiers->setText(texte_selectionne(b));
}

int Editeur::rangee_de(const QWidget* boite) const
{
    for (int i = 0; i < rangs; ++i)
        if (boite == m_gauche[std::size_t(i)] || boite == m_droite[std::size_t(i)])
            return i;
    return -1;
}

void Editeur::coller_texte()
{
    QWidget* b = boite_active();
    if (!b)
        return;
    const int rang = rangee_de(b);
    const TexteColle colle =
        analyse_collage(QGuiApplication::clipboard()->text(), rang >= 0, boite_une_ligne(b));
    switch (colle.genre) {
    case TexteColle::Refuse:
        m_ctx.dialogues.message(m_ctx.libelle(925) + u' ' + colle.refuse, m_ctx.libelle(330),
                                Icone::Attention, Boutons::Ok);
        return;
    case TexteColle::Texte: remplace_selection(b, colle.texte); return;
    case TexteColle::Paires: break;
    }
    const PlacementPaires place = place_paires(colle.paires, m_page, rang, m_pages);
    for (const auto& [r, paire] : place.visibles) {
        m_gauche[std::size_t(r)]->setText(paire.gauche);
        m_droite[std::size_t(r)]->setText(paire.droite);
    }
    QStringList manques;
    if (place.laissees > 0)
        manques.append(m_ctx.libelle(926) + u' ' + QString::number(place.laissees));
    if (colle.incompletes > 0)
        manques.append(m_ctx.libelle(927) + u' ' + QString::number(colle.incompletes));
    if (!manques.isEmpty())
        m_ctx.dialogues.message(manques.join(u"\r\n"_s), m_ctx.libelle(330), Icone::Information,
                                Boutons::Ok);
}

// The page commands first store the page shown: what was typed on it since the last page
// change is part of what they copy and move, and is not lost when the boxes show the store.
void Editeur::couper_page()
{
    ranger_page();
    vek::couper_page(m_pages, m_page);
    afficher_page();
}

void Editeur::copier_page()
{
    ranger_page();
    vek::copier_page(m_pages, m_page);
}

void Editeur::coller_page()
{
    ranger_page();
    vek::coller_page(m_pages, m_page);
    afficher_page();
}

void Editeur::caractere_special(const QString& caractere)
{
    if (QWidget* b = boite_active())
        remplace_selection(b, caractere);
}

void Editeur::montre_aide(bool coche)
{
    m_support_aide->setVisible(coche);
    // The panel covers the lower six rows: Tab and the arrows pass them over while it shows,
    // or the teacher would type, unseen, over an item that Tab had selected whole.
    for (std::size_t i = rangs / 2; i < std::size_t(rangs); ++i)
        for (QLineEdit* b : {m_gauche[i], m_droite[i]})
            b->setFocusPolicy(coche ? Qt::NoFocus : Qt::StrongFocus);
}

bool Editeur::touche(QKeyEvent* e)
{
    // The menu's shortcuts run its commands while their items are enabled; a disabled one
    // leaves the key to the box, which cuts, copies or pastes by itself.
    const std::array<std::pair<QKeySequence::StandardKey, QAction*>, 3> raccourcis = {{
        {QKeySequence::Cut, m_couper},
        {QKeySequence::Copy, m_copier},
        {QKeySequence::Paste, m_coller},
    }};
    for (const auto& [cle, action] : raccourcis) {
        if (e->matches(cle) && action->isEnabled() && action->isVisible() &&
            m_menu_edition->menuAction()->isVisible()) {
            action->trigger();
            return true;
        }
    }
    switch (e->key()) {
    case Qt::Key_Escape:
        // Only a fresh press, which asks first when work would be lost.
        if (!ui::touche_tenue(e))
            reject();
        return true;
    case Qt::Key_Up: focusNextPrevChild(false); return true;
    case Qt::Key_Down: focusNextPrevChild(true); return true;
    default: return false;
    }
}

} // namespace vek
