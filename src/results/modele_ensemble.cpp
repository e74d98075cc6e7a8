/*
 * Feeds the class overview grid from a VueClasse. The rows are pupils then two total rows, and the
 * columns are exercises then two total columns. data and headerData first decide through est_case
 * whether an index is a pupil's cell or a total, then answer each role from the view or from the
 * label table. The view and the label table are held by reference, so they must outlive the model.
 * The pupil and exercise counts are taken once, at construction, so the view must not change size
 * while the model lives.
 */
#include "results/modele_ensemble.h"

#include "foundation/table_libelles.h"
#include "results/csv.h"
#include "results/tableau_vue.h"
#include "results/textes_vue.h"
#include "ui/controles.h"

using namespace Qt::StringLiterals;

namespace vek {

// The counts fixed here set the grid size: 3 pupils and 4 exercises give rowCount 5 and
// columnCount 6.
ModeleEnsemble::ModeleEnsemble(const VueClasse& vue, const TableLibelles& textes, QChar decimale,
                               QObject* parent)
    : QAbstractTableModel(parent)
    , m_vue(vue)
    , m_textes(textes)
    , m_decimale(decimale)
    , m_eleves(int(vue.eleves().size()))
    , m_exercices(int(vue.exercices().size()))
{
}

QColor ModeleEnsemble::couleur(Issue issue)
{
    switch (issue) {
    case Issue::SansFaute: return {0x56, 0xB4, 0xE9};  // sky blue
    case Issue::AvecFautes: return {0xF0, 0xE4, 0x42}; // yellow
    case Issue::Inacheve: return {0xE6, 0x9F, 0x00};   // orange
    case Issue::Jamais: return {0xFF, 0xFF, 0xFF};
    }
    // Reached only by a value outside the four Issue cases.
    return Qt::white;
}

QString ModeleEnsemble::symbole(Issue issue)
{
    return symbole_issue(issue);
}

QColor ModeleEnsemble::couleur_total()
{
    return {0xE0, 0xE0, 0xE0};
}

int ModeleEnsemble::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children, so any valid parent has no rows.
    return parent.isValid() ? 0 : m_eleves + 2;
}

int ModeleEnsemble::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_exercices + 2;
}

bool ModeleEnsemble::est_case(const QModelIndex& index) const
{
    // A total sits at a row of at least m_eleves or a column of at least m_exercices.
    return index.isValid() && index.row() < m_eleves && index.column() < m_exercices;
}

Qt::ItemFlags ModeleEnsemble::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString ModeleEnsemble::texte_case(int eleve, int exercice) const
{
    return case_abregee(m_vue, eleve, exercice, m_textes, u"\n"_s);
}

QString ModeleEnsemble::texte_total(int rang, int colonne) const
{
    // In a pupil's row, the first total column (index m_exercices) gives faits and the next gives
    // essayes: with 4 exercises, column 4 shows faits and column 5 shows essayes.
    if (rang < m_eleves) {
        const TotalEleve t = m_vue.total_eleve(rang);
        return QString::number(colonne == m_exercices ? t.faits : t.essayes);
    }
    // The corner where the total rows cross the total columns stays empty.
    if (colonne >= m_exercices)
        return {};
    const TotalExercice t = m_vue.total_exercice(colonne);
    // The first total row shows the mean wrong answers per try, with one decimal and the given
    // decimal mark, or an en dash when there is no mean; the second shows faits.
    if (rang == m_eleves) {
        const auto moyenne = t.faux_par_essai();
        return moyenne ? nombre_csv(*moyenne, 1, m_decimale) : u"\u2013"_s;
    }
    return QString::number(t.faits);
}

QString ModeleEnsemble::nom_rang(int rang) const
{
    if (rang < m_eleves)
        return nom_vue(m_vue.eleves()[rang], m_textes);
    // The same row order as texte_total: first the mean row, then the count row.
    return m_textes.libelle(rang == m_eleves ? textes_vue::faux_par_essai
                                             : textes_vue::eleves_faits);
}

QString ModeleEnsemble::nom_colonne(int colonne) const
{
    if (colonne < m_exercices)
        return titre_vue(m_vue.exercices()[colonne]);
    // The same column order as texte_total: faits, then essayes.
    return m_textes.libelle(colonne == m_exercices ? textes_vue::exercices_faits
                                                   : textes_vue::exercices_essayes);
}

QVariant ModeleEnsemble::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const int k = index.column();
    const bool cellule = est_case(index);
    switch (role) {
    // A cell's text is two lines, joined by "\n".
    case Qt::DisplayRole: return cellule ? texte_case(r, k) : texte_total(r, k);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
        // "Léa, Les animaux, Tout relié… : 2 essai(s)…"; a tip shows it as plain text.
        const QString valeur = cellule ? resume_case(m_vue, r, k, m_textes) : texte_total(r, k);
        const QString texte = nom_rang(r) + u", "_s + nom_colonne(k) + u", "_s + valeur;
        return role == Qt::ToolTipRole ? ui::bulle(texte) : texte;
    }
    case Qt::BackgroundRole: return cellule ? couleur(m_vue.case_vue(r, k).issue) : couleur_total();
    // Every background gets black text, which is what the contrast of the colours was chosen for.
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::FontRole: {
        QFont f = m_police;
        // Totals are bold and cells are not, on the font given to set_police.
        f.setBold(!cellule);
        return f;
    }
    // Only cells carry an Issue; totals return an empty QVariant.
    case role_issue: return cellule ? QVariant(int(m_vue.case_vue(r, k).issue)) : QVariant();
    default: return {};
    }
}

QVariant ModeleEnsemble::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool colonne = orientation == Qt::Horizontal;
    // Out-of-range sections get nothing, so nom_rang and nom_colonne never index past the pupil or
    // exercise lists.
    if (section < 0 || section >= (colonne ? columnCount() : rowCount()))
        return {};
    const QString nom = colonne ? nom_colonne(section) : nom_rang(section);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return nom;
    case Qt::ToolTipRole: return ui::bulle(nom);
    case Qt::FontRole: {
        // The results of a free cell are no pupil's: set apart in italics.
        QFont f = m_police;
        f.setItalic(!colonne && section < m_eleves && !m_vue.eleves()[section].inscrit());
        // Headings of total rows and total columns are bold.
        f.setBold(colonne ? section >= m_exercices : section >= m_eleves);
        return f;
    }
    default: return {};
    }
}

} // namespace vek
