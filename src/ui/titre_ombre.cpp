/*
 * Builds the title banner from two plain-text labels with the same text on a console-colour
 * background: a white one, and a black one 60 right and 60 down that is raised over it. An
 * optional logo sits at the left and pushes both texts 300 to the right. set_texte keeps both
 * labels' text, accessible name and size in step.
 */
#include "ui/titre_ombre.h"

#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace vek::ui {

TitreOmbre::TitreOmbre(const QString& texte, bool avec_logo, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"support_titre"_s);
    fond(this, couleur_console(8));
    place(this, 0, 0, 7215, 735);
    const QFont f = police(u"Arial"_s, 24, true, true);
    m_blanc = new QLabel(this);
    m_blanc->setObjectName(u"Etiqu_titre(1)"_s);
    m_noir = new QLabel(this);
    m_noir->setObjectName(u"Etiqu_titre(0)"_s);
    for (QLabel* l : {m_blanc, m_noir}) {
        l->setFont(f);
        l->setTextFormat(Qt::PlainText); // text 800 comes from the text table
        transparent(l);
    }
    encre(m_blanc, couleur_console(15));
    encre(m_noir, couleur_console(0));
    m_blanc->setAccessibleName(texte);
    m_noir->setAccessibleName(texte);
    if (avec_logo) {
        m_logo = new EtiquetteBouton(u"dessin_logo"_s, this);
        deplace(m_logo, 60, 60);
        deplace(m_blanc, 360, 60);
        deplace(m_noir, 420, 120);
    } else {
        deplace(m_blanc, 60, 60);
        deplace(m_noir, 120, 120);
    }
    set_texte(texte);
    // Raised last so the black copy covers the white one and only a white edge shows.
    m_noir->raise();
}

void TitreOmbre::set_texte(const QString& texte)
{
    for (QLabel* l : {m_blanc, m_noir}) {
        l->setText(texte);
        l->setAccessibleName(texte);
        l->adjustSize();
    }
}

void TitreOmbre::set_logo(const QPixmap& image)
{
    // A banner built without a logo ignores the picture.
    if (!m_logo)
        return;
    m_logo->setPixmap(image);
    m_logo->adjustSize();
}

} // namespace vek::ui
