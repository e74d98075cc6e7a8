/*
 * Starts documents and addresses with the programs the desktop associates with them. Each path is
 * first resolved to its spelling on disk. A missing file, or one with no associated program, gives
 * SansProgramme and no message. Only ouvre_document turns a failed start into message 587.
 */
#include "foundation/ouvertures.h"

#include "foundation/contexte.h"
#include "foundation/fichiers.h"

using namespace Qt::StringLiterals;

namespace vek {

Ouverture lance_document(Bureau& bureau, const QString& chemin)
{
    const QString reel = resoudre(chemin);
    if (!fichier_existe(reel) || !bureau.programme_associe(reel))
        return Ouverture::SansProgramme;
    // The resolved path both chooses the program and is the document it opens.
    return bureau.lance(reel, reel) ? Ouverture::Ouverte : Ouverture::Echec;
}

void signale_echec_ouverture(const Contexte& ctx)
{
    ctx.dialogues.message(ctx.libelle(587), u"VIRN"_s, Icone::Erreur, Boutons::Ok);
}

Ouverture ouvre_document(const Contexte& ctx, const QString& chemin)
{
    const Ouverture resultat = lance_document(ctx.bureau, chemin);
    if (resultat == Ouverture::Echec)
        signale_echec_ouverture(ctx);
    return resultat;
}

void ouvre_adresse(Bureau& bureau, const QString& adresse, const QString& fichier_type)
{
    const QString reel = resoudre(fichier_type);
    if (!fichier_existe(reel) || !bureau.programme_associe(reel))
        return;
    bureau.lance(reel, adresse);
}

} // namespace vek
