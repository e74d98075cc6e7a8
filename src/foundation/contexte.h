#pragma once

#include "foundation/globales.h"
#include "foundation/seams.h"
#include "foundation/table_libelles.h"

namespace vek {

// What a screen needs from the rest of the program: the shared variables, the texts, and
// every side effect behind its seam.
struct Contexte {
    Globales& g;
    TableLibelles& textes;
    Dialogues& dialogues;
    Son& son;
    Bureau& bureau;
    Horloge& horloge;
    Hasard& hasard;
    Ecran& ecran;
    Imprimante& imprimante;

    QString libelle(int numero) const { return textes.libelle(numero); }
};

} // namespace vek
