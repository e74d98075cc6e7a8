#pragma once

#include "signin/classes.h"

#include <QList>
#include <QString>

#include <array>

namespace vek {

enum class EtatCase { Vide, Nommee, Choisie, Code };
enum class Direction { Gauche, Droite, Haut, Bas };

// The 44 name cells of the sign-in screen (4 columns, 11 rows) and which one is current.
// At most one cell is selected or showing its code; the screen paints what this holds.
class GrilleNoms final {
public:
    static constexpr int colonnes = 4;

    GrilleNoms();

    // Every cell from its record: named when it has a name, empty otherwise; none current.
    void charge(const QList<Eleve>& eleves);

    const QString& nom(int i) const { return m_cases[std::size_t(i)].eleve.nom; }
    const QString& code(int i) const { return m_cases[std::size_t(i)].eleve.code; }
    EtatCase etat(int i) const { return m_cases[std::size_t(i)].etat; }
    bool a_un_nom(int i) const { return !nom(i).isEmpty(); }
    // What the cell shows: its code while it shows it, its name otherwise.
    QString legende(int i) const;

    int courant() const { return m_courant; }
    void set_courant(int i) { m_courant = i; }

    // The cell showing its code, or -1.
    int case_code() const;

    void selectionne(int i);
    // The current cell back to named (when it has a name); no cell current.
    void deselectionne();
    // The current cell shows its code.
    void montre_code();
    // The cell showing its code shows its name again, as a named cell.
    void cache_code();

    void nomme(int i, const QString& nom); // a new name loses the code
    void set_code(int i, const QString& code);
    void libere(int i);

    // Where an arrow key takes the name entry from cell c: Up and Down walk the grid
    // column by column; the result stays within 0..43.
    static int voisine(int c, Direction d);

private:
    struct Case {
        Eleve eleve;
        EtatCase etat = EtatCase::Vide;
    };
    std::array<Case, eleves_par_classe> m_cases;
    int m_courant = -1;

    bool valide(int i) const { return i >= 0 && i < eleves_par_classe; }
};

} // namespace vek
