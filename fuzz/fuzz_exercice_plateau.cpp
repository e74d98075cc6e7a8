// The board's reader of an exercise file.
#include "commun.h"
#include "exercise/lecture_exercice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const vek::ExerciceLu e =
        vek::lire_exercice(vek::fuzz::fichier(donnees, taille, QStringLiteral("EXO.VEK")));
    (void)vek::points_taille(e.taille);
    return 0;
}
