#pragma once

#include "exercise/document_exercice.h"

#include <optional>

namespace vek {

// What the board takes from an exercise file.
struct ExerciceLu {
    ErreurFichier erreur = ErreurFichier::Aucune; // the file could not be read at all
    QString titre;
    PagesExercice pages;
    QString consigne;
    std::optional<QString> aide;
    int police = 0; // the font named by text 377 + police
    bool gras = false;
    int taille = 0;   // 0, 1 or 2; see points_taille
    int nb_items = 0; // item lines of the whole file, with or without "|"
};

// The board's reading: "@P" and "@T" take the line's third character. Lines beyond 12 on
// a page and pages beyond 10 are capped as the editor caps them.
ExerciceLu exercice_depuis_lignes(const QStringList& lignes);
// A file that cannot be read gives an empty exercise and the reason.
ExerciceLu lire_exercice(const QString& chemin);

// The item texts' size on the board, in points.
double points_taille(int taille);

} // namespace vek
