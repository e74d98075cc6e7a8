/*
 * Checks a teacher's authority: a Yes/No question when the password mode is 0, otherwise the typed
 * answer checked against the master digest and the class password.
 */
#include "foundation/autorise.h"

#include "foundation/aides.h"
#include "foundation/contexte.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace vek {

QString empreinte_mot_de_passe(const QString& mot_de_passe)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(majuscules(mot_de_passe).toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

bool mot_de_passe_accepte(const QString& reponse, const QString& mot_de_passe,
                          const QString& empreinte_maitre)
{
    // The master digest is tried only when it is set; the answer gets the same upper-casing and
    // SHA-256 as empreinte_mot_de_passe, and the hex text compares without case.
    if (!empreinte_maitre.isEmpty() &&
        empreinte_mot_de_passe(reponse).compare(empreinte_maitre, Qt::CaseInsensitive) == 0)
        return true;
    return majuscules(reponse) == majuscules(mot_de_passe);
}

bool autorise(const Contexte& ctx, const QString& message)
{
    if (ctx.g.mode_mot_de_passe == 0)
        return ctx.dialogues.message(message, ctx.libelle(800), Icone::Question, Boutons::OuiNon) ==
               Reponse::Oui;
    ctx.g.reponse = ctx.dialogues.saisie(message + u"\r\n"_s + ctx.libelle(120), 20, true);
    // The answer also stays in ctx.g.reponse.
    return mot_de_passe_accepte(ctx.g.reponse, ctx.g.mot_de_passe, ctx.g.empreinte_maitre);
}

} // namespace vek
