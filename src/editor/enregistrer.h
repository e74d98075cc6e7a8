#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vek {

struct Contexte;

namespace ui {
class ApercuClavier;
}

// Asks for the name to save an exercise under, in the exercise folder. On entry reponse is
// the current file; on leaving it is the chosen full path, or "" for Cancel.
class Enregistrer final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Enregistrer)
public:
    explicit Enregistrer(Contexte& ctx, QWidget* parent = nullptr);

    void reject() override;
    void valide();

private:
    bool touche(QKeyEvent* e);

    Contexte& m_ctx;
    QString m_dossier;
    QLabel* m_etiqu_nom;
    QLineEdit* m_nom;
    QListWidget* m_fichiers;
    QPushButton* m_annuler;
    QPushButton* m_ok;
    ui::ApercuClavier* m_clavier;
};

} // namespace vek
