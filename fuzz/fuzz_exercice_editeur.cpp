// The editor's reader of an exercise file, with and without the old DOS conversion, and the
// writer's lines of what it read.
#include "commun.h"
#include "exercise/document_exercice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QString chemin = vek::fuzz::fichier(donnees, taille, QStringLiteral("EXO.VEK"));
    for (bool convertir : {false, true}) {
        const vek::DocumentLu lu = vek::lire_fichier_editeur(chemin, convertir);
        if (lu.ok())
            (void)vek::lignes_exercice(lu.document);
    }
    return 0;
}
