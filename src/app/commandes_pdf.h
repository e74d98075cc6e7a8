#pragma once

#include <QString>
#include <QStringList>

// The printed documents made as PDF files from the command line, without a window:
//   vek --pdf-journal FICHIER.pdf
//   vek --fiche FICHIER.VEK SORTIE.pdf [--corrige] [--aide] [--graine N]
//   vek --pdf-vue NN FICHIER.pdf (the overview of class NN)
namespace vek {

// Whether the arguments (the program's name first) ask for one of these.
bool commande_pdf(int argc, char** argv);

// Runs it; what failed goes to the error output in the deployment's language. Exit status:
// 0 made, 1 failed, 2 the arguments are not understood.
int execute_commande_pdf(const QStringList& arguments, const QString& dossier_programme);

} // namespace vek
