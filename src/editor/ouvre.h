#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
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

// Picks an exercise file to open or to import. demande_fichier asks "1" for Open, anything
// else for Import; on OK it holds "1" (convert from the OEM code page) or "0", then the chosen
// name; on Cancel, Escape or the title bar's close it is "". The folder chosen becomes the
// current folder.
class Ouvre final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ouvre)
public:
    explicit Ouvre(Contexte& ctx, QWidget* parent = nullptr);

    void reject() override;
    void valide();
    // Shows that folder and makes it current; false when it cannot be entered.
    bool change_dossier(const QString& dossier);

private:
    void remplit_dossiers();
    void remplit_fichiers();
    bool touche(QKeyEvent* e);

    Contexte& m_ctx;
    QLineEdit* m_filtre;
    QListWidget* m_fichiers;
    QLabel* m_chemin;
    QListWidget* m_dossiers;
    QComboBox* m_lecteurs;
    QCheckBox* m_convertir;
    QPushButton* m_abandonner;
    QPushButton* m_ok;
    ui::ApercuClavier* m_clavier;
};

} // namespace vek
