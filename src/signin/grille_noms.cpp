#include "signin/grille_noms.h"

#include <algorithm>

namespace vek {

GrilleNoms::GrilleNoms() = default;

void GrilleNoms::charge(const QList<Eleve>& eleves)
{
    for (int i = 0; i < eleves_par_classe; ++i) {
        Case& c = m_cases[std::size_t(i)];
        c.eleve = i < eleves.size() ? eleves[i] : Eleve{};
        c.etat = c.eleve.nom.isEmpty() ? EtatCase::Vide : EtatCase::Nommee;
    }
    m_courant = -1;
}

QString GrilleNoms::legende(int i) const
{
    return etat(i) == EtatCase::Code ? code(i) : nom(i);
}

int GrilleNoms::case_code() const
{
    for (int i = 0; i < eleves_par_classe; ++i)
        if (etat(i) == EtatCase::Code)
            return i;
    return -1;
}

void GrilleNoms::selectionne(int i)
{
    if (!valide(i))
        return;
    cache_code();
    if (valide(m_courant) && a_un_nom(m_courant))
        m_cases[std::size_t(m_courant)].etat = EtatCase::Nommee;
    m_courant = i;
    m_cases[std::size_t(i)].etat = EtatCase::Choisie;
}

void GrilleNoms::deselectionne()
{
    cache_code();
    if (valide(m_courant) && a_un_nom(m_courant))
        m_cases[std::size_t(m_courant)].etat = EtatCase::Nommee;
    m_courant = -1;
}

void GrilleNoms::montre_code()
{
    if (!valide(m_courant))
        return;
    cache_code();
    m_cases[std::size_t(m_courant)].etat = EtatCase::Code;
}

void GrilleNoms::cache_code()
{
    // Selected, showing its code, then named: after the teacher has looked at a code, one
    // click must not start an exercise for that pupil.
    const int i = case_code();
    if (i >= 0)
        m_cases[std::size_t(i)].etat = a_un_nom(i) ? EtatCase::Nommee : EtatCase::Vide;
}

void GrilleNoms::nomme(int i, const QString& nom)
{
    if (!valide(i))
        return;
    m_cases[std::size_t(i)].eleve = {nom, QString()};
    m_cases[std::size_t(i)].etat = EtatCase::Nommee;
}

void GrilleNoms::set_code(int i, const QString& code)
{
    if (valide(i))
        m_cases[std::size_t(i)].eleve.code = code;
}

void GrilleNoms::libere(int i)
{
    if (!valide(i))
        return;
    m_cases[std::size_t(i)].eleve = {};
    m_cases[std::size_t(i)].etat = EtatCase::Vide;
}

int GrilleNoms::voisine(int c, Direction d)
{
    int n = c;
    switch (d) {
    case Direction::Gauche: n = c - 1; break;
    case Direction::Droite: n = c + 1; break;
    // From the top row, one column to the left at the bottom; from the bottom row, one
    // column to the right at the top.
    case Direction::Haut: n = c >= 1 && c <= 3 ? c + 39 : c - 4; break;
    case Direction::Bas: n = c >= 40 && c <= 42 ? c - 39 : c + 4; break;
    }
    return std::clamp(n, 0, eleves_par_classe - 1);
}

} // namespace vek
