/*
 * Tests Resultats, which loads a results file into lines, sorts them by a column and erases chosen
 * rows by rewriting the file. It also tests the free functions retire_lignes and ajoute_lignes.
 * Most tests write exact bytes with ecrit, call charge and trie, then call efface and compare the
 * file's bytes read back with lit. Erasing works against what the file holds at that moment, so
 * lines appended meanwhile survive. Failures such as Absent, LectureSeule or TropGrand leave both
 * the file and the loaded lines as they were.
 */
#include "results/resultats.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

// Builds a fixed-width line whose day is 10 + i % 20, whose title is padded to 36 and whose
// seconds are right-justified in 4. For example, i = 3 with secondes = 7 gives "09-03-13|Exercice
// 3 …|  10|  10|   0|   0|   7|". Distinct i values give distinct titles, so lines never repeat.
QByteArray ligne_de_temps(int i, int secondes)
{
    return "09-03-" + QByteArray::number(10 + i % 20) + "|Exercice " +
           QByteArray::number(i).leftJustified(36, ' ') + "|  10|  10|   0|   0|" +
           QByteArray::number(secondes).rightJustified(4, ' ') + "|";
}

} // namespace

// The results file behind the results screen: what is read is what is rewritten.
class TestResultats final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString chemin() const { return m_dossier.filePath(u"EXO_0102.DAT"_s); }

private slots:
    // The temporary directory is shared by all tests, so each test starts without the file.
    void init() { QFile::remove(chemin()); }

    void odd_lines_open_and_survive_an_erase_byte_for_byte_data()
    {
        // rangs are the row indices chosen for erasing after the date sort.
        QTest::addColumn<QList<int>>("rangs");
        QTest::addRow("a whole line") << QList<int>{2};
        QTest::addRow("the empty line and the binary one") << QList<int>{0, 5};
        QTest::addRow("the NUL line and the short one") << QList<int>{3, 1};
    }
    void odd_lines_open_and_survive_an_erase_byte_for_byte()
    {
        QFETCH(QList<int>, rangs);
        // Lines of every shape, already in date order so that loading keeps their order.
        const QByteArray original = lit(test::fixture(__FILE__, u"lignes_diverses.dat"_s));
        // An empty read means the fixture was not found.
        QVERIFY(!original.isEmpty());
        ecrit(chemin(), original);
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        QCOMPARE(r.lignes().size(), 6);
        // The second line starts with a NUL character, and loading keeps it.
        QCOMPARE(r.lignes()[1].at(0), QChar(0));
        // The fixture is already in date order, so after this sort row i is line i of the file.
        r.trie(0);
        // Splitting on '\n' leaves any CR before it inside the piece, so the expected bytes keep
        // each line's own ending.
        const QList<QByteArray> lignes = original.split('\n');
        QByteArray attendu;
        for (int i = 0; i < 6; ++i)
            if (!rangs.contains(i))
                attendu += lignes[i] + '\n';
        QCOMPARE(r.efface(rangs), ErreurFichier::Aucune);
        QCOMPARE(lit(chemin()), attendu);
        QCOMPARE(r.lignes().size(), 6 - rangs.size());
    }

    // affichees are the rows shown on screen and rangs are the ones chosen. actuelles is the file
    // as it is now and restantes is what should remain.
    void erasing_removes_the_chosen_lines_from_the_file_as_it_is_now_data()
    {
        QTest::addColumn<QStringList>("affichees");
        QTest::addColumn<QList<int>>("rangs");
        QTest::addColumn<QStringList>("actuelles");
        QTest::addColumn<QStringList>("restantes");
        const QStringList abc = {u"a"_s, u"b"_s, u"c"_s};
        QTest::addRow("nothing changed since")
            << abc << QList<int>{1} << abc << QStringList{u"a"_s, u"c"_s};
        QTest::addRow("a line appended since stays")
            << abc << QList<int>{0} << (abc + QStringList{u"d"_s})
            << QStringList{u"b"_s, u"c"_s, u"d"_s};
        QTest::addRow("a line erased elsewhere stays gone")
            << abc << QList<int>{0} << QStringList{u"a"_s, u"c"_s} << QStringList{u"c"_s};
        // Lines are matched by content: shown a, a, b with row 1 chosen removes a single "a" from
        // the file a, b, a, which leaves a, b.
        QTest::addRow("one occurrence of a repeated line goes")
            << QStringList{u"a"_s, u"a"_s, u"b"_s} << QList<int>{1}
            << QStringList{u"a"_s, u"b"_s, u"a"_s} << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("the same line appended again is kept")
            << QStringList{u"a"_s, u"b"_s} << QList<int>{0} << QStringList{u"a"_s, u"b"_s, u"a"_s}
            << QStringList{u"b"_s, u"a"_s};
        // Shown c, a, b with "a" chosen against the file a, b, e, c, d: the shown survivors c, b
        // come first, then the lines the screen never had, e and d, in file order.
        QTest::addRow("shown order first, then the new lines in file order")
            << QStringList{u"c"_s, u"a"_s, u"b"_s} << QList<int>{1}
            << QStringList{u"a"_s, u"b"_s, u"e"_s, u"c"_s, u"d"_s}
            << QStringList{u"c"_s, u"b"_s, u"e"_s, u"d"_s};
    }
    void erasing_removes_the_chosen_lines_from_the_file_as_it_is_now()
    {
        QFETCH(QStringList, affichees);
        QFETCH(QList<int>, rangs);
        QFETCH(QStringList, actuelles);
        QFETCH(QStringList, restantes);
        // One flag per shown row, true for the chosen ones.
        QList<bool> choix(affichees.size(), false);
        for (int r : rangs)
            choix[r] = true;
        QCOMPARE(retire_lignes(affichees, choix, actuelles), restantes);
    }

    void a_line_written_from_another_pc_while_the_screen_is_open_survives_an_erase()
    {
        ecrit(chemin(), ligne_de_temps(1, 5) + "\r\n" + ligne_de_temps(2, 6) + "\r\n");
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        r.trie(0);
        // A pupil finishes an exercise on another PC.
        QCOMPARE(ajoute_lignes(chemin(), {QString::fromLatin1(ligne_de_temps(3, 7))}),
                 ErreurFichier::Aucune);
        // After the date sort, row 0 is the i = 1 line (day 11). Only that line goes, and the
        // appended i = 3 line stays.
        QCOMPARE(r.efface({0}), ErreurFichier::Aucune);
        QCOMPARE(lit(chemin()), ligne_de_temps(2, 6) + "\r\n" + ligne_de_temps(3, 7) + "\r\n");
        QCOMPARE(r.lignes().size(), 2); // the screen shows what the file holds
        // Gone since: nothing is written back.
        QFile::remove(chemin());
        // Once the file is removed, erasing reports Absent and does not create the file again.
        QCOMPARE(r.efface({0}), ErreurFichier::Absent);
        QVERIFY(!QFile::exists(chemin()));
    }

    void the_file_takes_the_order_of_the_last_sort()
    {
        ecrit(chemin(), ligne_de_temps(1, 300) + "\r\n" + ligne_de_temps(2, 1234) + "\r\n" +
                            ligne_de_temps(3, 7) + "\r\n" + ligne_de_temps(4, 95) + "\r\n");
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        // Column 6 is the seconds: 300, 1234, 7, 95 sort to 7, 95, 300, 1234, and erasing row 1
        // removes the 95 line.
        r.trie(6);
        QCOMPARE(r.colonne(), 6);
        QCOMPARE(r.efface({1}), ErreurFichier::Aucune);
        QCOMPARE(lit(chemin()), ligne_de_temps(3, 7) + "\r\n" + ligne_de_temps(1, 300) + "\r\n" +
                                    ligne_de_temps(2, 1234) + "\r\n");
    }

    // 620 lines are more than 500, so a sort or erase that stopped at 500 would show here.
    void more_than_500_lines_are_all_sorted_and_none_is_lost()
    {
        // Times fall as the file grows, so the sort must reach every line to reverse them.
        QByteArray octets;
        const int n = 620;
        for (int i = 0; i < n; ++i)
            octets += ligne_de_temps(i, 2000 - i) + "\r\n";
        ecrit(chemin(), octets);
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        r.trie(6);
        QCOMPARE(r.lignes().size(), n);
        QCOMPARE(r.lignes().first(), QString::fromLatin1(ligne_de_temps(n - 1, 2000 - (n - 1))));
        QCOMPARE(r.lignes().last(), QString::fromLatin1(ligne_de_temps(0, 2000)));
        // Row 0 is i = 619. Row 550 is i = 619 - 550 = 69.
        QCOMPARE(r.efface({0, 550}), ErreurFichier::Aucune);
        const QList<QByteArray> restantes = lit(chemin()).split('\n');
        QCOMPARE(restantes.size(), n - 2 + 1); // the last CR LF leaves an empty piece
        QByteArray attendu;
        for (int i = n - 1; i >= 0; --i)
            if (i != n - 1 && i != n - 1 - 550)
                attendu += ligne_de_temps(i, 2000 - i) + "\r\n";
        QCOMPARE(lit(chemin()), attendu);
    }

    void chosen_lines_come_in_list_order()
    {
        ecrit(chemin(), "a\r\nb\r\nc\r\nd\r\n");
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        // Indices outside 0..3 (9 and -1) are dropped and the repeated 3 gives "d" once. Output
        // follows the lines' order, not the order asked.
        QCOMPARE(r.choisies({3, 0, 9, -1, 3}), (QStringList{u"a"_s, u"d"_s}));
    }

    void a_read_only_file_is_left_whole_and_the_caller_told()
    {
        const QByteArray original = "a\r\nb\r\n";
        ecrit(chemin(), original);
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        // With write permission gone, efface reports LectureSeule and neither the lines nor the
        // bytes change.
        QVERIFY(QFile::setPermissions(chemin(), QFile::ReadOwner | QFile::ReadGroup));
        QCOMPARE(r.efface({0}), ErreurFichier::LectureSeule);
        QCOMPARE(r.lignes(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(lit(chemin()), original);
        QFile::setPermissions(chemin(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void a_file_that_cannot_be_read_leaves_the_lines_as_they_were()
    {
        ecrit(chemin(), "a\r\n");
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        QFile::remove(chemin());
        // A failed reload keeps the lines of the last good load.
        QCOMPARE(r.charge(), ErreurFichier::Absent);
        QCOMPARE(r.lignes(), QStringList{u"a"_s});
        // One byte over taille_max_texte is refused as TropGrand, again keeping the old lines.
        ecrit(chemin(), QByteArray(taille_max_texte + 1, 'x'));
        QCOMPARE(r.charge(), ErreurFichier::TropGrand);
        QCOMPARE(r.lignes(), QStringList{u"a"_s});
    }

    void names_match_without_regard_to_case()
    {
        // Only a lower-case name exists, while r is given the upper-case path.
        ecrit(m_dossier.filePath(u"exo_0102.dat"_s), "a\r\n");
        Resultats r(chemin());
        QCOMPARE(r.charge(), ErreurFichier::Aucune);
        QCOMPARE(r.efface({0}), ErreurFichier::Aucune);
        // Erasing the only line leaves the existing lower-case file empty rather than removing it.
        QCOMPARE(lit(m_dossier.filePath(u"exo_0102.dat"_s)), QByteArray());
        QVERIFY(!QFile::exists(chemin()));
        QFile::remove(m_dossier.filePath(u"exo_0102.dat"_s));
    }
};

QTEST_APPLESS_MAIN(TestResultats)
#include "tst_resultats.moc"
