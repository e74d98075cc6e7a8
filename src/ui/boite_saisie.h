#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vek {

class Ecran;
class TableLibelles;

// The small modal box that asks for a teacher password or a pupil's code.
class BoiteSaisie final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoiteSaisie)
public:
    BoiteSaisie(const TableLibelles& textes, const Ecran& ecran, QWidget* parent = nullptr);

    // Shows the box modal; the typed text without surrounding spaces, or "" for Cancel.
    QString demande(const QString& question, int longueur_max, bool masque);

private:
    QLabel* m_comment;
    QLineEdit* m_texte;
    QPushButton* m_annuler;
    QPushButton* m_ok;
};

} // namespace vek
