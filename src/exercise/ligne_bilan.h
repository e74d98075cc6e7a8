#pragma once

#include <QDate>
#include <QString>

// One line of a pupil's results file: 80 characters, fields at fixed places, so that the
// results screen and the other programs of the family can pick the columns out.
namespace vek {

// "yy-mm-dd": compared as text, lines sort by date within one century.
QString date_bilan(const QDate& jour);

struct Comptes {
    int items = 0;
    int liens = 0;
    int aides = 0;
    int faux = 0;
    int secondes = 0;
};

// A title keeps its first 45 characters, a count its last 4.
QString ligne_bilan(const QString& date, const QString& titre, const Comptes& comptes);

} // namespace vek
