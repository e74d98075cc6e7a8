/*
 * Text helpers shared by the screens: fixed-width fields, space-only trimming and blank tests,
 * capitals limited to Windows-1252, French ordering, RTF escaping, the shifted form of the class
 * password and playing an allowed sound.
 */
#include "foundation/aides.h"

#include "foundation/cp1252.h"
#include "foundation/fichiers.h"
#include "foundation/seams.h"
#include "foundation/table_libelles.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vek {

QString cadre_gauche(const QString& texte, int n)
{
    // A negative width returns the text unchanged; 0 gives an empty string.
    if (n < 0)
        return texte;
    QString champ = texte.left(n);
    champ.resize(n, u' ');
    return champ;
}

QString cadre_droite(const QString& texte, int n)
{
    // Pads on the left, then keeps the last n: ("42", 4) gives "  42", ("12345", 4) gives "2345".
    return (QString(n, u' ') + texte).right(n);
}

QString retire_caractere(const QString& texte, QChar c)
{
    // Sized for the case where nothing is removed, then cut to what remove_copy wrote.
    QString resultat(texte.size(), Qt::Uninitialized);
    const QChar* fin = std::remove_copy(texte.cbegin(), texte.cend(), resultat.data(), c);
    resultat.truncate(fin - resultat.constData());
    return resultat;
}

QString majuscules(QStringView texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (QChar c : texte) {
        const QChar capitale = c.toUpper();
        resultat.append(capitale != c && cp1252::representable(capitale) ? capitale : c);
    }
    return resultat;
}

int compare_lecteur(const QString& a, const QString& b)
{
    // Built once, on the first call.
    static const QCollator collation = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collation.compare(a, b);
}

bool est_blanc(QStringView texte)
{
    for (QChar c : texte)
        if (c != u' ')
            return false;
    return true;
}

QString sans_espaces(const QString& texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}

QString texte_rtf(const QString& texte)
{
    return remplace(remplace(remplace(texte, u"{"_s, u"("_s), u"}"_s, u")"_s), u"\\"_s, u"|"_s);
}

QString brouille(const QString& texte, int sens)
{
    // Storing subtracts 14 from each byte and reading adds it back, wrapped to 0..255: "A" (65) is
    // stored as 51, "3".
    const int decalage = sens != 0 ? -decalage_brouille : decalage_brouille;
    QString resultat;
    resultat.reserve(texte.size());
    for (QChar c : texte) {
        if (!cp1252::representable(c)) {
            resultat.append(c); // left for the file writer to refuse
            continue;
        }
        // Wrapping keeps a hand-edited file's stray bytes from leaving the byte range.
        const int code = (cp1252::octet(c) + decalage + 256) % 256;
        resultat.append(cp1252::caractere(static_cast<unsigned char>(code)));
    }
    return resultat;
}

bool mot_de_passe_stockable(const QString& mot_de_passe)
{
    for (QChar c : mot_de_passe)
        if (!cp1252::representable(c) || cp1252::octet(c) < 32)
            return false;
    // Only ";" is stored as "-" (59 − 14 = 45), so it alone is refused here, besides characters
    // below 32 or outside Windows-1252.
    return brouille(mot_de_passe, 1) != u"-"_s;
}

void joue_son(Son& son, int option_son, const QString& fichier)
{
    // Plays only when option_son is exactly 1 and the file exists.
    if (option_son != 1 || !fichier_existe(fichier))
        return;
    son.joue(resoudre(fichier));
}

} // namespace vek
