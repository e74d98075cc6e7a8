// A class roster of any size and bytes.
#include "commun.h"
#include "signin/classes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    (void)vek::lit_eleves(vek::fuzz::fichier(donnees, taille, QStringLiteral("GROUPE00.DAT")));
    return 0;
}
