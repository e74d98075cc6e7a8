#pragma once

#include "exercise/ligne_bilan.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// One results line read back into its fields, at the places the results screen sorts them
// (tri_bilan.h): the date, the title and the five counts of one try at an exercise.
namespace vek {

inline constexpr int longueur_ligne_bilan = 80;

struct Essai {
    int rang = 0;  // position of the line in its file, from 0
    QString ligne; // the line as read
    QString jour;  // the date field as written, "yy-mm-dd"
    QDate date;    // that day; invalid when the field is not a date
    QString titre; // the title field without the spaces that pad it
    Comptes comptes;
};

// The day of a "yy-mm-dd" field. The line holds two digits of the year: the century is the
// one that puts the day at most ten years after annee_reference (the year of today), so that
// a 1998 line stays in 1998 and a 2009 line in 2009. Invalid when it is not a calendar day.
QDate jour_bilan(QStringView champ, int annee_reference);

// The line's fields when it is a whole results line: 80 characters, a "|" at each of the
// fixed places, a whole number in each count field. A line cut by a crash, one of another
// length or with a count that is not a number gives nothing: a try is never made up from
// what is left. A date that is not a calendar day still leaves the try (its date invalid).
std::optional<Essai> lit_essai(const QString& ligne, int annee_reference);

// Every item linked: the last page was finished.
bool tout_relie(const Comptes& c);

} // namespace vek
