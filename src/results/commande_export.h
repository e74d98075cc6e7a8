#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// "vek --export-resultats NN FICHIER.csv": every results line of class NN as a CSV file, for
// schools that script. It reads the class's files and writes only the CSV file; it needs no
// screen.
namespace vek {

inline constexpr auto option_export_resultats = "--export-resultats";

enum class SortieCommande {
    Reussie = 0,
    Usage = 1,         // the arguments are not a class number and a file
    ClasseAbsente = 2, // the deployment cannot start, or has no such class
    NonEcrit = 3,      // the CSV file could not be written
};

struct IssueCommande {
    SortieCommande sortie = SortieCommande::Reussie;
    QString message; // for the error output; on success, what could not be read, if anything
};

// arguments: what follows the option. dossier_programme: the folder of the program, whose
// deployment (text tables, language, class folder) is used; aujourdhui: for the century of
// the results' dates.
IssueCommande exporte_resultats(const QStringList& arguments, const QString& dossier_programme,
                                const QDate& aujourdhui);

} // namespace vek
