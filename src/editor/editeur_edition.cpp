// The editor's Edit menu, special characters, help panel and keys.
#include "editor/editeur.h"

#include "ui/apercu_clavier.h"
#include "ui/etiquette_bouton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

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
    connect(m_allemand, &QAction::triggered, this, [this] { clavier(m_allemand, 0, 0); });
    connect(m_espagnol, &QAction::triggered, this, [this] { clavier(m_espagnol, 1, 7); });
    connect(m_francais, &QAction::triggered, this, [this] { clavier(m_francais, 8, 11); });
    for (int i = 0; i < 12; ++i)
        connect(m_car[std::size_t(i)], &ui::EtiquetteBouton::clique, this,
                [this, i] { caractere_special(i); });
    connect(m_coche_aide, &QCheckBox::toggled, this, &Editeur::montre_aide);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });
}

void Editeur::ouverture_edition() {}

void Editeur::couper_texte() {}

void Editeur::copier_texte() {}

void Editeur::coller_texte() {}

void Editeur::couper_page() {}

void Editeur::copier_page() {}

void Editeur::coller_page() {}

void Editeur::clavier(QAction* coche, int premier, int dernier)
{
    // The menu has already inverted the check mark.
    for (int i = premier; i <= dernier; ++i) {
        m_car[std::size_t(i)]->setVisible(coche->isChecked());
        m_cadre_car[std::size_t(i)]->setVisible(coche->isChecked());
    }
}

void Editeur::caractere_special(int i)
{
    const QString c = m_car[std::size_t(i)]->text();
    QWidget* focus = QApplication::focusWidget();
    if (auto* s = qobject_cast<QLineEdit*>(focus))
        s->insert(c);
    else if (auto* a = qobject_cast<QPlainTextEdit*>(focus))
        a->insertPlainText(c);
}

void Editeur::montre_aide(bool coche)
{
    m_support_aide->setVisible(coche);
}

bool Editeur::touche(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: done(QDialog::Rejected); return true;
    case Qt::Key_Up: focusNextPrevChild(false); return true;
    case Qt::Key_Down: focusNextPrevChild(true); return true;
    default: return false;
    }
}

} // namespace vek
