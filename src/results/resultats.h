#pragma once

#include "foundation/fichiers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vek {

// One pupil's results file as the results screen shows it: every line as read, in the
// order of the last sort.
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
    // Removes the lines at these positions and rewrites the file in the present order.
    // When the file cannot be written nothing changes, on disk or here.
    ErreurFichier efface(const QList<int>& rangs);

private:
    QList<bool> masque(const QList<int>& rangs) const;

    QString m_chemin;
    QStringList m_lignes;
    int m_colonne = 0;
};

} // namespace vek
