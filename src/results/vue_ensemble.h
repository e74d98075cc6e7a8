#pragma once

#include "results/tableau_vue.h"
#include "results/vue_classe.h"

#include <QDialog>

#include <array>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace vek {

struct Contexte;
class ModeleEnsemble;

namespace ui {
class EtiquetteBouton;
class LigneConseil;
class TitreOmbre;
} // namespace ui

// The class overview (vue_classe): every pupil of the current class against every
// exercise, read from the results files when the screen opens. A cell chosen by a click or
// the arrows shows its lines below; the table and all the class's lines can be exported
// as CSV files for a spreadsheet. It writes nothing in the class's files.
class VueEnsemble final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VueEnsemble)
public:
    explicit VueEnsemble(Contexte& ctx, QWidget* parent = nullptr);

    const VueClasse& vue() const { return m_vue; }
    // What could not be read, for the one who opens the screen; "" when all was read.
    QString avertissements() const;
    // The overview as the print dialog gets it.
    DocumentImprime contenu_imprimable() const;

    QWidget* support_vue() const { return m_support; }
    ui::TitreOmbre* support_titre() const { return m_titre; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montre_case(const QModelIndex& index);
    void va_aux_lignes(const QModelIndex& index);
    void exporte(bool lignes);
    void imprime();
    QString chemin_propose(int texte) const;
    bool touche(QKeyEvent* e);

    Contexte& m_ctx;
    VueClasse m_vue;
    ModeleEnsemble* m_modele;
    ui::TitreOmbre* m_titre;
    QWidget* m_support;
    QLabel* m_classe;
    ui::EtiquetteBouton* m_quitter;
    QTableView* m_grille;
    std::array<QLabel*, nombre_issues> m_legende{};
    QLabel* m_abreviations;
    QLabel* m_titre_lignes;
    QLabel* m_libelle;
    QListWidget* m_lignes;
    QPushButton* m_exporter;
    QPushButton* m_exporter_lignes;
    QPushButton* m_imprimer;
    QLabel* m_conseil;
    ui::LigneConseil* m_conseils;
};

} // namespace vek
