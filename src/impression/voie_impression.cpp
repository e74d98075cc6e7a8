/*
 * Picks how an RTF document gets printed: without a desktop program for it, vek prints it itself;
 * otherwise the teacher's choice picks vek or that program, and any other answer cancels.
 */
#include "impression/voie_impression.h"

#include "foundation/contexte.h"
#include "foundation/fichiers.h"

namespace vek {
namespace {

constexpr int texte_question = 750;
constexpr int texte_vek = 751;
constexpr int texte_programme = 752;

} // namespace

Voie choisit_voie(const Contexte& ctx, const QString& document, const QString& titre)
{
    if (!ctx.bureau.programme_associe(resoudre(document)))
        return Voie::Vek;
    switch (ctx.dialogues.choix(ctx.libelle(texte_question), titre,
                                {ctx.libelle(texte_vek), ctx.libelle(texte_programme)})) {
    case 0: return Voie::Vek;
    case 1: return Voie::ProgrammeRtf;
    default: return Voie::Aucune;
    }
}

} // namespace vek
