#pragma once

#include "editor/pages_editeur.h"
#include "foundation/empreinte.h"

#include <QDialog>
#include <QHash>

#include <array>

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace vek {

class ClaviersSpeciaux;
struct Contexte;

namespace ui {
class ApercuClavier;
} // namespace ui

// The exercise editor, opened modal with its mode in reponse: "" a new exercise, "1" and a
// full path to edit that file, "0" and a full path to look at it. While it is open, reponse
// is the file that Save writes; the caller reads nothing back.
class Editeur final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Editeur)
public:
    static constexpr int rangs = PagesEditeur::rangs;

    explicit Editeur(Contexte& ctx, QWidget* parent = nullptr);
    ~Editeur() override;

    // The document's pages and the page shown in the boxes (1..10).
    PagesEditeur& lignes_pages() { return m_pages; }
    const PagesEditeur& lignes_pages() const { return m_pages; }
    int page_editeur() const { return m_page; }

    // Stores the 24 boxes as the current page.
    void ranger_page();
    // Shows the current page of the store in the 24 boxes.
    void afficher_page();
    // Empty document, default fonts, empty boxes, page 1; the page clipboard stays.
    void vider_editeur();
    // Reads an exercise file into the editor; a file that cannot be read changes nothing.
    // With convertir the file is an old list in the OEM code page. With lue, what was read is
    // kept there: the save target's, which Save checks the file against.
    bool lire_fichier_editeur(const QString& chemin, bool convertir, Empreinte* lue = nullptr);

    // The Font menu's choices, applied to the 24 entry boxes only.
    void police_choisie(int i);
    void bascule_gras();
    void taille_choisie(int i);
    int police() const;
    int taille() const;
    bool gras() const;

    void page_suivante();
    void page_precedente();

    // The File menu.
    void ouverture_fichier();
    // False when the teacher kept the exercise shown.
    bool nouveau();
    void ouvrir();
    void importer();
    // True once the file is written.
    bool enregistrer();
    void enregistrer_sous();
    // Worksheets of the exercise, stored first when it can be changed here.
    void imprimer_fiche();
    void quitter();

    // Something typed since the exercise was last saved, opened or begun would be lost by
    // closing it: a change to the document, or a row typed on one side only.
    bool modifie() const;
    // Esc and the window's close: they ask first when work would be lost.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void construit();
    void construit_menus();
    void libeller_editeur();
    void charge();
    void police_saisies(const QString& nom);
    void applique_police();
    void legende(const QString& chemin_affiche);
    bool demande_abandon();
    // Nothing would be lost, or the teacher said to go on.
    bool abandon_accepte();
    // The document as the teacher now sees it, the page shown included, with a bar typed in a
    // left item told apart; incomplete tells of a row typed on one side only.
    DocumentExercice travail(bool& incomplete) const;
    // The document on screen is the one last saved, opened or begun.
    void retient();
    // Save onto a file of the exercise folder that stands in for one that could not be
    // written: replacing it is asked once, as Save as asks.
    bool remplacement_accepte(const QString& cible);
    // Writes the document over the save target. When another PC saved, deleted or created
    // that file since this editor read it (or chose its name), the teacher is asked first;
    // No writes nothing and gives Modifie.
    ErreurFichier ecrit_sans_ecraser(const QString& cible, const DocumentExercice& d);
    bool lecture_seule_refusee();
    QString texte_aide() const;
    DocumentExercice document() const;

    // The Edit menu, the special characters, the help panel and the keys: editeur_edition.cpp.
    void prepare_edition();
    void ouverture_edition();
    void couper_texte();
    void copier_texte();
    void coller_texte();
    void couper_page();
    void copier_page();
    void coller_page();
    void caractere_special(const QString& caractere);
    // The focused text box of the window, or nullptr: neither a menu nor a special-character
    // button takes the focus from the box being typed in.
    QWidget* boite_active() const;
    // The row (0..11) of an entry box, or -1.
    int rangee_de(const QWidget* boite) const;
    void montre_aide(bool coche);
    bool touche(QKeyEvent* e);
    // Keeps each box's selection while another box has the focus, as the Edit menu counts it.
    void suit_selection(QLineEdit* boite);

    Contexte& m_ctx;
    PagesEditeur m_pages;
    int m_page = 1;
    DocumentExercice m_reference;
    bool m_remplacement_a_demander = false;
    QHash<const QLineEdit*, qsizetype> m_selections;
    Empreinte m_lu; // the save target as this editor read or last wrote it; absent for New

    QMenuBar* m_menus = nullptr;
    QMenu* m_menu_fichier = nullptr;
    QMenu* m_menu_edition = nullptr;
    QMenu* m_menu_police = nullptr;
    QAction* m_nouveau = nullptr;
    QAction* m_ouvrir = nullptr;
    QAction* m_importer = nullptr;
    QAction* m_enregistrer = nullptr;
    QAction* m_enregistrer_sous = nullptr;
    QAction* m_imprimer_fiche = nullptr;
    QAction* m_quitter = nullptr;
    QAction* m_t1 = nullptr;
    QAction* m_t2 = nullptr;
    QAction* m_couper = nullptr;
    QAction* m_copier = nullptr;
    QAction* m_coller = nullptr;
    QAction* m_couper_page = nullptr;
    QAction* m_copier_page = nullptr;
    QAction* m_coller_page = nullptr;
    std::array<QAction*, 3> m_police{};
    QAction* m_gras = nullptr;
    std::array<QAction*, 3> m_taille{};
    QAction* m_allemand = nullptr;
    QAction* m_espagnol = nullptr;
    QAction* m_francais = nullptr;

    QWidget* m_support = nullptr;
    QPushButton* m_precedente = nullptr;
    QLabel* m_etiqu_page = nullptr;
    QPushButton* m_suivante = nullptr;
    QLabel* m_etiqu_titre = nullptr;
    QLineEdit* m_titre = nullptr;
    QLabel* m_etiqu_consigne = nullptr;
    QLineEdit* m_consigne = nullptr;
    QLabel* m_explic = nullptr;
    std::array<QLineEdit*, rangs> m_gauche{};
    std::array<QLabel*, rangs> m_fleche{};
    std::array<QLineEdit*, rangs> m_droite{};
    QWidget* m_support_aide = nullptr;
    QLabel* m_etiqu_aide = nullptr;
    QPlainTextEdit* m_aide = nullptr;
    QCheckBox* m_coche_aide = nullptr;
    ClaviersSpeciaux* m_claviers = nullptr;
    ui::ApercuClavier* m_clavier = nullptr;
};

} // namespace vek
