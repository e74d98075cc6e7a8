#pragma once

#include "foundation/fichiers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vek {

// One pupil's results file as the results screen shows it: every line as read, in the
// order of the last sort.
// The lines of the file as it is now (actuelles) without the chosen shown lines, each taken
// out once (same text, one occurrence); shown lines first, in shown order, then the lines
// the shown list does not hold, in file order. Lines gone from the file stay gone.
QStringList retire_lignes(const QStringList& affichees, const QList<bool>& choix,
                          const QStringList& actuelles);

class Resultats final {
public:
    explicit Resultats(QString chemin);

    // Reads the file again. When it cannot be read the lines stay as they were.
    ErreurFichier charge();
    // Sorts every line on column k (0 to 6); the file is not touched.
    void trie(int colonne);
    int colonne() const { return m_colonne; }
    const QStringList& lignes() const { return m_lignes; }

    // The lines at these positions, in list order.
    QStringList choisies(const QList<int>& rangs) const;
    // Removes the lines at these positions from the file as it is now, under its lock, and
    // rewrites it: the shown lines that stay in the present order, then any line written
    // since the file was read. The lines then hold what the file holds. When the file
    // cannot be written nothing changes, on disk or here.
    ErreurFichier efface(const QList<int>& rangs);

private:
    QList<bool> masque(const QList<int>& rangs) const;

    QString m_chemin;
    QStringList m_lignes;
    int m_colonne = 0;
};

} // namespace vek
