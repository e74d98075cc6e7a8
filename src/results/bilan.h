#pragma once

#include "results/resultats.h"

#include <QDialog>

#include <array>

class QKeyEvent;
class QLabel;
class QListWidget;

namespace vek {

struct Contexte;

namespace ui {
class ApercuClavier;
class EtiquetteBouton;
class LigneConseil;
class TitreOmbre;
} // namespace ui

// The results screen of the signed-in pupil (nom_eleve, fichier_bilan): sorts the lines,
// adds chosen ones to the print log, erases chosen ones behind the teacher password.
class Bilan final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Bilan)
public:
    explicit Bilan(Contexte& ctx, QWidget* parent = nullptr);

    QWidget* support_bilan() const { return m_support; }
    ui::TitreOmbre* support_titre() const { return m_titre; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void charger_bilan();
    void trier(int colonne);
    void imprimer();
    void effacer();
    void quitte();
    bool touche(QKeyEvent* e);

    void affiche_lignes();
    void aligne_colonnes();
    QList<int> rangs_choisis() const;
    void signale(int numero, const QString& chemin);
    QString chemin_resultats() const;

    Contexte& m_ctx;
    Resultats m_resultats;
    ui::TitreOmbre* m_titre;
    QWidget* m_support;
    QLabel* m_nom;
    ui::EtiquetteBouton* m_quitter;
    std::array<ui::EtiquetteBouton*, 7> m_trier{};
    QLabel* m_libelle;
    QListWidget* m_liste;
    ui::EtiquetteBouton* m_imprimer;
    ui::EtiquetteBouton* m_effacer;
    QLabel* m_conseil;
    ui::LigneConseil* m_conseils;
    ui::ApercuClavier* m_clavier;
};

} // namespace vek
