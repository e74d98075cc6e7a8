/*
 * Converts between the 12 left and right boxes of a page, the store's array and the file's pages.
 * Rows enter the store through entree_rangee, which keeps a bar of a left item as barre_gauche.
 * cote_a_cote undoes this for display, and entree_fichier turns it back into "|" for writing.
 * Store rows and pages count from 1 and PagesExercice indexes from 0, hence the shifts by one.
 */
#include "editor/pages_editeur.h"

#include "foundation/aides.h"

namespace vek {

void PagesEditeur::range(int p, const Colonne& gauches, const Colonne& droites)
{
    // Box index i is row i + 1.
    for (int i = 0; i < rangs; ++i)
        ligne(i + 1, p) = entree_rangee(gauches[std::size_t(i)], droites[std::size_t(i)]);
}

void PagesEditeur::vide()
{
    // Stopping at page_debord leaves page 12, the page clipboard, untouched.
    for (int p = 1; p <= page_debord; ++p)
        for (int r = 1; r <= rangs; ++r)
            ligne(r, p).clear();
}

void PagesEditeur::charge(const PagesExercice& lues)
{
    for (int p = 1; p <= pages; ++p)
        for (int r = 1; r <= rangs; ++r)
            ligne(r, p) = lues[std::size_t(p - 1)][std::size_t(r - 1)];
}

PagesExercice PagesEditeur::brutes() const
{
    PagesExercice e;
    for (int p = 1; p <= pages; ++p)
        for (int r = 1; r <= rangs; ++r)
            e[std::size_t(p - 1)][std::size_t(r - 1)] = ligne(r, p);
    return e;
}

PagesExercice PagesEditeur::exercice() const
{
    PagesExercice e = brutes();
    for (auto& page : e)
        for (QString& entree : page)
            entree = entree_fichier(std::move(entree));
    return e;
}

PagesEditeur PagesEditeur::avec_page_affichee(int p, const Colonne& gauches, const Colonne& droites,
                                              bool& incomplete) const
{
    // Only the copy changes; the store itself stays as it was.
    PagesEditeur copie = *this;
    incomplete = false;
    for (int i = 0; i < rangs; ++i) {
        const QString& g = gauches[std::size_t(i)];
        const QString& d = droites[std::size_t(i)];
        QString& entree = copie.ligne(i + 1, p);
        // A row whose boxes still equal the split of its stored entry is skipped, so an entry read
        // from a file with spaces or a bar in its right item keeps its exact text.
        if (cote_a_cote(entree) == std::pair{g, d})
            continue;
        entree = entree_rangee(g, d);
        // An empty result while one side holds text means the other side was blank and the row is
        // lost.
        if (entree.isEmpty() && (!est_blanc(g) || !est_blanc(d)))
            incomplete = true;
    }
    return copie;
}

bool PagesEditeur::premiere_rangee_remplie() const
{
    return !est_blanc(ligne(1, 1));
}

bool PagesEditeur::contient_paire() const
{
    for (int p = 1; p <= pages; ++p)
        for (int r = 1; r <= rangs; ++r)
            if (ligne(r, p).contains(u'|'))
                return true;
    return false;
}

std::optional<std::pair<int, int>> PagesEditeur::barre_a_gauche() const
{
    for (int p = 1; p <= pages; ++p)
        for (int r = 1; r <= rangs; ++r)
            if (ligne(r, p).contains(barre_gauche))
                return std::pair{p, r};
    return std::nullopt;
}

QString PagesEditeur::entree_rangee(const QString& gauche, const QString& droite)
{
    if (est_blanc(gauche) || est_blanc(droite))
        return {};
    QString g = gauche;
    g.replace(u'|', barre_gauche);
    // The right text is trimmed before joining and the whole is trimmed after: " X " and " Y "
    // give "X |Y".
    return sans_espaces(g + u'|' + sans_espaces(droite));
}

std::pair<QString, QString> PagesEditeur::cote_a_cote(const QString& entree)
{
    // Bars of the left item are held as barre_gauche, so the first real bar here is the bar of the
    // pair.
    const qsizetype barre = entree.indexOf(u'|');
    if (barre < 0)
        return {};
    QString g = entree.left(barre);
    g.replace(barre_gauche, u'|');
    return {g, entree.mid(barre + 1)};
}

QString PagesEditeur::entree_fichier(QString entree)
{
    return entree.replace(barre_gauche, u'|');
}

} // namespace vek
