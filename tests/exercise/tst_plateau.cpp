/*
 * Drives Plateau, the board that shows one page of an exercise as two columns of points, through
 * its rules without a window. test::ContexteTest supplies a clock and a scripted HasardScript
 * whose queued draws decide the shuffle and which counts its seedings. Most tests build a Partie,
 * queue draws that keep file order, call prepare_page, then click rows by the text they show and
 * check effects, colours, segments, counters and visible buttons. The last tests cover melanger on
 * its own and the fixed-width results line from ligne_bilan.
 */
#include "exercise/plateau.h"
#include "support/contexte_test.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// Draws that keep a column in file order: n times the last entry moves to the front.
void ordre_fichier(test::HasardScript& h, int n)
{
    // Scaled by n, (n - 0.5) / n gives n - 0.5, the middle of the last position's slot, so
    // rounding cannot pick a neighbour. For n = 3 each draw is 0.8333, which gives 2.5 and so
    // position 2. After n such moves the column has rotated back to file order.
    for (int i = 0; i < n; ++i)
        h.tirages.push_back((n - 0.5) / n);
}

ExerciceLu exercice(const QStringList& lignes)
{
    // The parser takes the first line as the title, so one is prepended to the item lines.
    return exercice_depuis_lignes(QStringList{u"Titre"_s} + lignes);
}

// The rows shown in a column, as "row:text".
QStringList colonne(const Plateau& p, bool gauche)
{
    QStringList rangs;
    for (int r = 0; r < Plateau::rangs; ++r) {
        const bool vu = gauche ? p.pointg_visible(r) : p.pointd_visible(r);
        // Only visible points are listed, so the result shows exactly which rows the column
        // occupies.
        if (vu)
            rangs.append(QString::number(r) + u':' +
                         (gauche ? p.texte_gauche(r) : p.texte_droit(r)));
    }
    return rangs;
}

// Returns the first visible row whose text matches exactly, or -1 if none does. Tests can then
// click by text without knowing the shuffled rows.
int rang_de(const Plateau& p, bool gauche, const QString& texte)
{
    for (int r = 0; r < Plateau::rangs; ++r)
        if ((gauche ? p.pointg_visible(r) : p.pointd_visible(r)) &&
            (gauche ? p.texte_gauche(r) : p.texte_droit(r)) == texte)
            return r;
    return -1;
}

// Bundles the scripted context with a board built from the given item lines. The board gets a page
// only when page or prepare_page is called.
struct Partie {
    test::ContexteTest t;
    Plateau p;
    explicit Partie(const QStringList& lignes)
        : p(exercice(lignes))
    {
    }
    // Queues the left column's draws before the right column's, the order prepare_page uses them
    // in. The counts must match the distinct texts shown in each column, since several tests check
    // that the queue ends empty.
    void page(int gauches, int droits)
    {
        ordre_fichier(t.hasard, gauches);
        ordre_fichier(t.hasard, droits);
        p.prepare_page(t.hasard, t.horloge);
    }
    // The link is judged on the second click, so the right click's effect is returned.
    Effet lie(const QString& g, const QString& d)
    {
        p.clic_gauche(rang_de(p, true, g));
        return p.clic_droit(rang_de(p, false, d));
    }
};

// Two pages: three distinct pairs, then two left texts sharing le poulain on the right. The help
// line makes the help button show.
const QStringList animaux = {u"la vache|le veau"_s,
                             u"la chèvre|le chevreau"_s,
                             u"la poule|le poussin"_s,
                             u"-----"_s,
                             u"le cheval|le poulain"_s,
                             u"la jument|le poulain"_s,
                             u"-----"_s,
                             u"@Aaide"_s};

} // namespace

// The board's rules, driven without a screen.
class TestPlateau final : public QObject {
    Q_OBJECT
private slots:
    void mixing_moves_a_drawn_position_to_the_front_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("tirages");
        QTest::addColumn<QList<int>>("ordre");
        QTest::addRow("the last each time keeps the order")
            << 3 << QList<double>{0.9, 0.9, 0.9} << QList<int>{1, 2, 3};
        // Each draw times 3 picks a position that moves to the front. 0 moves 1 (1 2 3), 1.2 moves
        // 2 (2 1 3) and 2.1 moves 3, giving 3 2 1.
        QTest::addRow("0, 1, 2 reverses")
            << 3 << QList<double>{0.0, 0.4, 0.7} << QList<int>{3, 2, 1};
        // A zero draw always moves the front item to the front, so twelve of them change nothing.
        QTest::addRow("twelve") << 12 << QList<double>(12, 0.0)
                                << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::addRow("one") << 1 << QList<double>{0.3} << QList<int>{1};
        // Even with nothing to shuffle, the clock still seeds once.
        QTest::addRow("none") << 0 << QList<double>() << QList<int>();
    }
    void mixing_moves_a_drawn_position_to_the_front()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, tirages);
        QFETCH(QList<int>, ordre);
        test::ContexteTest t;
        t.hasard.tirages.assign(tirages.cbegin(), tirages.cend());
        QCOMPARE(melanger(n, t.hasard, t.horloge), ordre);
        // Exactly n draws are taken, no more and no fewer.
        QVERIFY(t.hasard.tirages.empty());
        QCOMPARE(t.hasard.amorces, 1); // seeded from the clock before each column
    }

    void each_column_is_centred_on_its_own_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("gauche");
        QTest::addColumn<QStringList>("droite");
        // A text repeated in a column is shown once, so le poulain takes a single row.
        QTest::addRow("shared right text")
            << QStringList{u"le cheval|le poulain"_s, u"la jument|le poulain"_s}
            << QStringList{u"5:le cheval"_s, u"6:la jument"_s} << QStringList{u"5:le poulain"_s};
        // A block of n distinct texts starts at row (12 - n) / 2, truncated: n = 1 or 2 gives row
        // 5, n = 3 gives row 4 and n = 12 gives row 0. Here the left has 2 texts and the right has
        // 3.
        QTest::addRow("shared left text, lines without bar never shown")
            << QStringList{u"6 x 8|48"_s, u"sans barre"_s, u"6 x 8|quarante-huit"_s, u"x|y"_s}
            << QStringList{u"5:6 x 8"_s, u"6:x"_s}
            << QStringList{u"4:48"_s, u"5:quarante-huit"_s, u"6:y"_s};
        QStringList douze;
        QStringList g;
        QStringList d;
        for (int i = 0; i < 12; ++i) {
            douze.append(u"g%1|d%1"_s.arg(i));
            g.append(u"%1:g%1"_s.arg(i));
            d.append(u"%1:d%1"_s.arg(i));
        }
        QTest::addRow("twelve pairs fill every row") << douze << g << d;
        // Case and spaces matter, so a, A and " a" are three left texts, and b and "b " are two
        // right ones.
        QTest::addRow("texts equal only when exact")
            << QStringList{u"a|b"_s, u"A|b "_s, u" a|b"_s}
            << QStringList{u"4:a"_s, u"5:A"_s, u"6: a"_s} << QStringList{u"5:b"_s, u"6:b "_s};
        // The board stops the page at a line of spaces, so c|d never shows, even though the reader
        // counts it as an item.
        QTest::addRow("a blank line ends the page")
            << QStringList{u"a|b"_s, u"  "_s, u"c|d"_s} << QStringList{u"5:a"_s}
            << QStringList{u"5:b"_s};
    }
    void each_column_is_centred_on_its_own()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, gauche);
        QFETCH(QStringList, droite);
        Partie j(lignes);
        j.page(int(gauche.size()), int(droite.size()));
        QCOMPARE(colonne(j.p, true), gauche);
        QCOMPARE(colonne(j.p, false), droite);
        // prepare_page seeds from the clock once per column.
        QCOMPARE(j.t.hasard.amorces, 2);
        QVERIFY(j.t.hasard.tirages.empty()); // one draw per item of each column
    }

    void the_two_columns_get_their_own_order()
    {
        Partie j({u"a|1"_s, u"b|2"_s, u"c|3"_s});
        j.t.hasard.tirages = {0.0, 0.4, 0.7, 0.9, 0.9, 0.9}; // left reversed, right kept
        j.p.prepare_page(j.t.hasard, j.t.horloge);
        QCOMPARE(colonne(j.p, true), (QStringList{u"4:c"_s, u"5:b"_s, u"6:a"_s}));
        QCOMPARE(colonne(j.p, false), (QStringList{u"4:1"_s, u"5:2"_s, u"6:3"_s}));
    }

    void choosing_moving_wrong_and_repeated_links()
    {
        Partie j(animaux);
        // In file order the left rows 4 to 6 hold vache, chèvre and poule, and the right rows hold
        // veau, chevreau and poussin.
        j.page(3, 3);
        Plateau& p = j.p;
        // A choice turns the point red; another on the same side moves it.
        QCOMPARE(p.clic_gauche(4), Effet::Choix);
        QCOMPARE(p.couleur_pointg(4), couleur_choisi);
        QCOMPARE(p.clic_gauche(5), Effet::Choix);
        QCOMPARE(p.couleur_pointg(4), couleur_en_jeu);
        QCOMPARE(p.couleur_pointg(5), couleur_choisi);
        QCOMPARE(p.choix_gauche(), 5);
        QCOMPARE(p.clic_droit(99), Effet::Aucun); // no such row
        QCOMPARE(p.clic_droit(0), Effet::Aucun);  // a hidden point
        // Wrong: nothing drawn, no point red, counted.
        QCOMPARE(p.clic_droit(4), Effet::Faux); // la chèvre | le veau
        QCOMPARE(p.faux(), 1);
        QCOMPARE(p.liens(), 0);
        QVERIFY(p.segments().isEmpty());
        QCOMPARE(p.couleur_pointg(5), couleur_en_jeu);
        QCOMPARE(p.couleur_pointd(4), couleur_en_jeu);
        QCOMPARE(p.choix_gauche(), -1);
        // Right side first works the same.
        QCOMPARE(p.clic_droit(5), Effet::Choix);
        QCOMPARE(p.couleur_pointd(5), couleur_choisi);
        QCOMPARE(p.clic_gauche(5), Effet::Juste);
        QVERIFY(p.trouve_gauche(5));
        QVERIFY(p.trouve_droit(5));
        QVERIFY(p.lie_gauche(5));
        QCOMPARE(p.liens(), 1);
        // The same pair again: drawn again, not counted.
        QCOMPARE(p.clic_droit(5), Effet::Choix);
        QCOMPARE(p.clic_gauche(5), Effet::Deja);
        QCOMPARE(p.liens(), 1);
        QCOMPARE(p.segments().size(), 2);
        QCOMPARE(p.segments()[0], p.segments()[1]);
        // Only one of the three pairs is linked, so the page is not complete yet.
        QVERIFY(!p.page_complete());
    }

    void a_link_is_the_same_segment_whichever_side_comes_first()
    {
        Partie j({u"a|b"_s, u"c|d"_s, u"e|f"_s});
        j.t.hasard.tirages = {0.9, 0.9, 0.9, 0.0, 0.4, 0.7}; // a on row 4, b on row 6
        j.p.prepare_page(j.t.hasard, j.t.horloge);
        QCOMPARE(j.p.texte_droit(6), u"b"_s);
        j.p.clic_gauche(4);
        j.p.clic_droit(6);
        // Starts rounded to whole twips, a half to the even neighbour: 2407.5 -> 2408.
        QCOMPARE(j.p.segments().last(), QLineF(4095, 2408, 5280, 3127.5));
        j.p.clic_droit(6);
        j.p.clic_gauche(4);
        // Starting from the right swaps the ends, and 3127.5 now rounds to the even 3128.
        QCOMPARE(j.p.segments().last(), QLineF(5280, 3128, 4095, 2407.5));
    }

    void a_shared_right_text_counts_each_new_left_and_completes_the_page()
    {
        Partie j(animaux);
        j.page(3, 3);
        QCOMPARE(j.lie(u"la vache"_s, u"le veau"_s), Effet::Juste);
        QCOMPARE(j.lie(u"la chèvre"_s, u"le chevreau"_s), Effet::Juste);
        QVERIFY(j.p.chrono_actif());
        QVERIFY(j.p.encore_pages());
        QCOMPARE(j.lie(u"la poule"_s, u"le poussin"_s), Effet::Juste);
        // Page complete with a page to follow: every point green, time stopped.
        QVERIFY(j.p.page_complete());
        for (int r = 0; r < Plateau::rangs; ++r) {
            QCOMPARE(j.p.couleur_pointg(r), couleur_complete);
            QCOMPARE(j.p.couleur_pointd(r), couleur_complete);
        }
        QVERIFY(!j.p.chrono_actif());
        QVERIFY(j.p.suite_visible());
        QVERIFY(!j.p.quitter_visible());
        // The help stays available between pages because the file has an @A line.
        QVERIFY(j.p.aide_visible());
        QVERIFY(!j.p.termine());
        QCOMPARE(j.p.clic_gauche(4), Effet::Aucun); // clicks do nothing now
        QCOMPARE(j.p.choix_gauche(), -1);

        // The second page has two left texts but only one distinct right text, hence one right
        // draw.
        j.page(2, 1);
        QVERIFY(j.p.segments().isEmpty()); // the links of the page before are gone
        QVERIFY(!j.p.encore_pages());
        QCOMPARE(j.lie(u"le cheval"_s, u"le poulain"_s), Effet::Juste);
        QCOMPARE(j.lie(u"la jument"_s, u"le poulain"_s), Effet::Juste); // the left is new
        QCOMPARE(j.p.liens(), 5);
        // Once the last page is complete, quitter replaces suite and the help button hides.
        QVERIFY(j.p.termine());
        QVERIFY(!j.p.suite_visible());
        QVERIFY(j.p.quitter_visible());
        QVERIFY(!j.p.aide_visible());
        QVERIFY(!j.p.chrono_actif());
    }

    void a_page_completes_before_every_line_is_linked()
    {
        // Each item of both sides is in a correct link after two links; c|b is never made.
        Partie j({u"a|b"_s, u"c|d"_s, u"c|b"_s});
        j.page(2, 2);
        j.lie(u"a"_s, u"b"_s);
        QVERIFY(!j.p.page_complete());
        j.lie(u"c"_s, u"d"_s);
        QVERIFY(j.p.page_complete());
        QCOMPARE(j.p.liens(), 2);
        // liens counts correct links made, so it can end below nb_items when a line is never
        // needed.
        QVERIFY(j.p.liens() < j.p.exercice().nb_items);
    }

    void seconds_count_only_while_a_page_is_in_play()
    {
        Partie j(animaux);
        j.page(3, 3);
        j.p.tic();
        j.p.tic();
        j.lie(u"la vache"_s, u"le veau"_s);
        j.lie(u"la chèvre"_s, u"le chevreau"_s);
        j.lie(u"la poule"_s, u"le poussin"_s);
        j.p.tic(); // waiting for the next page
        QCOMPARE(j.p.secondes(), 2);
        j.page(2, 1);
        j.p.tic();
        j.p.compte_aide();
        // Only the tic on the second page adds to the first two, giving 3.
        QCOMPARE(j.p.secondes(), 3);
        QCOMPARE(j.p.aides(), 1);
    }

    void pages_on_file_and_on_the_board()
    {
        // Two separators in a row make an empty page: the page before is the last one.
        Partie j({u"a|b"_s, u"-----"_s, u"-----"_s, u"c|d"_s, u"-----"_s});
        j.page(1, 1);
        // The empty second page counts as the end, so c|d on the page after it is never reached,
        // while nb_items still counts it.
        QVERIFY(!j.p.encore_pages());
        QCOMPARE(j.p.page_courante(), 2);
        j.lie(u"a"_s, u"b"_s);
        QVERIFY(j.p.termine());
        QCOMPARE(j.p.exercice().nb_items, 2);

        // No item at all: no point, the time runs, the page never completes.
        Partie vide({});
        vide.p.prepare_page(vide.t.hasard, vide.t.horloge);
        QVERIFY(colonne(vide.p, true).isEmpty());
        QVERIFY(colonne(vide.p, false).isEmpty());
        vide.p.tic();
        QCOMPARE(vide.p.secondes(), 1);
        QVERIFY(!vide.p.page_complete());
        // Quitting stays possible with nothing to link, and the help hides because this file has
        // no @A line.
        QVERIFY(vide.p.quitter_visible());
        QVERIFY(!vide.p.aide_visible());

        // Ten full pages: the last has no page after it.
        QStringList dix;
        for (int p = 1; p <= 10; ++p)
            dix << u"g%1|d"_s.arg(p) << u"-----"_s;
        Partie longue(dix);
        for (int p = 1; p <= 10; ++p) {
            longue.page(1, 1);
            // Only page 10 has no page after it, so encore_pages turns false there alone.
            QCOMPARE(longue.p.encore_pages(), p < 10);
            longue.lie(u"g%1"_s.arg(p), u"d"_s);
        }
        QVERIFY(longue.p.termine());
        QCOMPARE(longue.p.liens(), 10);
    }

    void results_line_fields_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("secondes");
        QTest::addColumn<QString>("ligne");
        // The four counters passed below, each right-aligned in four columns and followed by a
        // bar.
        const QString nombres = u"   5|   5|   1|   2|"_s;
        // QDate(2009, 3, 25) is written as 09-03-25, the title is padded to 45 characters and 143
        // becomes " 143".
        QTest::addRow("worked example")
            << u"Les animaux et leurs petits"_s << 143
            << u"09-03-25|Les animaux et leurs petits                  |   5|   5|   1|   2| 143|"_s;
        QTest::addRow("title of 45 fills the field")
            << QString(45, u'x') << 7
            << u"09-03-25|"_s + QString(45, u'x') + u'|' + nombres + u"   7|"_s;
        // The 46-character title loses its last character, W, and 12345 keeps only its last four
        // digits, 2345.
        QTest::addRow("longer title cut to 45, count to its last 4")
            << QString(44, u'y') + u"ZW"_s << 12345
            << u"09-03-25|"_s + QString(44, u'y') + u"Z|"_s + nombres + u"2345|"_s;
        // The title field has a fixed width, so a bar inside it moves no later bar. Its 3
        // characters plus 42 spaces fill the 45.
        QTest::addRow("a bar in the title moves nothing")
            << u"a|b"_s << 0 << u"09-03-25|a|b"_s + QString(42, u' ') + u'|' + nombres + u"   0|"_s;
    }
    void results_line_fields()
    {
        QFETCH(QString, titre);
        QFETCH(int, secondes);
        QFETCH(QString, ligne);
        const QString faite =
            ligne_bilan(date_bilan(QDate(2009, 3, 25)), titre, {5, 5, 1, 2, secondes});
        QCOMPARE(faite, ligne);
        QCOMPARE(faite.size(), 80);
        // Bar positions count from 1: 8 date characters plus a bar gives 9, then 45 title
        // characters plus a bar gives 55, then one every 5 up to 80.
        for (int position : {9, 55, 60, 65, 70, 75, 80})
            QCOMPARE(faite[position - 1], u'|');
    }
};

QTEST_APPLESS_MAIN(TestPlateau)
#include "tst_plateau.moc"
