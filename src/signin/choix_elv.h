#pragma once

#include "signin/grille_noms.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace vek {

struct Contexte;
class Trait;

namespace ui {
class ApercuClavier;
class EtiquetteBouton;
class LigneConseil;
class TitreOmbre;
} // namespace ui

// The sign-in window: open for the whole run; closing it ends the program. A pupil picks
// a class and their name, then an exercise or their results; behind the class password the
// teacher changes class, creates one, deletes pupils and shows or clears their codes.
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
    const GrilleNoms& grille() const { return m_grille; }

    // The operations of the window; all act on the current class and the current cell.
    void charge_classe(int n);
    void remplit_classes();
    bool cree_classe();
    void etat_fleches();
    void selectionne_eleve(int i);
    void deselectionne();
    void termine_action();
    void valide_saisie();
    void montre_code();
    void efface_code();
    void supprime_eleve();
    void lance_exercice();
    void ouvre_resultats();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void choisit_classe(int n);
    void classe_precedente();
    void classe_suivante();
    void reglages_classe();
    void choisit_exercice();
    void presse_case(int i, Qt::MouseButton bouton);
    void double_clic_case(int i);
    void ouvre_saisie(int i);
    void ferme_saisie();
    void deplace_saisie(Direction d);
    bool saisie_ouverte() const;
    // Writes record i of the current roster; a failure is shown and changes nothing. A
    // record changed on another PC since the grid was read is not written: the grid shows
    // the roster as it is now.
    bool ecrit(int i, const QString& nom, const QString& code);
    void relit_grille();
    void peint_case(int i);
    void peint_grille();
    int conseil_case(int i) const;
    void quitte();
    void a_propos();
    bool touche(QKeyEvent* e);
    // Yes to the quit question, then the print-log dialog when the log exists.
    bool fin_confirmee();
    bool m_fin_acceptee = false; // the quit question was answered Yes

    Contexte& m_ctx;
    ui::TitreOmbre* m_titre;
    QWidget* m_noms;
    ui::EtiquetteBouton* m_precedente;
    ui::EtiquetteBouton* m_suivante;
    std::array<Trait*, 4> m_croix{};
    QComboBox* m_classes;
    ui::EtiquetteBouton* m_etiqu_classe;
    ui::EtiquetteBouton* m_quitter;
    std::array<ui::EtiquetteBouton*, eleves_par_classe> m_cases{};
    QLineEdit* m_saisie;
    QLabel* m_conseil;
    ui::LigneConseil* m_conseils;
    ui::ApercuClavier* m_clavier;

    GrilleNoms m_grille;
    QStringList m_listes;     // the rosters of the class folder, in name order
    QString m_liste_courante; // the roster the cells were read from; "" when none
    QByteArray m_fiches;      // its records as this screen read or wrote them
    int m_relectures = 0;     // how often a refused write made the grid read again
    int m_case_saisie = -1;   // the cell under the name entry
};

} // namespace vek
