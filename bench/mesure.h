#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A small timer for figures that are read beside a floor: vek's code and the least work
// that gives the same result run in turns within one run, so that a busy machine slows
// both alike and their ratio stays meaningful.
namespace vek::banc {

// One run of one side of a figure: the seconds that one operation took.
using Tour = std::function<double()>;

// Seconds per call of f over fois calls.
template <typename F> double par_operation(int fois, F&& f)
{
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < fois; ++i)
        f();
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    return duree.count() / fois;
}

// Keeps a result alive so that the compiler cannot drop the work that made it.
void garde(std::size_t valeur);

double mediane(std::vector<double> valeurs);

// "12.3 ms", "45 us": three significant digits at most.
std::string duree_lisible(double secondes);

struct Figure {
    std::string nom;
    double vek = 0;
    double plancher = 0;
    double rapport() const { return plancher > 0 ? vek / plancher : 0; }
};

class Banc final {
public:
    // filtre: only the figures whose name holds it; tours: runs per figure, 0 for each
    // figure's own count.
    Banc(std::string filtre, int tours);

    bool retenue(const std::string& nom) const;
    // Warms both sides once, then runs them in turns (the order alternating) and prints
    // the medians and their ratio.
    void mesure(const std::string& nom, int tours, const Tour& plancher, const Tour& vek);

    void entete() const;
    const std::vector<Figure>& figures() const { return m_figures; }

private:
    std::string m_filtre;
    int m_tours;
    std::vector<Figure> m_figures;
};

} // namespace vek::banc
