#include "results/journal.h"

#include "foundation/aides.h"
#include "foundation/contexte.h"
#include "foundation/cp1252.h"
#include "foundation/dossier_personnel.h"
#include "foundation/ouvertures.h"
#include "foundation/verrou_fichier.h"
#include "impression/lecture_rtf.h"

using namespace Qt::StringLiterals;

namespace vek {

QString prologue_rtf()
{
    return u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{"
           u"\\f0\\fswiss\\fprq2\\fcharset0 "
           u"Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f2\\fnil\\fcharset0 Times New "
           u"Roman;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"_s;
}

QString chemin_journal(const Globales& g)
{
    return g.chemin_bilan + QLatin1StringView(nom_journal);
}

QStringList entree_exercice(const QString& titre, const QString& classe, const QString& nom,
                            const QString& ligne, const QString& entete)
{
    const QString sure = texte_rtf(ligne);
    return {u"\\viewkind4\\uc1\\pard\\f0\\fs24 VIRN : "_s + texte_rtf(titre) + u" - "_s +
                texte_rtf(classe) + u" - "_s + sure.left(8) + u" - \\b "_s + texte_rtf(nom) +
                u" \\b0\\par"_s,
            u"\\pard\\par\\f1\\fs18 "_s + texte_rtf(entete.mid(9)) + u"\\par"_s,
            sure.mid(9) + u"\\par"_s, QString(80, QChar(0x2014)) + u"\\par"_s};
}

QStringList entree_selection(const QString& titre, const QString& classe, const QString& nom,
                             const QStringList& lignes, const QString& entete)
{
    QStringList entree = {u"\\viewkind4\\uc1\\pard\\f0\\fs24 VIRN : "_s + texte_rtf(titre) +
                              u" - "_s + texte_rtf(classe) + u" - \\b "_s + texte_rtf(nom) +
                              u"\\b0\\par"_s,
                          u"\\pard\\par\\f1\\fs18"_s + texte_rtf(entete) + u"\\par"_s,
                          QString(entete.size(), u'-') + u"\\par"_s};
    for (const QString& ligne : lignes)
        entree.append(texte_rtf(ligne) + u"\\par"_s);
    entree.append(QString(entete.size(), QChar(0x2014)) + u"\\par"_s);
    return entree;
}

ErreurFichier ajoute_au_journal(const QString& chemin, const QStringList& entree)
{
    const auto octets = encode_lignes(entree);
    const auto prologue = encode_lignes({prologue_rtf()});
    if (!octets || !prologue)
        return ErreurFichier::CaractereInvalide;
    // Under the lock only the writer that finds no log writes the prologue.
    return sous_verrou(chemin, [&] {
        if (fichier_existe(chemin))
            return ajoute_octets(chemin, *octets);
        return ajoute_octets(chemin, *prologue + *octets);
    });
}

ErreurFichier ajouter_journal(const Contexte& ctx, const QString& nom, const QString& ligne)
{
    if (ctx.g.option_impression == 0)
        return ErreurFichier::Aucune;
    return ajoute_au_journal(
        chemin_journal(ctx.g),
        entree_exercice(ctx.libelle(800), ctx.g.nom_classe, nom, ligne, ctx.libelle(830)));
}

ErreurFichier copie_pour_impression(const QString& journal, const QString& cible)
{
    if (!fichier_existe(journal))
        return ErreurFichier::Absent;
    auto octets = lit_octets(journal, taille_max_journal);
    if (!octets)
        return ErreurFichier::TropGrand;
    octets->append("}\r\n");
    return ecrit_octets(cible, *octets);
}

QString chemin_sortie()
{
    return dossier_temporaire() + nom_dossier_personnel() + separateur() +
           QLatin1StringView(nom_sortie);
}

Impression copie_journal(const QString& journal, const QString& cible, bool puis_supprime,
                         const std::function<Ouverture(const QString&)>& ouvre)
{
    Impression resultat;
    // One lock from the copy to the deletion: an entry written meanwhile is either in the
    // copy or still in the log.
    VerrouFichier verrou(journal);
    if (!verrou.tenu()) {
        resultat.copie = verrou.erreur();
        return resultat;
    }
    resultat.copie = copie_pour_impression(journal, cible);
    if (resultat.copie != ErreurFichier::Aucune)
        return resultat;
    resultat.ouverture = ouvre ? ouvre(cible) : Ouverture::Ouverte;
    // Deleted only once something shows the copy: the copy left in the temporary folder is
    // no keeping place, the system empties it.
    if (resultat.ouverture == Ouverture::Ouverte && puis_supprime) {
        supprime_fichier(journal);
        resultat.supprime = !fichier_existe(journal);
    }
    return resultat;
}

Impression imprimer_journal(const Contexte& ctx, bool puis_supprime)
{
    // A folder of another account's, or a link, is no place for the teacher's results.
    if (dossier_temporaire_personnel().isEmpty())
        return {ErreurFichier::Ecriture, Ouverture::SansProgramme, false};
    // Opened without a message while the lock is held: other PCs wait for it.
    const Impression resultat =
        copie_journal(chemin_journal(ctx.g), chemin_sortie(), puis_supprime,
                      [&](const QString& cible) { return lance_document(ctx.bureau, cible); });
    if (resultat.ouverture == Ouverture::Echec)
        signale_echec_ouverture(ctx);
    return resultat;
}

DocumentImprime document_journal(QByteArrayView octets, const QString& titre,
                                 const QString& mot_page)
{
    DocumentImprime d;
    d.titre = titre;
    d.page = mot_page;
    // Every entry begins with \viewkind4: an entry is not cut between two pages.
    d.blocs = blocs_rtf(cp1252::decode(octets), u"viewkind");
    return d;
}

ImpressionDirecte imprimer_journal_direct(const Contexte& ctx, bool puis_supprime)
{
    ImpressionDirecte resultat;
    const QString journal = chemin_journal(ctx.g);
    QByteArray imprime;
    resultat.lecture = sous_verrou(journal, [&] {
        auto octets = lit_octets(journal, taille_max_journal);
        if (!octets)
            return fichier_existe(journal) ? ErreurFichier::TropGrand : ErreurFichier::Absent;
        imprime = std::move(*octets);
        return ErreurFichier::Aucune;
    });
    if (resultat.lecture != ErreurFichier::Aucune)
        return resultat;

    // The lock is not held while the teacher is in the print dialog: other computers go on
    // adding entries meanwhile.
    resultat.issue = ctx.imprimante.imprime(document_journal(
        imprime, ctx.libelle(800) + u" \u2014 "_s + ctx.libelle(40), ctx.libelle(964)));
    if (resultat.issue != IssueImpression::Imprime || !puis_supprime)
        return resultat;

    resultat.suppression = sous_verrou(journal, [&] {
        if (!fichier_existe(journal))
            return ErreurFichier::Aucune;
        const auto actuel = lit_octets(journal, taille_max_journal);
        if (!actuel)
            return ErreurFichier::TropGrand;
        if (*actuel == imprime) {
            supprime_fichier(journal);
            return fichier_existe(journal) ? ErreurFichier::Ecriture : ErreurFichier::Aucune;
        }
        // Entries added while the dialog was up wait for the next printing, behind a fresh
        // prologue; a log changed in any other way is not the one printed, and stays.
        if (!actuel->startsWith(imprime)) {
            resultat.change = true;
            return ErreurFichier::Ecriture;
        }
        const auto prologue = encode_lignes({prologue_rtf()});
        return ecrit_octets(journal, *prologue + actuel->mid(imprime.size()));
    });
    resultat.supprime = resultat.suppression == ErreurFichier::Aucune;
    return resultat;
}

ErreurFichier supprime_journal(const Globales& g)
{
    const QString chemin = chemin_journal(g);
    return sous_verrou(chemin, [&] {
        supprime_fichier(chemin);
        return fichier_existe(chemin) ? ErreurFichier::Ecriture : ErreurFichier::Aucune;
    });
}

} // namespace vek
