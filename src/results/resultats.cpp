#include "results/resultats.h"

#include "foundation/verrou_fichier.h"
#include "results/tri_bilan.h"

#include <QHash>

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

QStringList retire_lignes(const QStringList& affichees, const QList<bool>& choix,
                          const QStringList& actuelles)
{
    // How many times each text stands in the file now.
    QHash<QString, qsizetype> reste;
    for (const QString& ligne : actuelles)
        ++reste[ligne];
    // The chosen lines go, one occurrence each, when they are still there (another results
    // screen may have erased them already).
    for (qsizetype i = 0; i < affichees.size(); ++i)
        if (choix.value(i) && reste.value(affichees[i]) > 0)
            --reste[affichees[i]];
    // The shown lines that stay keep the shown order...
    QStringList restantes;
    for (qsizetype i = 0; i < affichees.size(); ++i) {
        const QString& ligne = affichees[i];
        if (!choix.value(i) && reste.value(ligne) > 0) {
            --reste[ligne];
            restantes.append(ligne);
        }
    }
    // ...and the lines written since the screen read the file follow, in file order.
    for (const QString& ligne : actuelles) {
        if (reste.value(ligne) > 0) {
            --reste[ligne];
            restantes.append(ligne);
        }
    }
    return restantes;
}

ErreurFichier Resultats::efface(const QList<int>& rangs)
{
    const QList<bool> choix = masque(rangs);
    QStringList restantes;
    // Read again under the lock: a pupil on another PC may have finished an exercise since
    // the screen was filled, and that line must stay.
    const ErreurFichier erreur = sous_verrou(m_chemin, [&] {
        Lecture lecture = lit_lignes(m_chemin);
        if (!lecture.ok())
            return lecture.erreur; // gone or too large since: nothing is written
        restantes = retire_lignes(m_lignes, choix, lecture.lignes);
        return ecrit_lignes(m_chemin, restantes);
    });
    if (erreur == ErreurFichier::Aucune)
        m_lignes = std::move(restantes);
    return erreur;
}

} // namespace vek
