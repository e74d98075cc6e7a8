/*
 * Writes spreadsheet CSV: format_csv picks the separator and decimal mark from the language,
 * nombre_csv and champ_csv format values, and document_csv joins the rows into bytes for
 * ecrit_csv.
 */
#include "results/csv.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace vek {

FormatCsv format_csv(const QString& langue)
{
    // An empty language is read as French. A locale with a comma decimal mark gives ";" and ",",
    // so "en" gives "," and ".".
    const QLocale locale(langue.isEmpty() ? u"fr"_s : langue);
    if (locale.decimalPoint() == u","_s)
        return {u';', u','};
    return {u',', u'.'};
}

QString nombre_csv(double valeur, int decimales, QChar decimale)
{
    // Fixed digits first, then trailing zeros are trimmed: with 2 decimals, 2.5 gives "2.50" and
    // then "2.5", and 3 gives "3". Numbers without a point, such as "100", keep their zeros.
    QString s = QString::number(valeur, 'f', decimales);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    // With 2 decimals, -0.001 prints "-0.00", which trims to "-0"; that is written as "0".
    if (s == u"-0"_s)
        s = u"0"_s;
    return s.replace(u'.', decimale);
}

QString champ_csv(const QString& texte, QChar separateur)
{
    QString t = texte;
    if (!t.isEmpty()) {
        const QChar c = t.front();
        // The apostrophe goes in before the quoting check, so "=A1" becomes "'=A1".
        if (c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r')
            t.prepend(u'\'');
    }
    const bool guillemets =
        t.contains(separateur) || t.contains(u'"') || t.contains(u'\r') || t.contains(u'\n');
    if (!guillemets)
        return t;
    // For example, a"b becomes "a""b".
    t.replace(u"\""_s, u"\"\""_s);
    return u'"' + t + u'"';
}

QByteArray document_csv(const QList<QStringList>& rangs, QChar separateur)
{
    QString texte;
    for (const QStringList& rang : rangs) {
        for (qsizetype i = 0; i < rang.size(); ++i) {
            if (i > 0)
                texte += separateur;
            texte += champ_csv(rang[i], separateur);
        }
        // Every row, the last one too, ends with CR LF; an empty row is a bare CR LF.
        texte += u"\r\n"_s;
    }
    return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
}

ErreurFichier ecrit_csv(const QString& chemin, const QByteArray& octets)
{
    return ecrit_octets(chemin, octets);
}

} // namespace vek
