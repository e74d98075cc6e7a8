#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// Sorting results lines on one column. The order is the one the family's other programs
// give: a heap sort on the text from the column to the end of the line, compared by the
// Windows-1252 byte of each character.
namespace vek {

inline constexpr int nombre_colonnes = 7;
// First character (from 1) and width of each field of a results line.
inline constexpr std::array<int, nombre_colonnes> debuts_colonnes = {1, 10, 56, 61, 66, 71, 76};
inline constexpr std::array<int, nombre_colonnes> largeurs_colonnes = {8, 45, 4, 4, 4, 4, 4};

// The sort key of a line: from character debut (from 1) to its end, empty when shorter.
QStringView cle_tri(const QString& ligne, int debut);

// The key's characters as their Windows-1252 bytes, which fix the order: capitals before
// small letters, accented letters after z, the typographic signs of 0x80..0x9F before them.
QByteArray octets_cle(QStringView cle);

// <0, 0, >0 as a is before, equal to, after b; a prefix comes first.
int compare_cles(QStringView a, QStringView b);

// The heap sort of entries 1 to n (table_tri[0] to table_tri[n - 1]) on the key from debut. Equal
// keys come out in the order its steps give (it is not stable), which a rebuild must keep.
void trier_table(QStringList& table_tri, qsizetype n, int debut);

// Every line sorted on the key from debut.
QStringList trier_liste(const QStringList& lignes, int debut);

} // namespace vek
