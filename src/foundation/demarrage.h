#pragma once

#include <QString>

namespace vek {

struct Globales;
class TableLibelles;

enum class EchecDemarrage { Aucun, DossierClasses, DossierBilan };

// Finds every folder from the program's own, loads the text table and the deployment's
// settings, and makes sure the class and results folders exist and can be written.
EchecDemarrage demarre(Globales& g, TableLibelles& textes, const QString& dossier_programme);

// The deployment's settings file, beside the text tables.
inline constexpr auto fichier_reglages = "VEK.INI";
// The settings file of the program in that folder.
QString chemin_reglages(const QString& dossier_programme);
// The folder of the text tables of the language that the settings choose ("langue"), or
// empty for the tables at the top of the resource folder: no setting, "fr", a value that is
// not a plain language code, or a language without its folder.
QString dossier_langue(const QString& chemin_ressources, const QString& langue);

// Reads "cle=valeur" lines; "#" and ";" start comments. Empty when absent.
QString lit_reglage(const QString& chemin, const QString& cle);

} // namespace vek
