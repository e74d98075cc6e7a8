#include "support/contexte_test.h"

#include "impression/document_imprime.h"
#include "impression/rendu.h"

using namespace Qt::StringLiterals;

namespace vek::test {

Reponse DialoguesScript::message(const QString& texte, const QString& titre, Icone icone,
                                 Boutons boutons)
{
    questions.append({texte, titre, icone, boutons});
    if (!reponses.isEmpty())
        return reponses.takeFirst();
    // With no scripted answer left, the box gets the answer closest to backing out that its
    // buttons allow: OK when OK is the only button, Cancel where there is one, otherwise No.
    ++imprevus;
    switch (boutons) {
    case Boutons::Ok: return Reponse::Ok;
    case Boutons::OkAnnuler: return Reponse::Annuler;
    case Boutons::OuiNon: return Reponse::Non;
    case Boutons::OuiNonAnnuler: return Reponse::Annuler;
    }
    // Reached only for a Boutons value outside the four cases above.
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

int DialoguesScript::choix(const QString& texte, const QString& titre, const QStringList& boutons)
{
    choix_poses.append({texte, titre, boutons});
    if (choisis.isEmpty()) {
        ++imprevus;
        return -1;
    }
    return choisis.takeFirst();
}

IssueImpression ImprimanteScript::imprime(const DocumentImprime& document)
{
    documents.append(document);
    if (pendant)
        pendant();
    // Scripted issues are used first. Once they run out, the fixed issue answers every later
    // print.
    const IssueImpression resultat = issues.isEmpty() ? issue : issues.takeFirst();
    if (resultat == IssueImpression::Imprime && !pdf.isEmpty()) {
        // Several documents in a row each get their own file: name.pdf, name-2.pdf...
        QString cible = pdf;
        // The first file keeps the plain name. Later ones get "-n" inserted before the last four
        // characters, which this expects to be ".pdf". With pdf "out.pdf" and one file already
        // written, the second document goes to "out-2.pdf".
        if (!pdfs.isEmpty())
            cible.insert(cible.size() - 4, u'-' + QString::number(pdfs.size() + 1));
        // A failed write turns the print into Echec and leaves pdfs unchanged, so the next
        // document is given the same number again.
        if (ecrit_pdf(document, cible) != ErreurFichier::Aucune)
            return IssueImpression::Echec;
        pdfs.append(cible);
    }
    return resultat;
}

void ContexteTest::charge_textes_demo()
{
    // Both tables come from the demo source tree fixed at build time, not from a temporary
    // deployment.
    textes.charge_libelles(QStringLiteral(VEK_DEMO_SOURCE) + u"/ressourc/VIRN.TXT"_s);
    textes.charge_libelles(QStringLiteral(VEK_DEMO_SOURCE) + u"/ressourc/VEK.TXT"_s);
}

} // namespace vek::test
