#pragma once

#include "exercise/plateau.h"

#include <QDialog>

#include <array>
#include <optional>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace vek {

struct Contexte;
class PointLien;
class SupportExo;

namespace ui {
class ApercuClavier;
class EtiquetteBouton;
class TitreOmbre;
} // namespace ui

// The exercise board, opened modal with the exercise file's full path in reponse. It reads
// the file, lets the pupil link the items page by page, and records the counts on leaving
// with its quit button.
class Exercice final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Exercice)
public:
    explicit Exercice(Contexte& ctx, QWidget* parent = nullptr);
    ~Exercice() override;

    const Plateau& plateau() const { return m_plateau; }
    // Why the exercise file could not be read (Aucune when it was): such a board is not
    // shown, and leaving it records nothing.
    ErreurFichier erreur_lecture() const { return m_plateau.exercice().erreur; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    // The desktop's close (Alt+F4) leaves as Esc does, question included.
    void closeEvent(QCloseEvent* e) override;

private:
    // An item or its point: which column, which row.
    struct Item {
        bool gauche;
        int rang;
    };

    void construit();
    void charge();
    void prepare_page();
    void clic_gauche(int rang);
    void clic_droit(int rang);
    void clic(Item item);
    void presse(Item item);
    void lache(const QPoint& global);
    std::optional<Item> item_sous(const QPoint& global) const;
    std::optional<Item> item_du_focus() const;
    QWidget* texte(Item item) const;
    bool en_jeu(Item item) const;
    void focus_item(Item item);
    void focus_premier();
    bool deplace_focus(Item depuis, int touche);
    void nomme_points();
    void joue(Effet effet);
    void tic();
    void montre_aide();
    void quitte();
    // Links found or wrong links would be lost by leaving without a record.
    bool a_travaille() const;
    void echappe();
    QString texte_ou(int numero, const char16_t* secours) const;
    // The counts to note, for the message of a result that could not be kept.
    QString releve() const;
    bool touche(QKeyEvent* e);
    enum class Enregistrement { Fait, BilanPerdu, JournalPerdu };
    // erreur says why the failed step failed (another PC holding the file, or else).
    Enregistrement enregistre(const QString& ligne, ErreurFichier& erreur);
    void actualise();

    Contexte& m_ctx;
    Plateau m_plateau;
    QString m_date;
    std::array<QString, 4> m_sons; // juste, deja, choix, faux: texts 405 to 408

    ui::TitreOmbre* m_titre = nullptr;
    SupportExo* m_exo = nullptr;
    QWidget* m_score = nullptr;
    std::array<QLabel*, 8> m_bil{};
    std::array<ui::EtiquetteBouton*, Plateau::rangs> m_gauche{};
    std::array<ui::EtiquetteBouton*, Plateau::rangs> m_droit{};
    std::array<PointLien*, Plateau::rangs> m_pointg{};
    std::array<PointLien*, Plateau::rangs> m_pointd{};
    QLabel* m_consigne = nullptr;
    QPushButton* m_aide = nullptr;
    QPushButton* m_suite = nullptr;
    QPushButton* m_quitter = nullptr;
    QTimer* m_chrono = nullptr;
    ui::ApercuClavier* m_clavier = nullptr;
    // The item pressed with the mouse and still held: releasing over the other column
    // makes the link.
    std::optional<Item> m_glisse;
};

} // namespace vek
