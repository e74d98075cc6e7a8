// The text table: any file gives a table, and every lookup an answer.
#include "commun.h"
#include "foundation/table_libelles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    vek::TableLibelles textes;
    textes.charge_libelles(vek::fuzz::fichier(donnees, taille, QStringLiteral("VEK.TXT")));
    for (int n : {0, 1, 10, 313, 800, 801, 802, 808, 830, 999, 1000, -1})
        (void)textes.libelle(n);
    for (const QString& entree : textes.entrees())
        (void)vek::cherche_liste(textes.entrees(), entree, -1);
    return 0;
}
