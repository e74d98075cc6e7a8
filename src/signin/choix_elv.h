#pragma once

#include <QWidget>

class QLabel;

namespace vek {

struct Contexte;

namespace ui {
class ApercuClavier;
class EtiquetteBouton;
class LigneConseil;
class TitreOmbre;
} // namespace ui

// The sign-in window: open for the whole run; closing it ends the program.
class ChoixElv final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChoixElv)
public:
    explicit ChoixElv(Contexte& ctx, QWidget* parent = nullptr);

    // The start-up of the whole system, before the window is first shown. False when the
    // program must end (the message has been shown).
    bool demarre(const QString& dossier_programme);
    // The welcome window, once the sign-in window is on screen.
    void accueille();

    QWidget* support_noms() const { return m_noms; }
    ui::TitreOmbre* support_titre() const { return m_titre; }

private:
    void quitte();
    void a_propos();
    bool touche(QKeyEvent* e);

    Contexte& m_ctx;
    ui::TitreOmbre* m_titre;
    QWidget* m_noms;
    ui::EtiquetteBouton* m_quitter;
    QLabel* m_conseil;
    ui::LigneConseil* m_conseils;
    ui::ApercuClavier* m_clavier;
};

} // namespace vek
