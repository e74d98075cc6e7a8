/*
 * Loads numbered text tables and looks texts up by number. Each table line becomes a normalized
 * "nnn text" entry. Entries go in sorted order, without regard to case, into either the main list
 * or the fallback list. libelle searches the main list, and the fallback only when the number is
 * absent there.
 */
#include "foundation/table_libelles.h"

#include "foundation/cp1252.h"
#include "foundation/fichiers.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace vek {

int cherche_liste(const QStringList& liste, const QString& cle, int longueur)
{
    // A length of 0 compares the whole key; -1 compares up to 99 leading characters of each entry.
    qsizetype l = longueur != 0 ? longueur : cle.size();
    if (l == -1)
        l = 99;
    // Both bounds are exclusive: the candidates are the indexes strictly between bas and haut.
    qsizetype bas = -1;
    qsizetype haut = liste.size();
    if (haut == 0)
        return -1;
    for (;;) {
        const qsizetype milieu = (bas + haut) / 2; // both >= -1, so this is the floor
        const int c = cle.compare(QStringView(liste[milieu]).left(l), Qt::CaseInsensitive);
        if (c == 0)
            return int(milieu);
        if (c < 0)
            haut = milieu;
        else
            bas = milieu;
        // No index is left between the bounds. Example: for the list "001 a", "003 b" and the key
        // "002", milieu 0 moves bas to 0, milieu 1 moves haut to 1, and the search returns -1.
        if (haut - 1 == bas)
            return -1;
    }
}

QString remplace(QString texte, const QString& cherche, const QString& par)
{
    if (cherche.isEmpty())
        return texte;
    // Each search starts again at the beginning, as the callers expect.
    for (qsizetype i = texte.indexOf(cherche); i >= 0; i = texte.indexOf(cherche))
        texte.replace(i, cherche.size(), par);
    return texte;
}

int numero_de_ligne(QStringView ligne)
{
    const QStringView tete = ligne.left(3);
    int valeur = 0;
    int signe = 1;
    bool chiffres = false;
    for (QChar c : tete) {
        if (c == u' ')
            continue;
        // Only a sign before any digit counts: "-12" gives -12, " 7x" gives 7, and "1-2" gives 1.
        if (!chiffres && signe == 1 && (c == u'-' || c == u'+')) {
            signe = c == u'-' ? -1 : 1;
            chiffres = true; // a sign can only start the number
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        chiffres = true;
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return signe * valeur;
}

namespace {

// "nnn text" for a table line, or nothing when the line is not an entry.
std::optional<QString> entree_de_ligne(const QString& ligne)
{
    const int n = numero_de_ligne(ligne);
    if (n <= 0)
        return std::nullopt;
    QStringView texte = QStringView(ligne).mid(3);
    while (texte.startsWith(u' '))
        texte = texte.mid(1);
    // The number is padded to three digits, so "  7 Oui" and "007  Oui" both give "007 Oui", and
    // text order matches number order.
    return u"%1 "_s.arg(n, 3, 10, QChar(u'0')) + texte.toString();
}

void insere(QStringList& entrees, const QString& entree)
{
    // Entries with the same number sort by their text, and a lookup returns whichever one the
    // halving search meets.
    const auto place = std::upper_bound(
        entrees.begin(), entrees.end(), entree,
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    entrees.insert(place, entree);
}

void charge(QStringList& entrees, const QString& chemin)
{
    const auto octets = lit_octets(chemin);
    if (!octets)
        return;
    for (const QString& ligne : cp1252::decode_lignes_auto(*octets))
        if (const auto e = entree_de_ligne(ligne))
            insere(entrees, *e);
}

std::optional<QString> texte(const QStringList& entrees, int numero)
{
    const QString cle = u"%1"_s.arg(numero, 3, 10, QChar(u'0'));
    const int i = cherche_liste(entrees, cle, 3);
    if (i < 0)
        return std::nullopt;
    // Skips the three digits and the space.
    return entrees[i].mid(4);
}

} // namespace

void TableLibelles::charge_libelles(const QString& chemin)
{
    charge(m_entrees, chemin);
}

void TableLibelles::charge_secours(const QString& chemin)
{
    charge(m_secours, chemin);
}

void TableLibelles::ajoute_ligne(const QString& ligne)
{
    if (const auto e = entree_de_ligne(ligne))
        insere(m_entrees, *e);
}

QString TableLibelles::libelle(int numero) const
{
    // An entry with an empty text is a text too: only a missing number falls back.
    auto t = texte(m_entrees, numero);
    if (!t)
        t = texte(m_secours, numero);
    return t ? remplace(*t, u"/"_s, u"\r\n"_s) : QString();
}

} // namespace vek
