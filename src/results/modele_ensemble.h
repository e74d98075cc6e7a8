#pragma once

#include "results/vue_classe.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

namespace vek {

class TableLibelles;

// The class overview as the grid shows it: a row per pupil and a column per exercise, then
// two columns of each pupil's totals and two rows of each exercise's totals. Each cell is
// coloured by how its last try went and carries a symbol of its own, so that colour is
// never the only sign; a screen reader hears the pupil, the exercise and the counts.
class ModeleEnsemble final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeleEnsemble)
public:
    static constexpr int role_issue = Qt::UserRole + 1; // the cell's Issue, as an int

    ModeleEnsemble(const VueClasse& vue, const TableLibelles& textes, QChar decimale,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The font of the cells and headings; totals are set in bold, a free cell's row in
    // italics.
    void set_police(const QFont& police) { m_police = police; }

    // Whether the cell is a pupil's try at an exercise (not a total).
    bool est_case(const QModelIndex& index) const;

    // The colour and the symbol of each kind of cell: blue, yellow, orange, white, which
    // people who do not see red and green apart still tell apart; black text reaches a
    // contrast of 4.5:1 on each.
    static QColor couleur(Issue issue);
    static QString symbole(Issue issue);
    static QColor couleur_total();

private:
    QString texte_case(int eleve, int exercice) const;
    QString texte_total(int rang, int colonne) const;
    QString nom_rang(int rang) const;
    QString nom_colonne(int colonne) const;

    const VueClasse& m_vue;
    const TableLibelles& m_textes;
    QChar m_decimale;
    QFont m_police;
    int m_eleves;
    int m_exercices;
};

} // namespace vek
