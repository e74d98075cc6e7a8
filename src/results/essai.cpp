#include "results/essai.h"

#include "results/tri_bilan.h"

namespace vek {
namespace {

// A count right-justified in its field: spaces, then at least one digit, nothing else.
std::optional<int> compte(QStringView champ)
{
    qsizetype i = 0;
    while (i < champ.size() && champ[i] == u' ')
        ++i;
    if (i == champ.size())
        return std::nullopt;
    int n = 0;
    for (; i < champ.size(); ++i) {
        const char16_t c = champ[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return n;
}

std::optional<int> deux_chiffres(QStringView s)
{
    if (s.size() != 2 || !s[0].isDigit() || !s[1].isDigit() || s[0].unicode() > 127 ||
        s[1].unicode() > 127)
        return std::nullopt;
    return (s[0].unicode() - u'0') * 10 + (s[1].unicode() - u'0');
}

QStringView champ(const QString& ligne, int k)
{
    return QStringView(ligne).sliced(debuts_colonnes[size_t(k)] - 1, largeurs_colonnes[size_t(k)]);
}

} // namespace

QDate jour_bilan(QStringView champ, int annee_reference)
{
    if (champ.size() != 8 || champ[2] != u'-' || champ[5] != u'-')
        return {};
    const auto aa = deux_chiffres(champ.sliced(0, 2));
    const auto mm = deux_chiffres(champ.sliced(3, 2));
    const auto jj = deux_chiffres(champ.sliced(6, 2));
    if (!aa || !mm || !jj)
        return {};
    // The latest year ending in these two digits that is not more than ten years ahead.
    int annee = annee_reference + 10;
    annee -= ((annee % 100) - *aa + 100) % 100;
    return QDate(annee, *mm, *jj); // invalid for a day that the calendar lacks
}

std::optional<Essai> lit_essai(const QString& ligne, int annee_reference)
{
    if (ligne.size() != longueur_ligne_bilan)
        return std::nullopt;
    // The separators stand after each field, and the last one ends the line.
    for (int k = 0; k < nombre_colonnes; ++k) {
        const int apres = debuts_colonnes[size_t(k)] - 1 + largeurs_colonnes[size_t(k)];
        if (ligne[apres] != u'|')
            return std::nullopt;
    }
    std::array<int, 5> n{};
    for (int k = 2; k < nombre_colonnes; ++k) {
        const auto c = compte(champ(ligne, k));
        if (!c)
            return std::nullopt;
        n[size_t(k - 2)] = *c;
    }
    Essai e;
    e.ligne = ligne;
    e.jour = champ(ligne, 0).toString();
    e.date = jour_bilan(e.jour, annee_reference);
    QStringView titre = champ(ligne, 1);
    while (!titre.isEmpty() && titre.back() == u' ')
        titre.chop(1);
    e.titre = titre.toString();
    e.comptes = {n[0], n[1], n[2], n[3], n[4]};
    return e;
}

bool tout_relie(const Comptes& c)
{
    return c.liens >= c.items;
}

} // namespace vek
