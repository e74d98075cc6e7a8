/*
 * Builds the RTF lines of the printed exercise lists and sends them either to vek's own printer or
 * to a temporary document that is then opened. document_reserve and document_selection both return
 * a list of lines that starts with prologue_rtf() and ends with a closing brace. bloc_exercice
 * gives one exercise per block, and each block opens with the "viewkind" control word.
 * document_liste joins the lines and passes that same word to blocs_rtf. imprime_document writes
 * the lines to chemin_sortie() and opens that file.
 */
#include "settings/listes_imprimees.h"

#include "foundation/aides.h"
#include "foundation/dossier_personnel.h"
#include "foundation/ouvertures.h"
#include "impression/lecture_rtf.h"
#include "results/journal.h"
#include "signin/exercices_classe.h"

using namespace Qt::StringLiterals;

namespace vek {
namespace {

QString tete_bloc(const QString& titre, const QString& fichier)
{
    // The title is cut to largeur_titre_imprime characters and given to cadre_gauche at that same
    // width, so the file name that follows starts at one column in every block.
    return u"\\viewkind4\\uc1\\pard\\b\\f0\\fs24 "_s +
           cadre_gauche(texte_rtf(titre.left(largeur_titre_imprime)), largeur_titre_imprime) +
           u"\\b0 "_s + texte_rtf(fichier);
}

QString italique(const QString& texte)
{
    return u"\\i "_s + texte + u"\\i0\\par"_s;
}

} // namespace

QStringList document_reserve(const QString& titre, const QStringList& entrees)
{
    // The heading is bold and is closed with \b0; after it come the indented (li852) paragraphs in
    // the second font at size 20 for the entries.
    QString tete = prologue_rtf() + u"\\viewkind4\\uc1\\pard\\b\\f0\\fs24 "_s + texte_rtf(titre) +
                   u"\\b0"_s + u"\\pard\\par\\li852\\f1\\fs20 "_s;
    QStringList lignes;
    for (const QString& entree : entrees) {
        // The first entry stands on the heading's line.
        const QString ligne = texte_rtf(entree) + u"\\par"_s;
        if (lignes.isEmpty())
            lignes.append(tete + ligne);
        else
            lignes.append(ligne);
    }
    // An empty pool still yields the heading, so the document always has its prologue and title
    // before the closing brace.
    if (lignes.isEmpty())
        lignes.append(tete);
    lignes.append(u"}"_s);
    return lignes;
}

QStringList bloc_exercice(const QString& entree, const std::optional<QStringList>& lignes,
                          const QString& illisible)
{
    const QString fichier = fichier_de_ligne(entree);
    QStringList bloc;
    if (!lignes) {
        // Without the file, the title comes from the row's own first largeur_titre characters, and
        // the given illisible text is printed in italics in place of the items.
        bloc << tete_bloc(sans_espaces(entree.left(largeur_titre)), fichier)
             << u"\\pard\\par\\li852\\fs20 "_s << italique(texte_rtf(illisible));
    } else {
        bloc << tete_bloc(lignes->value(0), fichier) << u"\\pard\\par\\li852\\fs20 "_s;
        for (qsizetype i = 1; i < lignes->size(); ++i) {
            const QString ligne = texte_rtf(lignes->at(i));
            // Lines that do not start with '@' are item lines; "@A" and "@C" lines are shown in
            // italics without their two-letter prefix, and any other '@' line is dropped.
            if (!ligne.startsWith(u'@'))
                bloc << ligne + u"\\par"_s;
            else if (ligne.startsWith(u"@A"_s) || ligne.startsWith(u"@C"_s))
                bloc << italique(ligne.mid(2));
            // Font, bold and size directives are not for the reader.
        }
    }
    // Every block ends with a rule of tirets_regle em dashes (U+2014), whether or not its file
    // could be read.
    bloc << QString(tirets_regle, QChar(0x2014)) + u"\\par"_s;
    return bloc;
}

QStringList document_selection(const QString& dossier_exercices, const QStringList& entrees,
                               const QString& illisible)
{
    QStringList document{prologue_rtf()};
    for (const QString& entree : entrees) {
        // Each file is read from the folder by the file name taken from its row; a failed read
        // turns into nullopt, so that block prints the illisible text.
        const Lecture lecture =
            lit_lignes(dossier_exercices + separateur() + fichier_de_ligne(entree));
        document += bloc_exercice(
            entree, lecture.ok() ? std::optional(lecture.lignes) : std::nullopt, illisible);
    }
    document.append(u"}"_s);
    return document;
}

DocumentImprime document_liste(const QStringList& lignes_rtf, const QString& titre,
                               const QString& mot_page)
{
    DocumentImprime d;
    d.titre = titre;
    d.page = mot_page;
    d.blocs = blocs_rtf(lignes_rtf.join(u"\r\n"_s), u"viewkind");
    return d;
}

ErreurFichier imprime_document(const Contexte& ctx, const QStringList& lignes, Ouverture* ouverture)
{
    // This user's own folder of the temporary folder, as for the print log's copy.
    if (dossier_temporaire_personnel().isEmpty())
        return ErreurFichier::Ecriture;
    const QString cible = chemin_sortie();
    const ErreurFichier erreur = ecrit_lignes(cible, lignes);
    if (erreur == ErreurFichier::Aucune) {
        const Ouverture resultat = ouvre_document(ctx, cible);
        // When writing fails, *ouverture is left as the caller set it.
        if (ouverture)
            *ouverture = resultat;
    }
    return erreur;
}

} // namespace vek
