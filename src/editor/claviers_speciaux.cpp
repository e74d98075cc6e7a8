/*
 * Lays twelve special-character buttons, each with its frame, on the editor's panel, using
 * positions in twips from a fixed table. Each caption is a Windows-1252 code turned into a
 * character. A click emits `caractere_choisi` with the button's caption. `montre` shows or hides a
 * whole keyboard, using `clavier_de` to decide which buttons belong to it.
 */
#include "editor/claviers_speciaux.h"

#include "foundation/cp1252.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// A table entry: its `gauche` value places both the frame and the button, so the two stay aligned.
struct Touche {
    unsigned char code; // in Windows-1252
    double gauche;      // twips, on the editor's panel
};

constexpr std::array<Touche, ClaviersSpeciaux::nb_boutons> touches{{
    {223, 300},  // ß
    {225, 780},  // á
    {237, 1140}, // í
    {241, 1500}, // ñ
    {243, 1860}, // ó
    {250, 2220}, // ú
    {161, 2580}, // ¡
    {191, 2940}, // ¿
    {230, 3420}, // æ
    {156, 3780}, // œ
    {171, 4140}, // «
    {187, 4500}, // »
}};

// The top of every frame; only button 0 sits this high, while the others start 60 twips lower.
constexpr double haut_cadre = 5640;

} // namespace

ClaviersSpeciaux::ClaviersSpeciaux(QWidget* support)
    : QObject(support)
{
    for (int i = 0; i < nb_boutons; ++i) {
        const Touche& t = touches[std::size_t(i)];
        auto* cadre = ui::forme(support, u"cadre_car(%1)"_s.arg(i), t.gauche, haut_cadre, 315, 375);
        auto* b = new ui::EtiquetteBouton(u"btn_car(%1)"_s.arg(i), support);
        b->setText(QString(cp1252::caractere(t.code)));
        b->setTextFormat(Qt::PlainText);
        b->setAccessibleName(b->text());
        b->setAlignment(Qt::AlignCenter);
        // Button 0 gets the larger font, 18 points against 13.5, and the higher top in `place`
        // below.
        b->setFont(ui::police(u"Courier New"_s, i == 0 ? 18 : 13.5));
        ui::transparent(b);
        ui::encre(b, QColor(0, 0, 128));
        ui::place(b, t.gauche, i == 0 ? haut_cadre : 5700, 315, 315);
        b->setFocusPolicy(Qt::NoFocus);
        cadre->hide();
        b->hide();
        // One insertion a click: the second click of a double click inserts nothing more.
        connect(b, &ui::EtiquetteBouton::clique, this,
                [this, b] { emit caractere_choisi(b->text()); });
        m_boutons[std::size_t(i)] = b;
        m_cadres[std::size_t(i)] = cadre;
    }
}

// Groups the buttons by index: 0 is German, 1 to 7 are Spanish and 8 to 11 are French. For
// example, button 8 (æ) is French.
ClaviersSpeciaux::Clavier ClaviersSpeciaux::clavier_de(int bouton)
{
    if (bouton == 0)
        return Allemand;
    return bouton <= 7 ? Espagnol : Francais;
}

void ClaviersSpeciaux::montre(Clavier clavier, bool visible)
{
    // Every button is checked against the keyboard, and only that keyboard's buttons and frames
    // change.
    for (int i = 0; i < nb_boutons; ++i) {
        if (clavier_de(i) != clavier)
            continue;
        m_cadres[std::size_t(i)]->setVisible(visible);
        m_boutons[std::size_t(i)]->setVisible(visible);
    }
}

} // namespace vek
