/*
 * Implements the timer declared in mesure.h: a sink that keeps results alive, a median, a duration
 * formatter, and Banc, which filters figures by name, times both sides, prints one row and keeps a
 * Figure. A caller prints the header with entete, then calls mesure once per figure. Each retained
 * call warms both sides, runs them in alternating order, prints the two medians and their ratio,
 * and appends the Figure that figures() exposes.
 */
#include "mesure.h"

#include <algorithm>
#include <cstdio>

namespace vek::banc {

namespace {
// Adding each value into a volatile sink makes the computation of every value passed to garde
// observable.
volatile std::size_t puits = 0;
constexpr int largeur_nom = 52;
} // namespace

void garde(std::size_t valeur)
{
    puits = puits + valeur;
}

// The vector is taken by value, so sorting it leaves the caller's samples in their order.
double mediane(std::vector<double> valeurs)
{
    if (valeurs.empty())
        return 0;
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    // An even count averages the two middle values, e.g. {1, 3, 5, 7} gives (3 + 5) / 2 = 4; an
    // odd count takes the middle one.
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

std::string duree_lisible(double secondes)
{
    const char* unite = "s";
    double valeur = secondes;
    if (secondes < 1e-6) {
        valeur = secondes * 1e9;
        unite = "ns";
    } else if (secondes < 1e-3) {
        valeur = secondes * 1e6;
        unite = "us";
    } else if (secondes < 1) {
        valeur = secondes * 1e3;
        unite = "ms";
    }
    char texte[32];
    // e.g. 0.0123 s becomes 12.3 in ms, which gives one decimal and "12.3 ms"; 0.5 s gives 500 and
    // "500 ms".
    const int decimales = valeur < 10 ? 2 : (valeur < 100 ? 1 : 0);
    std::snprintf(texte, sizeof texte, "%.*f %s", decimales, valeur, unite);
    return texte;
}

Banc::Banc(std::string filtre, int tours)
    : m_filtre(std::move(filtre))
    , m_tours(tours)
{
}

bool Banc::retenue(const std::string& nom) const
{
    // An empty filter keeps every figure; otherwise it is a plain substring match.
    return m_filtre.empty() || nom.find(m_filtre) != std::string::npos;
}

void Banc::entete() const
{
    std::printf("%-*s %10s %10s %7s\n", largeur_nom, "figure", "vek", "floor", "ratio");
    std::fflush(stdout);
}

void Banc::mesure(const std::string& nom, int tours, const Tour& plancher, const Tour& vek)
{
    if (!retenue(nom))
        return;
    // A positive count given to the constructor overrides the figure's own count.
    if (m_tours > 0)
        tours = m_tours;
    // The first run of each side fills the caches (files, allocator) and is not counted.
    plancher();
    vek();
    std::vector<double> temps_plancher;
    std::vector<double> temps_vek;
    for (int t = 0; t < tours; ++t) {
        // Even runs time the floor first and odd runs time vek first, so neither side always runs
        // second.
        if (t % 2 == 0) {
            temps_plancher.push_back(plancher());
            temps_vek.push_back(vek());
        } else {
            temps_vek.push_back(vek());
            temps_plancher.push_back(plancher());
        }
    }
    Figure f{nom, mediane(temps_vek), mediane(temps_plancher)};
    std::printf("%-*s %10s %10s %7.2f\n", largeur_nom, nom.c_str(), duree_lisible(f.vek).c_str(),
                duree_lisible(f.plancher).c_str(), f.rapport());
    std::fflush(stdout);
    m_figures.push_back(std::move(f));
}

} // namespace vek::banc
