#pragma once

#include "exercise/document_exercice.h"

#include <QStringList>

namespace vek::test {

// The non-empty cells, as "page.line=text", in page and line order.
inline QString resume(const PagesExercice& pages)
{
    QStringList cellules;
    for (int p = 0; p < pages_max; ++p)
        for (int l = 0; l < lignes_par_page; ++l)
            if (const QString& c = pages[std::size_t(p)][std::size_t(l)]; !c.isEmpty())
                cellules.append(QStringLiteral("%1.%2=%3").arg(p + 1).arg(l + 1).arg(c));
    return cellules.join(u' ');
}

} // namespace vek::test
