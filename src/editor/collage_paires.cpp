#include "editor/collage_paires.h"

#include "foundation/aides.h"
#include "foundation/cp1252.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// The separators a list may use, the spreadsheet's first.
constexpr QChar separateurs[] = {u'\t', u'|', u';'};

QStringList coupe_lignes(const QString& texte)
{
    static const QRegularExpression fin_ligne(u"\r\n|\r|\n"_s);
    QStringList lignes = texte.split(fin_ligne);
    // A spreadsheet ends its copy with a line break.
    while (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QChar separateur_de(const QStringList& lignes)
{
    for (QChar s : separateurs)
        for (const QString& l : lignes)
            if (l.contains(s))
                return s;
    return {};
}

} // namespace

TexteColle analyse_collage(const QString& presse_papiers, bool dans_une_ligne, bool une_seule_ligne)
{
    TexteColle colle;
    for (qsizetype i = 0; i < presse_papiers.size(); ++i) {
        if (cp1252::representable(presse_papiers[i]))
            continue;
        colle.genre = TexteColle::Refuse;
        // The character named in the message, whole even outside the basic plane.
        const bool paire = presse_papiers[i].isHighSurrogate() && i + 1 < presse_papiers.size();
        colle.refuse = presse_papiers.mid(i, paire ? 2 : 1);
        return colle;
    }
    const QStringList lignes = coupe_lignes(presse_papiers);
    const QChar sep = separateur_de(lignes);
    // One line is a sentence for the focused box, whatever punctuation it holds, unless a
    // spreadsheet's tab says it is two cells.
    const bool paires = !sep.isNull() && (sep == u'\t' || lignes.size() > 1);
    if (dans_une_ligne && paires) {
        colle.genre = TexteColle::Paires;
        for (const QString& ligne : lignes) {
            const qsizetype i = ligne.indexOf(sep);
            QString gauche = i < 0 ? ligne : ligne.left(i);
            QString droite = i < 0 ? QString() : ligne.mid(i + 1);
            if (sep == u'\t') {
                // Empty cells after the second column are nothing; a third column
                // is not a pair.
                while (droite.endsWith(u'\t'))
                    droite.chop(1);
                if (droite.contains(u'\t')) {
                    ++colle.incompletes;
                    continue;
                }
            }
            if (est_blanc(gauche) && est_blanc(droite))
                continue; // an empty row of the sheet
            if (est_blanc(gauche) || est_blanc(droite)) {
                ++colle.incompletes;
                continue;
            }
            colle.paires.append({std::move(gauche), std::move(droite)});
        }
        return colle;
    }
    colle.genre = TexteColle::Texte;
    if (une_seule_ligne) {
        // Line breaks in a title or an item would break the file: they become spaces.
        colle.texte = lignes.join(u' ');
        colle.texte.replace(u'\t', u' ');
    } else {
        colle.texte = presse_papiers;
    }
    return colle;
}

PlacementPaires place_paires(const QList<PaireCollee>& paires, int page, int rang,
                             PagesEditeur& lignes)
{
    PlacementPaires placement;
    qsizetype k = 0;
    for (int r = rang; r < PagesEditeur::rangs && k < paires.size(); ++r, ++k)
        placement.visibles.append({r, paires[k]});
    for (int p = page + 1; p <= PagesEditeur::pages && k < paires.size(); ++p) {
        ++placement.pages_remplies;
        for (int r = 1; r <= PagesEditeur::rangs && k < paires.size(); ++r, ++k)
            lignes.ligne(r, p) = PagesEditeur::entree_rangee(paires[k].gauche, paires[k].droite);
    }
    placement.laissees = int(paires.size() - k);
    return placement;
}

} // namespace vek
