// A results file read by the results screen and sorted on each column.
#include "commun.h"
#include "results/resultats.h"
#include "results/tri_bilan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    vek::Resultats r(vek::fuzz::fichier(donnees, taille, QStringLiteral("EXO_0102.DAT")));
    if (r.charge() != vek::ErreurFichier::Aucune)
        return 0;
    for (int k = 0; k < vek::nombre_colonnes; ++k)
        r.trie(k);
    (void)r.choisies({0, 1, int(r.lignes().size()) - 1});
    return 0;
}
