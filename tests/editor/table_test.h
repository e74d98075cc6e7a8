#pragma once

#include "editor/pages_editeur.h"

#include <QStringList>

namespace vek::test {

// Page p holds "p.r|x" in rows 1..rangs of each page given.
inline void remplit(PagesEditeur& t, std::initializer_list<int> pages, int rangs = 2)
{
    for (int p : pages)
        for (int r = 1; r <= rangs; ++r)
            t.ligne(r, p) = QStringLiteral("%1.%2|x").arg(p).arg(r);
}

// The non-empty cells of one page (row 0 included), as "row=text".
inline QString page(const PagesEditeur& t, int p)
{
    QStringList vus;
    for (int r = 0; r <= PagesEditeur::rangs; ++r)
        if (const QString& c = t.ligne(r, p); !c.isEmpty())
            vus.append(QStringLiteral("%1=%2").arg(r).arg(c));
    return vus.join(u' ');
}

// For each page 1..12, the left text of its first row, "-" when empty.
inline QString premieres(const PagesEditeur& t)
{
    QStringList vus;
    for (int p = 1; p <= PagesEditeur::page_presse_papiers; ++p) {
        const QString& c = t.ligne(1, p);
        vus.append(c.isEmpty() ? QStringLiteral("-") : c.section(u'|', 0, 0));
    }
    return vus.join(u' ');
}

} // namespace vek::test
