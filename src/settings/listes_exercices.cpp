/*
 * Orders exercise rows and builds the pool of exercises that are not yet chosen for the class.
 * entree_avant is the single ordering rule: trie_entrees sorts with it and rang_trie finds
 * insertion points with it, so a list sorted by one stays consistent when the other inserts into
 * it.
 */
#include "settings/listes_exercices.h"

#include "foundation/aides.h"
#include "foundation/fichiers.h"
#include "signin/exercices_classe.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace vek {

bool entree_avant(const QString& a, const QString& b)
{
    // Only the first largeur_titre characters count as the title; rows whose titles tie fall
    // through to the file name, then to a plain comparison.
    const int titre = compare_lecteur(a.left(largeur_titre), b.left(largeur_titre));
    if (titre != 0)
        return titre < 0;
    const int fichier = compare_lecteur(fichier_de_ligne(a), fichier_de_ligne(b));
    if (fichier != 0)
        return fichier < 0;
    // The raw comparison breaks the last ties, so only identical rows compare equal.
    return a < b;
}

void trie_entrees(QStringList& entrees)
{
    std::stable_sort(entrees.begin(), entrees.end(), entree_avant);
}

qsizetype rang_trie(const QStringList& entrees, const QString& entree)
{
    // upper_bound places the new entry after any equal ones and needs the list already in
    // entree_avant order.
    return std::upper_bound(entrees.cbegin(), entrees.cend(), entree, entree_avant) -
           entrees.cbegin();
}

Reserve reserve_exercices(const QString& dossier_exercices, const QString& motif,
                          const QStringList& retenus)
{
    Reserve reserve;
    reserve.dossier_absent = !QFileInfo(resoudre(dossier_exercices)).isDir();
    QSet<QString> choisies;
    // Case folding on both sides lets a chosen row exclude a listed row that differs from it only
    // in case.
    for (const QString& ligne : retenus)
        choisies.insert(ligne.toCaseFolded());
    const QStringList lignes = liste_exercices(dossier_exercices, motif, &reserve.etats);
    for (const QString& ligne : lignes)
        if (!choisies.contains(ligne.toCaseFolded()))
            reserve.entrees.append(ligne);
    trie_entrees(reserve.entrees);
    return reserve;
}

} // namespace vek
