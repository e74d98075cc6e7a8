#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace vek {

struct Contexte;

namespace ui {
class ApercuClavier;
class EtiquetteBouton;
class LigneConseil;
} // namespace ui

// The exercise picker: the pupil clicks one exercise row. Its choice, the row's file name
// or "" for Cancel, is in reponse when exec() returns.
class Ouvrir final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ouvrir)
public:
    explicit Ouvrir(Contexte& ctx, QWidget* parent = nullptr);

    // The rows on offer, already sorted.
    void remplit(const QStringList& lignes);

    // Cancel, Escape and the close box all come here.
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void choisit(QListWidgetItem* item);
    bool touche(QKeyEvent* e);

    Contexte& m_ctx;
    QListWidget* m_liste;
    ui::EtiquetteBouton* m_annuler;
    QLabel* m_conseil;
    ui::LigneConseil* m_conseils;
    ui::ApercuClavier* m_clavier;
    bool m_presse = false; // the list has had a press of its own
};

} // namespace vek
