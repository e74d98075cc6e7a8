#include "results/resultats.h"

#include "results/tri_bilan.h"

#include <algorithm>
#include <utility>

namespace vek {

Resultats::Resultats(QString chemin)
    : m_chemin(std::move(chemin))
{
}

ErreurFichier Resultats::charge()
{
    Lecture lecture = lit_lignes(m_chemin);
    if (lecture.ok())
        m_lignes = std::move(lecture.lignes);
    return lecture.erreur;
}

void Resultats::trie(int colonne)
{
    m_colonne = std::clamp(colonne, 0, nombre_colonnes - 1);
    // Every line takes part, however many there are: a line left out of the order could
    // not be told apart from a sorted one.
    m_lignes = trier_liste(m_lignes, debuts_colonnes[size_t(m_colonne)]);
}

QList<bool> Resultats::masque(const QList<int>& rangs) const
{
    QList<bool> choix(m_lignes.size(), false);
    for (int r : rangs)
        if (r >= 0 && r < m_lignes.size())
            choix[r] = true;
    return choix;
}

QStringList Resultats::choisies(const QList<int>& rangs) const
{
    const QList<bool> choix = masque(rangs);
    QStringList lignes;
    for (qsizetype i = 0; i < m_lignes.size(); ++i)
        if (choix[i])
            lignes.append(m_lignes[i]);
    return lignes;
}

ErreurFichier Resultats::efface(const QList<int>& rangs)
{
    const QList<bool> choix = masque(rangs);
    QStringList restantes;
    for (qsizetype i = 0; i < m_lignes.size(); ++i)
        if (!choix[i])
            restantes.append(m_lignes[i]);
    const ErreurFichier erreur = ecrit_lignes(m_chemin, restantes);
    if (erreur == ErreurFichier::Aucune)
        m_lignes = std::move(restantes);
    return erreur;
}

} // namespace vek
