#pragma once

#include "foundation/fichiers.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// CSV files for a spreadsheet: UTF-8 with a byte-order mark (so that a spreadsheet takes it
// as UTF-8 when opened straight away), CR LF after every record, fields quoted as RFC 4180
// wants. These files are vek's own exports, not files of the family.
namespace vek {

struct FormatCsv {
    QChar separateur = u';';
    QChar decimale = u',';
};

// The language's usage: where the decimal mark is a comma (French), fields are separated
// by ";"; where it is a point (English), by ",". "" is the French of the main tables.
FormatCsv format_csv(const QString& langue);

// A number as the language writes it, with at most `decimales` digits after the mark.
QString nombre_csv(double valeur, int decimales, QChar decimale);

// One field: quoted when it holds the separator, a double quote, CR or LF (its quotes
// doubled). A text that a spreadsheet would run as a formula ("=", "+", "-", "@", a tab or
// CR first) is kept as text by a leading apostrophe: a pupil types their own name.
QString champ_csv(const QString& texte, QChar separateur);

// The bytes of a whole file: the mark, then one record per row.
QByteArray document_csv(const QList<QStringList>& rangs, QChar separateur);

// Replaces the file whole (written aside first), creating it when absent.
ErreurFichier ecrit_csv(const QString& chemin, const QByteArray& octets);

} // namespace vek
