/*
 * Tests `GrilleNoms`, the grid of pupil cells: how arrow moves go from cell to cell through the
 * static `voisine`, and how loading, selecting, showing a code, naming and freeing set each cell's
 * `EtatCase` and caption. The data describe 44 cells numbered row by row, four to a row. Down runs
 * to the bottom of a column and goes on at the top of the next one, and up does the reverse.
 * Selection, the current cell and the cell showing its code are shared state, with at most one
 * cell showing its code at a time.
 */
#include "signin/grille_noms.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

Q_DECLARE_METATYPE(vek::Direction)

namespace {

QList<Eleve> classe()
{
    // Builds a full class of default pupils, so every cell not set below has neither name nor
    // code.
    QList<Eleve> e(eleves_par_classe);
    e[0] = {u"Léa"_s, u"AB"_s};
    e[1] = {u"Hugo"_s, QString()};
    e[5] = {QString(), u"xyz"_s}; // a code without a name is no pupil
    return e;
}

} // namespace

class TestGrilleNoms final : public QObject {
    Q_OBJECT
private slots:
    void arrows_walk_the_grid_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("arrivee");
        QTest::addRow("up from 0 stays") << 0 << Direction::Haut << 0;
        // Cell 1 is at the top of the second column, and going up leads to 40, the bottom of the
        // first column.
        QTest::addRow("up from 1 to the bottom, a column left") << 1 << Direction::Haut << 40;
        QTest::addRow("up from 2") << 2 << Direction::Haut << 41;
        QTest::addRow("up from 3") << 3 << Direction::Haut << 42;
        QTest::addRow("up from 6") << 6 << Direction::Haut << 2;
        // Cell 40 is at the bottom of the first column, and going down leads to 1, the top of the
        // second.
        QTest::addRow("down from 40 to the top, a column right") << 40 << Direction::Bas << 1;
        QTest::addRow("down from 42") << 42 << Direction::Bas << 3;
        QTest::addRow("down from 43 stays") << 43 << Direction::Bas << 43;
        // Cell 39 sits in the last column, so going down adds one row of four and lands on 43.
        QTest::addRow("down from 39 to 43") << 39 << Direction::Bas << 43;
        QTest::addRow("down from 0") << 0 << Direction::Bas << 4;
        QTest::addRow("right from 43 stays") << 43 << Direction::Droite << 43;
        // Right from the last cell of a row wraps to the first cell of the next row. Left from 4
        // wraps back to 3.
        QTest::addRow("right from 3 to the next row") << 3 << Direction::Droite << 4;
        QTest::addRow("left from 0 stays") << 0 << Direction::Gauche << 0;
        QTest::addRow("left from 4 to the row above") << 4 << Direction::Gauche << 3;
    }
    void arrows_walk_the_grid()
    {
        QFETCH(int, depart);
        QFETCH(Direction, direction);
        QFETCH(int, arrivee);
        QCOMPARE(GrilleNoms::voisine(depart, direction), arrivee);
    }

    // Starting at 0, each down step visits the cells in the order 0, 4, … 40, 1, 5, …, so the
    // eleventh step reaches 1. After sorting, the 44 visits must hold no duplicate.
    void walking_down_visits_every_cell_column_by_column()
    {
        QList<int> vues;
        int c = 0;
        for (int n = 0; n < 44; ++n) {
            vues << c;
            c = GrilleNoms::voisine(c, Direction::Bas);
        }
        QCOMPARE(vues.first(), 0);
        QCOMPARE(vues[11], 1); // after the first column, the top of the second
        QCOMPARE(vues.last(), 43);
        std::sort(vues.begin(), vues.end());
        QCOMPARE(std::unique(vues.begin(), vues.end()), vues.end());
    }

    // A selection made before `charge` does not survive it, so no cell is current once the class
    // is loaded.
    void loading_gives_named_and_empty_cells()
    {
        GrilleNoms g;
        g.selectionne(3);
        g.charge(classe());
        QCOMPARE(g.courant(), -1);
        QCOMPARE(g.etat(0), EtatCase::Nommee);
        QCOMPARE(g.etat(1), EtatCase::Nommee);
        QCOMPARE(g.etat(2), EtatCase::Vide);
        QCOMPARE(g.etat(5), EtatCase::Vide);
        QCOMPARE(g.legende(0), u"Léa"_s);
        g.charge({}); // a roster that cannot be read
        for (int i = 0; i < eleves_par_classe; ++i)
            QCOMPARE(g.etat(i), EtatCase::Vide);
    }

    // At most one cell is selected or shows its code. `case_code` gives that cell, or -1 when no
    // cell shows a code.
    void one_cell_at_a_time_is_selected_or_shows_its_code()
    {
        GrilleNoms g;
        g.charge(classe());
        g.selectionne(0);
        QCOMPARE(g.etat(0), EtatCase::Choisie);
        g.montre_code();
        QCOMPARE(g.etat(0), EtatCase::Code);
        QCOMPARE(g.legende(0), u"AB"_s);
        QCOMPARE(g.case_code(), 0);
        // Selecting another cell returns the first to named, its name showing.
        g.selectionne(1);
        QCOMPARE(g.etat(0), EtatCase::Nommee);
        QCOMPARE(g.legende(0), u"Léa"_s);
        QCOMPARE(g.etat(1), EtatCase::Choisie);
        QCOMPARE(g.case_code(), -1);
        // Hiding the code leaves the cell named: selected, showing its code, then named.
        g.montre_code();
        g.cache_code();
        QCOMPARE(g.etat(1), EtatCase::Nommee);
        QCOMPARE(g.legende(1), u"Hugo"_s);
        QCOMPARE(g.courant(), 1);
        g.montre_code();
        g.deselectionne();
        QCOMPARE(g.etat(1), EtatCase::Nommee);
        QCOMPARE(g.courant(), -1);
    }

    // A cell without a name can become current and show its code. Leaving it makes it empty again,
    // not named.
    void a_current_cell_without_name_stays_empty()
    {
        GrilleNoms g;
        g.charge(classe());
        g.set_courant(2);
        g.montre_code();
        QCOMPARE(g.etat(2), EtatCase::Code);
        g.deselectionne();
        QCOMPARE(g.etat(2), EtatCase::Vide);
        QCOMPARE(g.courant(), -1);
    }

    // `nomme` clears the cell's code and marks even a formerly empty cell as named. `libere`
    // clears the name and empties the cell.
    void naming_and_freeing()
    {
        GrilleNoms g;
        g.charge(classe());
        g.nomme(0, u"Zoé"_s);
        QCOMPARE(g.nom(0), u"Zoé"_s);
        QCOMPARE(g.code(0), QString()); // a new name loses the code
        g.set_code(2, u"k"_s);
        g.nomme(2, u"Jo"_s);
        QCOMPARE(g.etat(2), EtatCase::Nommee);
        g.libere(1);
        QCOMPARE(g.etat(1), EtatCase::Vide);
        QCOMPARE(g.nom(1), QString());
        QVERIFY(!g.a_un_nom(1));
    }
};

QTEST_APPLESS_MAIN(TestGrilleNoms)
#include "tst_grille_noms.moc"
