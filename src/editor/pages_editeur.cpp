#include "editor/pages_editeur.h"

#include "foundation/aides.h"

namespace vek {

void PagesEditeur::range(int p, const Colonne& gauches, const Colonne& droites)
{
    for (int i = 0; i < rangs; ++i)
        ligne(i + 1, p) = entree_rangee(gauches[std::size_t(i)], droites[std::size_t(i)]);
}

void PagesEditeur::vide()
{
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

PagesExercice PagesEditeur::exercice() const
{
    PagesExercice e;
    for (int p = 1; p <= pages; ++p)
        for (int r = 1; r <= rangs; ++r)
            e[std::size_t(p - 1)][std::size_t(r - 1)] = ligne(r, p);
    return e;
}

bool PagesEditeur::premiere_rangee_remplie() const
{
    return !est_blanc(ligne(1, 1));
}

QString PagesEditeur::entree_rangee(const QString& gauche, const QString& droite)
{
    if (est_blanc(gauche) || est_blanc(droite))
        return {};
    return sans_espaces(gauche + u'|' + sans_espaces(droite));
}

std::pair<QString, QString> PagesEditeur::cote_a_cote(const QString& entree)
{
    const qsizetype barre = entree.indexOf(u'|');
    if (barre < 0)
        return {};
    return {entree.left(barre), entree.mid(barre + 1)};
}

} // namespace vek
