#pragma once

#include "foundation/seams.h"
#include "settings/reglages_classe.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace vek {

struct Contexte;

namespace ui {
class ApercuClavier;
class EtiquetteBouton;
class LigneConseil;
} // namespace ui

// The teacher's screen for the current class: its name, password and pupils' codes, sound
// and printing, the exercises chosen for it among those of the exercise folder, and the
// exercise files themselves (new, edit, view, delete, print).
class Parametres final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Parametres)
public:
    explicit Parametres(Contexte& ctx, QWidget* parent = nullptr);

    // What opens the exercise editor, modal, on ctx.g.reponse ("" new, "1" & path to edit,
    // "0" & path to view); by default the editor itself. Tests put their own in its place.
    void set_editeur(std::function<void()> ouvre) { m_ouvre_editeur = std::move(ouvre); }

    // The operations of the screen.
    void lire_parametres();
    void lire_liste_classe();
    void remplir_source();
    void compter_listes();
    // The "x" button's save: the parameter file and the class exercise list, both or
    // neither. False, with the reason shown, when nothing was saved.
    bool ecrire_reglages();
    bool ecrire_liste_classe();

    // Something differs from the class files as read or last written by this screen.
    bool non_enregistre() const;
    // Esc and the window's close: changes are saved, dropped or kept open on a question.
    void reject() override;

private:
    void ajouter();
    void retirer();
    void deplace(QListWidget* depuis, QListWidget* vers);
    void modifie(QListWidgetItem* item);
    void consulte(QListWidgetItem* item);
    void nouveau();
    void effacer();
    void imprimer();
    void imprimer_selection();
    // Through vek's print dialog or the desktop's RTF program, as the teacher chooses.
    void imprime_liste(const QStringList& lignes_rtf);
    // Worksheets of the exercises selected in either list.
    void imprimer_fiches();
    void coche_mot_de_passe(bool coche);
    void enregistre_et_ferme();
    void relit_apres_editeur();
    // Another PC changed a class file since this screen read it: nothing was written; the
    // screen says so and shows what the files hold now. A file that did not change keeps
    // what the teacher typed over it.
    void refuse_modifie(const QString& chemin);
    bool touche(QKeyEvent* e);

    QString dossier() const;
    QString chemin_exercice(const QString& entree) const;
    QString chemin_parametres() const;
    QString chemin_liste() const;
    // What ecrire_parametres and ecrire_liste_classe would write now.
    QStringList contenu_parametres() const;
    QStringList contenu_liste() const;
    // False, once said with the two texts, when the name of one of these exercises' files
    // holds a character that the family's files cannot hold.
    bool noms_tenables(const QStringList& choisies, int texte, int conseil);
    // A message naming the file or folder that failed.
    void signale(int numero, const QString& chemin, Icone icone);

    Contexte& m_ctx;
    std::function<void()> m_ouvre_editeur;
    bool m_dossier_signale = false;
    // What the screen read of the class files and of the listed exercise files.
    LuReglages m_lu;
    QHash<QString, Empreinte> m_lu_exercices;
    // What the screen would write when it read or last wrote the class files: closing asks
    // when the screen differs from it.
    QStringList m_parametres_enregistres;
    QStringList m_liste_enregistree;

    ui::EtiquetteBouton* m_imprimer;
    ui::EtiquetteBouton* m_imprimer_selection;
    ui::EtiquetteBouton* m_fiches;
    ui::EtiquetteBouton* m_effacer;
    ui::EtiquetteBouton* m_nouveau;
    ui::EtiquetteBouton* m_ok;
    QListWidget* m_source;
    QListWidget* m_retenus;
    QLabel* m_etiqu_nom;
    QLineEdit* m_nom;
    QLabel* m_etiqu_source;
    QLabel* m_etiqu_retenus;
    ui::EtiquetteBouton* m_ajouter;
    ui::EtiquetteBouton* m_retirer;
    QCheckBox* m_coche_impression;
    QLabel* m_etiqu_impression;
    QLineEdit* m_mot_de_passe;
    QLabel* m_fleche_mot_de_passe;
    QCheckBox* m_coche_mot_de_passe;
    QLabel* m_etiqu_mot_de_passe;
    QCheckBox* m_coche_son;
    QLabel* m_etiqu_son;
    QCheckBox* m_coche_codes;
    QLabel* m_etiqu_codes;
    QLabel* m_conseil;
    ui::LigneConseil* m_conseils;
    ui::ApercuClavier* m_clavier;
};

} // namespace vek
