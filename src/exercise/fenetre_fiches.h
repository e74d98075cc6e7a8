#pragma once

#include "exercise/fiche.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vek {

struct Contexte;

// What to print of the chosen exercises: the pupil's worksheets, the answer keys, the help
// at the foot, and the shuffle number both share (a new one drawn, or one typed to print
// again the key of sheets printed earlier).
class FenetreFiches final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FenetreFiches)
public:
    FenetreFiches(Contexte& ctx, quint32 melange, bool avec_aide, QWidget* parent = nullptr);

    bool fiche() const;
    bool corrige() const;
    bool aide() const;
    quint32 melange() const;

private:
    void coche_change();

    QCheckBox* m_fiche;
    QCheckBox* m_corrige;
    QCheckBox* m_aide;
    QLabel* m_etiqu_melange;
    QSpinBox* m_melange;
    QLabel* m_explic;
    QPushButton* m_ok;
    QPushButton* m_annuler;
};

// Prints worksheets and keys of the exercise files: asks what to print, then shows the
// print dialog for the sheets and for the keys, one after the other. A file that cannot be
// read is named and passed over.
void imprime_fiches(Contexte& ctx, const QStringList& chemins, QWidget* parent);

} // namespace vek
