#pragma once

#include "foundation/empreinte.h"

#include <QString>
#include <QStringList>

// Saving the class settings screen: the class parameter file and the class exercise list.
namespace vek {

// What the settings screen last read, or wrote, of the class's two files.
struct LuReglages {
    Empreinte parametres;
    Empreinte liste;
};

// The file numbers of Ensemble::fichier.
inline constexpr qsizetype fichier_parametres_classe = 0;
inline constexpr qsizetype fichier_liste_exercices = 1;

// Saves the parameter file and the class exercise list together, both or neither. Nothing is
// written when either changed on another PC since it was read (Modifie), is read-only, or is
// being written by another PC; when the list cannot be written once the parameters are, the
// parameter file gets back what it held. On success lu holds what was written.
Ensemble enregistre_reglages(const QString& chemin_parametres, const QStringList& parametres,
                             const QString& chemin_liste, const QStringList& liste, LuReglages& lu);

} // namespace vek
