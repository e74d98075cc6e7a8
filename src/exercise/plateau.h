#pragma once

#include "exercise/lecture_exercice.h"
#include "exercise/ligne_bilan.h"

#include <QLineF>
#include <QList>
#include <QStringList>

#include <array>

namespace vek {

class Hasard;
class Horloge;

// An order of 1..n: the generator is seeded from the time of day, then n times a drawn
// position moves to the front.
QList<int> melanger(int n, Hasard& hasard, const Horloge& horloge);

// Places on the board panel, in twips; rows lie 360 twips apart.
namespace geometrie {
inline constexpr double haut_rangs = 840;
inline constexpr double pas_rangs = 360;
inline constexpr double gauche_pointg = 3900;
inline constexpr double gauche_pointd = 5280;
inline constexpr double largeur_point = 195;
inline constexpr double hauteur_point = 255;
inline constexpr double haut_rang(int rang)
{
    return haut_rangs + pas_rangs * rang;
}
} // namespace geometrie

// Console colours of the points.
inline constexpr int couleur_en_jeu = 1;
inline constexpr int couleur_choisi = 4;
inline constexpr int couleur_complete = 2;

// What a click did, for the sound it plays.
enum class Effet { Aucun, Choix, Juste, Deja, Faux };

// The rules of the board without a screen: page preparation, linking, the page-complete
// test, the counters and the buttons each moment shows. The board window mirrors it.
class Plateau final {
public:
    static constexpr int rangs = lignes_par_page;

    explicit Plateau(ExerciceLu exercice);

    // Loads page page_courante() in a fresh random order and starts the time.
    void prepare_page(Hasard& hasard, const Horloge& horloge);
    // A mouse press on a point or on its text.
    Effet clic_gauche(int rang);
    Effet clic_droit(int rang);
    // One second of the timer; only counted while a page is in play.
    void tic();
    void compte_aide();

    // The results line of the counts reached so far.
    QString ligne_bilan(const QString& date) const;
    Comptes comptes() const;

    const ExerciceLu& exercice() const { return m_exercice; }
    int page_courante() const { return m_page_courante; }
    const QStringList& lignes_page() const { return m_lignes_page; }
    int derniere_ligne() const { return int(m_lignes_page.size()) - 1; }
    const QStringList& gauches() const { return m_gauches; }
    const QStringList& droits() const { return m_droits; }
    bool encore_pages() const { return m_encore_pages; }

    const QString& texte_gauche(int rang) const { return m_texte_gauche[std::size_t(rang)]; }
    const QString& texte_droit(int rang) const { return m_texte_droit[std::size_t(rang)]; }
    bool pointg_visible(int rang) const { return m_pointg_visible[std::size_t(rang)]; }
    bool pointd_visible(int rang) const { return m_pointd_visible[std::size_t(rang)]; }
    int couleur_pointg(int rang) const { return m_couleur_g[std::size_t(rang)]; }
    int couleur_pointd(int rang) const { return m_couleur_d[std::size_t(rang)]; }
    bool lie_gauche(int rang) const { return m_lie_g[std::size_t(rang)]; }
    bool lie_droit(int rang) const { return m_lie_d[std::size_t(rang)]; }
    bool trouve_gauche(int rang) const { return m_trouve_g[std::size_t(rang)]; }
    bool trouve_droit(int rang) const { return m_trouve_d[std::size_t(rang)]; }
    int choix_gauche() const { return m_choix_gauche; }
    int choix_droit() const { return m_choix_droit; }
    // Where the link from the chosen point starts, in twips of the board panel.
    QPointF depart() const { return m_depart; }
    // The links drawn on the page, in twips of the board panel.
    const QList<QLineF>& segments() const { return m_segments; }

    int liens() const { return m_liens; }
    int aides() const { return m_aides; }
    int faux() const { return m_faux; }
    int secondes() const { return m_secondes; }

    bool page_complete() const { return m_complete; }
    bool chrono_actif() const { return m_chrono; }
    bool suite_visible() const { return m_suite; }
    bool quitter_visible() const { return !m_suite; }
    // The last page is done: the quit button reads "finish".
    bool termine() const { return m_complete && !m_encore_pages; }
    bool aide_visible() const { return m_exercice.aide.has_value() && !termine(); }

private:
    void charger_page();
    void lister_textes();
    void disposer_colonne(const QStringList& textes, std::array<QString, rangs>& colonne,
                          std::array<bool, rangs>& visibles, Hasard& hasard,
                          const Horloge& horloge);
    bool verifier_paire(int gauche, int droit);
    void verifier_page();
    void annule_choix();
    Effet lie(int gauche, int droit, QPointF arrivee);

    ExerciceLu m_exercice;
    int m_page_courante = 1;
    QStringList m_lignes_page;
    QStringList m_gauches;
    QStringList m_droits;
    bool m_encore_pages = false;

    std::array<QString, rangs> m_texte_gauche;
    std::array<QString, rangs> m_texte_droit;
    std::array<bool, rangs> m_pointg_visible{};
    std::array<bool, rangs> m_pointd_visible{};
    std::array<int, rangs> m_couleur_g{};
    std::array<int, rangs> m_couleur_d{};
    std::array<bool, rangs> m_lie_g{};
    std::array<bool, rangs> m_lie_d{};
    std::array<bool, rangs> m_trouve_g{};
    std::array<bool, rangs> m_trouve_d{};
    int m_choix_gauche = -1;
    int m_choix_droit = -1;
    QPointF m_depart;
    QList<QLineF> m_segments;

    int m_liens = 0;
    int m_aides = 0;
    int m_faux = 0;
    int m_secondes = 0;

    bool m_complete = false;
    bool m_chrono = false;
    bool m_suite = false;
};

} // namespace vek
