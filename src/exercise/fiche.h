#pragma once

#include "exercise/lecture_exercice.h"
#include "impression/document_imprime.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

// Paper worksheets of an exercise and their answer keys: each page as the board shows it,
// shuffled as the board shuffles it, by a numbered shuffle so that a key matches its sheet.
namespace vek {

class Hasard;
class Horloge;
class TableLibelles;

// One page as the board lays it: its items top to bottom in each column, and its pairs
// (index of a left item, index of a right item), each once.
struct PageFiche {
    int numero = 0; // the exercise's page, from 1
    QStringList gauches;
    QStringList droits;
    QList<QPair<int, int>> paires;
};

struct Fiche {
    QString titre;
    QString consigne;
    std::optional<QString> aide;
    int police = 0; // the font named by text 377 + police
    bool gras = false;
    quint32 melange = 0;
    QList<PageFiche> pages;
};

// The shuffle numbers a teacher types: the ones vek draws have four digits.
inline constexpr quint32 melange_max = 999'999;

// The pages of the exercise that the board shows, one after another, each prepared by the
// board's own page preparation from the generator of that number: the same number gives the
// same pages.
Fiche prepare_fiche(const ExerciceLu& exercice, quint32 melange);

// A new shuffle number, drawn through the random seam.
quint32 tire_melange(Hasard& hasard, const Horloge& horloge);

struct OptionsFiche {
    bool corrige = false; // the answer key: lines between the dots and the pairs listed
    bool aide = false;    // the help text at the foot of each sheet
};

// One sheet per page of each exercise: the title, a line for the pupil's name and the
// date, the instruction, then the items in two columns beside their dots. A sheet and its
// key take the same room, so they match line for line.
DocumentImprime document_fiches(const QList<Fiche>& fiches, const TableLibelles& textes,
                                OptionsFiche options);

} // namespace vek
