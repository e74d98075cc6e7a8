#pragma once

#include "foundation/empreinte.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The two lists of the class settings screen: the exercises chosen for the class and the
// pool of the others. Both hold exercise rows and keep them in one order.
namespace vek {

// Titles in a French reader's order (no case, no accents), then file names.
bool entree_avant(const QString& a, const QString& b);
void trie_entrees(QStringList& entrees);
// Where an entry goes in a list kept in that order.
qsizetype rang_trie(const QStringList& entrees, const QString& entree);

struct Reserve {
    QStringList entrees;         // sorted
    bool dossier_absent = false; // the exercise folder itself is missing
    // The size and last change of every listed exercise file, chosen or not, by its name in
    // capitals: a file changed on another PC since is not deleted from this list.
    QHash<QString, Empreinte> etats;
};

// The row of every exercise of the folder that matches the pattern and whose row, as a
// whole and without regard to case, is not among the chosen ones.
Reserve reserve_exercices(const QString& dossier_exercices, const QString& motif,
                          const QStringList& retenus);

} // namespace vek
