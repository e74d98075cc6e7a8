#include "foundation/ouvertures.h"

#include "foundation/contexte.h"
#include "foundation/fichiers.h"

using namespace Qt::StringLiterals;

namespace vek {

void ouvre_document(const Contexte& ctx, const QString& chemin)
{
    const QString reel = resoudre(chemin);
    if (!fichier_existe(reel) || !ctx.bureau.programme_associe(reel))
        return;
    if (!ctx.bureau.lance(reel, reel))
        ctx.dialogues.message(ctx.libelle(587), u"VIRN"_s, Icone::Erreur, Boutons::Ok);
}

void ouvre_adresse(Bureau& bureau, const QString& adresse, const QString& fichier_type)
{
    const QString reel = resoudre(fichier_type);
    if (!fichier_existe(reel) || !bureau.programme_associe(reel))
        return;
    bureau.lance(reel, adresse);
}

} // namespace vek
