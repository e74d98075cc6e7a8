#include "support/contexte_test.h"

using namespace Qt::StringLiterals;

namespace vek::test {

Reponse DialoguesScript::message(const QString& texte, const QString& titre, Icone icone,
                                 Boutons boutons)
{
    questions.append({texte, titre, icone, boutons});
    if (!reponses.isEmpty())
        return reponses.takeFirst();
    ++imprevus;
    switch (boutons) {
    case Boutons::Ok: return Reponse::Ok;
    case Boutons::OkAnnuler: return Reponse::Annuler;
    case Boutons::OuiNon: return Reponse::Non;
    case Boutons::OuiNonAnnuler: return Reponse::Annuler;
    }
    return Reponse::Annuler;
}

QString DialoguesScript::saisie(const QString& question, int longueur_max, bool masque)
{
    demandes.append({question, longueur_max, masque});
    if (saisies.isEmpty()) {
        ++imprevus;
        return {};
    }
    // The real box cuts the typing at its limit and trims the answer.
    return saisies.takeFirst().left(longueur_max).trimmed();
}

QString DialoguesScript::fichier_a_ecrire(const QString&, const QString& propose, const QString&)
{
    fichiers_proposes.append(propose);
    if (fichiers.isEmpty()) {
        ++imprevus;
        return {};
    }
    return fichiers.takeFirst();
}

void ContexteTest::charge_textes_demo()
{
    textes.charge_libelles(QStringLiteral(VEK_DEMO_SOURCE) + u"/ressourc/VIRN.TXT"_s);
    textes.charge_libelles(QStringLiteral(VEK_DEMO_SOURCE) + u"/ressourc/VEK.TXT"_s);
}

} // namespace vek::test
