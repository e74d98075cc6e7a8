#pragma once

#include "impression/document_imprime.h"
#include "results/csv.h"
#include "results/vue_classe.h"

#include <QList>
#include <QString>
#include <QStringList>

// The class overview as plain tables of texts, in the words of the text table: what the
// screen shows, what the CSV exports hold and what a printer renders.
namespace vek {

class TableLibelles;

struct TableauVue {
    QString titre; // "Vue de la classe : CM1"
    QStringList entetes;
    QList<QStringList> rangs;
};

// A pupil's name, or for results left in a free cell "Case libre 8".
QString nom_vue(const EleveVue& e, const TableLibelles& textes);
// The text of a kind of cell (texts 703 to 706).
QString texte_issue(Issue issue, const TableLibelles& textes);
// The symbol of a kind of cell, which says it without its colour: ✔ ⚠ ◐ ○.
QString symbole_issue(Issue issue);
// A cell as the grid shows it: the symbol, links found out of the items and the tries
// ("✔ 12/12  ×2"), then after `entre` the last try's wrong links, help views and seconds
// (text 734); the symbol alone for a cell never tried.
QString case_abregee(const VueClasse& vue, int eleve, int exercice, const TableLibelles& textes,
                     const QString& entre);
// Text 707: the kind of a try, the number of tries and the last one's counts.
QString resume_essai(const QString& issue, int essais, const Comptes& n,
                     const TableLibelles& textes);
// A cell in words: its kind, then the tries and the last one's counts (text 707); "never
// tried" alone for a cell without tries.
QString resume_case(const VueClasse& vue, int eleve, int exercice, const TableLibelles& textes);
// The heading of a column: its title, or a dash for a title left empty.
QString titre_vue(const ExerciceVue& e);

// How the overview's cells are written: in words (CSV files), or as the grid shows them
// (paper).
enum class Cellules { EnMots, Abregees };

// The overview: a row per pupil (name, a cell per exercise, exercises done and tried), then
// the class's rows (wrong links per try, pupils who did each exercise). Numbers are written
// with the language's decimal mark.
TableauVue tableau_vue(const VueClasse& vue, const TableLibelles& textes, const QString& nom_classe,
                       QChar decimale, Cellules cellules = Cellules::EnMots);

// The overview on paper, landscape: its title, the legend, then the grid cut into tables of
// at most `par_table` exercises side by side, each with the pupils' names again; the pupils'
// totals close the last one. Pages are numbered with text 964.
inline constexpr int exercices_par_table = 8;
DocumentImprime document_vue(const TableauVue& tableau, const TableLibelles& textes,
                             int par_table = exercices_par_table);

// Every readable results line of the class, one row each: pupil, cell, date (ISO 8601),
// exercise and the five counts as numbers; pupils in the overview's order, lines in file
// order.
TableauVue tableau_lignes(const VueClasse& vue, const TableLibelles& textes,
                          const QString& nom_classe);

// What could not be read, for the teacher: the files that could not be read at all, then the
// files holding damaged lines and how many; "" when everything was read.
QString avertissements_vue(const VueClasse& vue, const TableLibelles& textes);

// The table as CSV records: the headers, then the rows (the title is not part of it).
QList<QStringList> rangs_csv(const TableauVue& t);
// Writes the table as a CSV file in the language's format, replacing the file whole.
ErreurFichier ecrit_tableau_csv(const TableauVue& t, const FormatCsv& format,
                                const QString& chemin);

} // namespace vek
