// A class parameter file, as the sign-in screen and the class list read it.
#include "commun.h"
#include "foundation/table_libelles.h"
#include "signin/classes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    vek::fuzz::fichier(donnees, taille, QStringLiteral("GROUPE00.PAR"));
    vek::TableLibelles textes;
    textes.ajoute_ligne(QStringLiteral("110 Classe"));
    const QString dossier = vek::fuzz::dossier() + u'/';
    (void)vek::lit_parametres_classe(dossier, 0, textes);
    (void)vek::nom_dans_liste(dossier, QStringLiteral("GROUPE00.DAT"), 0, textes);
    return 0;
}
