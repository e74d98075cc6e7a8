#pragma once

#include <QString>
#include <QStringList>

namespace vek {

struct Globales;
class TableLibelles;

// TextesReglages: text 801, 802 or 808 (exercise extension, folder and pattern) is missing,
// and results would go to wrongly named files.
enum class EchecDemarrage { Aucun, DossierClasses, DossierBilan, TextesReglages };

// Finds every folder from the program's own, loads the text table and the deployment's
// settings, and makes sure the class and results folders exist and can be written. The
// text-table files that are missing or hold no numbered line go into tables_vides. Then
// removes the rewrite temporaries left for over an hour in the class, results and exercise
// folders.
EchecDemarrage demarre(Globales& g, TableLibelles& textes, const QString& dossier_programme,
                       QStringList* tables_vides = nullptr);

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
