/*
 * Plays the matching board without a screen. prepare_page resets the rows, keeps the next page up
 * to its first blank line, lists its distinct left and right texts and places each column shuffled
 * and centred. A click chooses a point, and a click on the other side then tries the link, which
 * is right only when "left|right" is one of the page's lines. Once every visible point is found
 * the page is complete and the timer stops.
 */
#include "exercise/plateau.h"

#include "foundation/aides.h"
#include "foundation/seams.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// Whole twips, a half going to the even neighbour.
double arrondi_pair(double x)
{
    const double bas = std::floor(x);
    const double reste = x - bas;
    if (reste > 0.5)
        return bas + 1;
    if (reste < 0.5)
        return bas;
    // Exactly a half goes to the even side: 2.5 gives 2, 3.5 gives 4.
    return std::fmod(bas, 2.0) == 0 ? bas : bas + 1;
}

double milieu_rang(int rang)
{
    // Row 0's point centre: 840 + 255/2 = 967.5 twips.
    return geometrie::haut_rang(rang) + geometrie::hauteur_point / 2;
}

} // namespace

QList<int> melanger(int n, Hasard& hasard, const Horloge& horloge)
{
    QList<int> ordre;
    for (int k = 1; k <= n; ++k)
        ordre.append(k);
    // Seeded from the seconds since midnight on every call.
    hasard.amorce(horloge.secondes_minuit());
    for (int fois = 0; fois < n; ++fois) {
        // The clamp keeps a draw of 1 in range; with n = 3, a draw of 0.7 moves index 2 to the
        // front.
        const int k = std::clamp(int(hasard.tire() * n), 0, n - 1);
        ordre.move(k, 0);
    }
    return ordre;
}

Plateau::Plateau(ExerciceLu exercice)
    : m_exercice(std::move(exercice))
{
    m_couleur_g.fill(couleur_en_jeu);
    m_couleur_d.fill(couleur_en_jeu);
}

void Plateau::prepare_page(Hasard& hasard, const Horloge& horloge)
{
    m_suite = false;
    m_complete = false;
    m_segments.clear();
    for (int r = 0; r < rangs; ++r) {
        const auto i = std::size_t(r);
        m_texte_gauche[i].clear();
        m_texte_droit[i].clear();
        m_pointg_visible[i] = m_pointd_visible[i] = false;
        m_couleur_g[i] = m_couleur_d[i] = couleur_en_jeu;
        m_lie_g[i] = m_lie_d[i] = false;
        m_trouve_g[i] = m_trouve_d[i] = false;
    }
    // lister_textes reads the lines charger_page kept, and the columns are placed from its lists,
    // so the order matters.
    charger_page();
    lister_textes();
    disposer_colonne(m_gauches, m_texte_gauche, m_pointg_visible, hasard, horloge);
    disposer_colonne(m_droits, m_texte_droit, m_pointd_visible, hasard, horloge);
    m_choix_gauche = m_choix_droit = -1;
    // Counters are not reset: they add up over all pages for the one results line.
    m_chrono = true;
}

void Plateau::charger_page()
{
    m_lignes_page.clear();
    if (m_page_courante >= 1 && m_page_courante <= pages_max) {
        // The first blank line ends the page on the board.
        for (const QString& ligne : m_exercice.pages[std::size_t(m_page_courante - 1)]) {
            if (est_blanc(ligne))
                break;
            m_lignes_page.append(ligne);
        }
    }
    ++m_page_courante;
    // m_page_courante now names the next page, which follows only when it exists and its first
    // line is not blank.
    m_encore_pages = m_page_courante <= pages_max &&
                     !est_blanc(m_exercice.pages[std::size_t(m_page_courante - 1)][0]);
}

void Plateau::lister_textes()
{
    m_gauches.clear();
    m_droits.clear();
    for (const QString& ligne : std::as_const(m_lignes_page)) {
        // Lines without "|" are skipped. Texts are listed once, so "chat|cat" and "chat|kitten"
        // give one left text and two right ones, and both links are right.
        const qsizetype barre = ligne.indexOf(u'|');
        if (barre < 0)
            continue;
        const QString gauche = ligne.left(barre);
        const QString droit = ligne.mid(barre + 1);
        if (!m_gauches.contains(gauche))
            m_gauches.append(gauche);
        if (!m_droits.contains(droit))
            m_droits.append(droit);
    }
}

void Plateau::disposer_colonne(const QStringList& textes, std::array<QString, rangs>& colonne,
                               std::array<bool, rangs>& visibles, Hasard& hasard,
                               const Horloge& horloge)
{
    const int n = int(textes.size());
    // Centres the column, with any spare row going below: 12 rows and 5 texts fill rows 3 to 7.
    const int premier = (rangs - n) / 2;
    const QList<int> ordre = melanger(n, hasard, horloge);
    for (int i = 0; i < n; ++i) {
        const auto rang = std::size_t(premier + i);
        colonne[rang] = textes[ordre[i] - 1];
        visibles[rang] = true;
    }
}

bool Plateau::verifier_paire(int gauche, int droit)
{
    const QString paire =
        m_texte_gauche[std::size_t(gauche)] + u'|' + m_texte_droit[std::size_t(droit)];
    // A right pair marks both points found, even one already linked.
    if (!m_lignes_page.contains(paire))
        return false;
    m_trouve_g[std::size_t(gauche)] = true;
    m_trouve_d[std::size_t(droit)] = true;
    return true;
}

void Plateau::annule_choix()
{
    m_choix_gauche = m_choix_droit = -1;
    m_couleur_g.fill(couleur_en_jeu);
    m_couleur_d.fill(couleur_en_jeu);
}

void Plateau::verifier_page()
{
    // Hidden points of empty rows do not count; any visible point not yet found keeps the page in
    // play.
    for (std::size_t r = 0; r < rangs; ++r)
        if ((m_pointg_visible[r] && !m_trouve_g[r]) || (m_pointd_visible[r] && !m_trouve_d[r]))
            return;
    m_complete = true;
    m_couleur_g.fill(couleur_complete);
    m_couleur_d.fill(couleur_complete);
    m_chrono = false;
    m_suite = m_encore_pages;
}

Effet Plateau::lie(int gauche, int droit, QPointF arrivee)
{
    // A wrong pair draws nothing, drops the choice and counts one wrong link.
    if (!verifier_paire(gauche, droit)) {
        annule_choix();
        ++m_faux;
        return Effet::Faux;
    }
    m_segments.append(QLineF(m_depart, arrivee));
    const auto g = std::size_t(gauche);
    const auto d = std::size_t(droit);
    Effet effet = Effet::Deja;
    // Counted only when one point had no link yet; relinking a pair adds a segment but no count.
    if (!m_lie_g[g] || !m_lie_d[d]) {
        ++m_liens;
        effet = Effet::Juste;
    }
    m_lie_g[g] = m_lie_d[d] = true;
    // Must come before verifier_page: it paints every point in the in-play colour and would hide
    // the complete colour if run after.
    annule_choix();
    verifier_page();
    return effet;
}

Effet Plateau::clic_gauche(int rang)
{
    if (rang < 0 || rang >= rangs || !m_pointg_visible[std::size_t(rang)])
        return Effet::Aucun;
    if (m_couleur_g[std::size_t(rang)] == couleur_complete)
        return Effet::Aucun;
    // Left points link from their right edge: 3900 + 195 = 4095 twips.
    const double bord = geometrie::gauche_pointg + geometrie::largeur_point;
    if (m_choix_droit == -1) {
        if (m_choix_gauche != -1)
            annule_choix();
        m_choix_gauche = rang;
        // Only the start is rounded: row 0's centre 967.5 becomes 968.
        m_depart = {arrondi_pair(bord), arrondi_pair(milieu_rang(rang))};
        m_couleur_g[std::size_t(rang)] = couleur_choisi;
        return Effet::Choix;
    }
    return lie(rang, m_choix_droit, {bord, milieu_rang(rang)});
}

Effet Plateau::clic_droit(int rang)
{
    if (rang < 0 || rang >= rangs || !m_pointd_visible[std::size_t(rang)])
        return Effet::Aucun;
    if (m_couleur_d[std::size_t(rang)] == couleur_complete)
        return Effet::Aucun;
    // Right points link at their left edge.
    const double bord = geometrie::gauche_pointd;
    if (m_choix_gauche == -1) {
        if (m_choix_droit != -1)
            annule_choix();
        m_choix_droit = rang;
        m_depart = {arrondi_pair(bord), arrondi_pair(milieu_rang(rang))};
        m_couleur_d[std::size_t(rang)] = couleur_choisi;
        return Effet::Choix;
    }
    return lie(m_choix_gauche, rang, {bord, milieu_rang(rang)});
}

void Plateau::tic()
{
    if (m_chrono)
        ++m_secondes;
}

void Plateau::compte_aide()
{
    ++m_aides;
}

Comptes Plateau::comptes() const
{
    // The item count is the file's, not the number of pairs linked.
    return {m_exercice.nb_items, m_liens, m_aides, m_faux, m_secondes};
}

QString Plateau::ligne_bilan(const QString& date) const
{
    return vek::ligne_bilan(date, m_exercice.titre, comptes());
}

} // namespace vek
