#include "results/tri_bilan.h"

#include "foundation/cp1252.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace vek {
namespace {

int compare_octets(const QByteArray& a, const QByteArray& b)
{
    const qsizetype commun = std::min(a.size(), b.size());
    // memcmp compares unsigned bytes, so 0x80 and above come after the ASCII letters.
    const int c = commun > 0 ? std::memcmp(a.constData(), b.constData(), size_t(commun)) : 0;
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

QStringView cle_tri(const QString& ligne, int debut)
{
    const qsizetype depart = std::max(debut, 1) - 1;
    if (depart >= ligne.size())
        return {};
    return QStringView(ligne).sliced(depart);
}

QByteArray octets_cle(QStringView cle)
{
    QByteArray octets;
    octets.reserve(cle.size());
    // Lines come from files through the same code page, so every character has its byte.
    for (QChar c : cle)
        octets.append(char(cp1252::octet(c)));
    return octets;
}

int compare_cles(QStringView a, QStringView b)
{
    return compare_octets(octets_cle(a), octets_cle(b));
}

void trier_table(QStringList& table_tri, qsizetype n, int debut)
{
    n = std::clamp<qsizetype>(n, 0, table_tri.size());
    // Keys are made once and travel with their entries; index 0 stays unused, as entries
    // count from 1.
    std::vector<QByteArray> cles(size_t(n) + 1);
    for (qsizetype k = 1; k <= n; ++k)
        cles[size_t(k)] = octets_cle(cle_tri(table_tri[k - 1], debut));
    const auto cle = [&](qsizetype k) -> const QByteArray& { return cles[size_t(k)]; };
    const auto echange = [&](qsizetype a, qsizetype b) {
        table_tri.swapItemsAt(a - 1, b - 1);
        std::swap(cles[size_t(a)], cles[size_t(b)]);
    };

    qsizetype i = n;
    qsizetype m = n / 2;
    qsizetype a = m;
    while (i > 1) {
        qsizetype j = 2 * a;
        bool fini = false;
        while (!fini && j <= i) {
            if (j < i && compare_octets(cle(j), cle(j + 1)) < 0)
                ++j;
            if (compare_octets(cle(a), cle(j)) >= 0) {
                fini = true;
            } else {
                echange(a, j);
                a = j;
                j = 2 * j;
            }
        }
        if (m == 1) {
            echange(1, i);
            --i;
            a = 1;
        } else {
            --m;
            a = m;
        }
    }
}

QStringList trier_liste(const QStringList& lignes, int debut)
{
    QStringList table_tri = lignes;
    trier_table(table_tri, table_tri.size(), debut);
    return table_tri;
}

} // namespace vek
