/*
 * Tests trier_liste, trier_table and compare_cles, which order results lines on the text from a
 * column's start to the end of the line. They compare the Windows-1252 bytes as unsigned values.
 * Fixed cases check the column starts from debuts_colonnes, empty and short lines, byte order
 * against code points, and the exact order of equal keys left by the heap sort. Random lines from
 * seeded generators are checked against avant_reference, an independent comparison, and for lines
 * lost or added.
 */
#include "foundation/cp1252.h"
#include "results/tri_bilan.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// An 80-character results line, as the board writes it.
QString ligne(const QString& date, const QString& titre, int items, int liens, int aides, int faux,
              int secondes)
{
    // Right-justifying in 4 makes numbers compare as text in numeric order: " 300" comes before
    // "1234" because a space is below any digit.
    const auto nombre = [](int n) { return QString::number(n).rightJustified(4, u' '); };
    // The title is padded or cut to 45 characters, so 8 + 1 + 45 + 1 + 5 × (4 + 1) = 80.
    return date + u'|' + titre.leftJustified(45, u' ', true) + u'|' + nombre(items) + u'|' +
           nombre(liens) + u'|' + nombre(aides) + u'|' + nombre(faux) + u'|' + nombre(secondes) +
           u'|';
}

// The order a reader of the file expects, written independently of the sort: the keys'
// Windows-1252 bytes compared as unsigned numbers.
bool avant_reference(const QString& a, const QString& b, int debut)
{
    // debut counts from 1. The encode result is dereferenced unchecked; it is called only on lines
    // that ligne_au_hasard made with cp1252::decode.
    const QByteArray ca = *cp1252::encode(QStringView(a).mid(debut - 1));
    const QByteArray cb = *cp1252::encode(QStringView(b).mid(debut - 1));
    return std::lexicographical_compare(
        ca.begin(), ca.end(), cb.begin(), cb.end(), [](char x, char y) {
            // Compared as unsigned, bytes from 0x80 upwards come after ASCII; as signed chars they
            // would come first.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
}

QString ligne_au_hasard(QRandomGenerator& hasard)
{
    // Few distinct characters, so that equal keys and shared prefixes are common.
    static const QByteArray alphabet("  0129|AZaz\x80\x97\x9f\xc9\xe9\xff\x00", 17);
    // Lengths run from 0 to 89, so empty lines and lines shorter than a column start are common
    // and give empty keys.
    const int longueur = int(hasard.bounded(90));
    QByteArray octets;
    for (int i = 0; i < longueur; ++i)
        octets.append(alphabet[qsizetype(hasard.bounded(alphabet.size()))]);
    return cp1252::decode(octets);
}

} // namespace

class TestTriBilan final : public QObject {
    Q_OBJECT
private slots:
    void sorts_on_the_column_to_the_end_of_the_line_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("attendu");
        const QString a = ligne(u"09-03-02"_s, u"Animaux"_s, 5, 5, 0, 0, 300);
        const QString b = ligne(u"08-12-25"_s, u"Animaux"_s, 5, 4, 1, 2, 1234);
        const QString c = ligne(u"09-01-15"_s, u"Animaux"_s, 12, 12, 0, 1, 95);
        // yy-mm-dd compares as text in calendar order within one century: 08-12-25, then 09-01-15,
        // then 09-03-02.
        QTest::addRow("dates in calendar order")
            << 0 << QStringList{a, b, c} << QStringList{b, c, a};
        const QString m1 = ligne(u"09-03-02"_s, u"Métiers"_s, 10, 9, 0, 0, 60);
        const QString m2 = ligne(u"08-01-01"_s, u"Métiers"_s, 8, 8, 0, 0, 60);
        const QString m3 = ligne(u"07-01-01"_s, u"Métiers"_s, 10, 7, 0, 0, 60);
        // The padded titles are equal, so the key runs on into the counts: " 8" comes first, then
        // "10|  7" before "10|  9".
        QTest::addRow("equal titles ordered by the numbers after them")
            << 1 << QStringList{m1, m2, m3} << QStringList{m2, m3, m1};
        // Column 6 keys "  95", " 300" and "1234" in that order.
        QTest::addRow("1234 seconds after 300")
            << 6 << QStringList{b, a, c} << QStringList{c, a, b};
        const QString z = ligne(u"09-01-01"_s, u"Zoo"_s, 1, 1, 1, 1, 1);
        const QString e_aigu = ligne(u"09-01-01"_s, u"Été"_s, 1, 1, 1, 1, 1);
        const QString abeille = ligne(u"09-01-01"_s, u"abeille"_s, 1, 1, 1, 1, 1);
        const QString zebre = ligne(u"09-01-01"_s, u"zèbre"_s, 1, 1, 1, 1, 1);
        const QString ete = ligne(u"09-01-01"_s, u"été"_s, 1, 1, 1, 1, 1);
        const QString ours = ligne(u"09-01-01"_s, u"Ours"_s, 1, 1, 1, 1, 1);
        // ASCII capitals come before small letters, and 'z' (0x7A) comes before É (0xC9), which
        // comes before é (0xE9).
        QTest::addRow("capitals, small letters, then accented letters")
            << 1 << QStringList{ete, abeille, e_aigu, zebre, z, ours}
            << QStringList{ours, z, abeille, zebre, e_aigu, ete};
        // An empty line has an empty key, which comes before any other.
        QTest::addRow("an empty line first on the date")
            << 0 << QStringList{a, QString(), b} << QStringList{QString(), b, a};
        QTest::addRow("an empty line first on the time")
            << 6 << QStringList{b, a, QString()} << QStringList{QString(), a, b};
        // A line too short to reach the column has an empty key.
        QTest::addRow("a short line has an empty key")
            << 3 << QStringList{a, u"09-01-01|court"_s} << QStringList{u"09-01-01|court"_s, a};
        // By byte: the signs of 0x80..0x9F come before the Latin-1 letters, unlike their
        // Unicode code points.
        QTest::addRow("Windows-1252 bytes, not code points")
            << 0 << QStringList{u"ÿ"_s, u"—"_s, u"Ÿ"_s, u"¡"_s, u"Œ"_s, u"€"_s, u"é"_s}
            << QStringList{u"€"_s, u"Œ"_s, u"—"_s, u"Ÿ"_s, u"¡"_s, u"é"_s, u"ÿ"_s};
        // A key that is a prefix of another comes first, and a NUL (byte 0) is lower than every
        // other byte.
        QTest::addRow("a prefix comes first, NUL before everything")
            << 0 << QStringList{u"abc"_s, u"ab"_s, QString(QChar(0)) + u"z"_s, u"a"_s}
            << QStringList{QString(QChar(0)) + u"z"_s, u"a"_s, u"ab"_s, u"abc"_s};
    }
    void sorts_on_the_column_to_the_end_of_the_line()
    {
        QFETCH(int, colonne);
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, attendu);
        // debuts_colonnes turns a column index into its 1-based start.
        QCOMPARE(trier_liste(lignes, debuts_colonnes[size_t(colonne)]), attendu);
    }

    // Equal keys come out as the heap sort's steps leave them, worked out by hand.
    void equal_keys_keep_the_heap_sort_order_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("attendu");
        // With start 2 every key is "|x", and the heap sort leaves equal keys out of their input
        // order.
        QTest::addRow("two") << QStringList{u"A|x"_s, u"B|x"_s} << QStringList{u"B|x"_s, u"A|x"_s};
        QTest::addRow("three") << QStringList{u"A|x"_s, u"B|x"_s, u"C|x"_s}
                               << QStringList{u"B|x"_s, u"C|x"_s, u"A|x"_s};
        QTest::addRow("four") << QStringList{u"A|x"_s, u"B|x"_s, u"C|x"_s, u"D|x"_s}
                              << QStringList{u"B|x"_s, u"C|x"_s, u"D|x"_s, u"A|x"_s};
        // The sift lifts y to the root and sends it last; C then A take the root in turn.
        QTest::addRow("mixed") << QStringList{u"A|x"_s, u"B|y"_s, u"C|x"_s}
                               << QStringList{u"A|x"_s, u"C|x"_s, u"B|y"_s};
    }
    void equal_keys_keep_the_heap_sort_order()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, attendu);
        // Start 2 skips the first letter, so only what follows the letter decides the order.
        QCOMPARE(trier_liste(lignes, 2), attendu);
    }

    void only_the_first_n_entries_take_part()
    {
        QStringList table{u"c"_s, u"b"_s, u"a"_s, u"0"_s};
        // Only the first 3 entries are sorted. The "0" at index 3 stays put although it would sort
        // first.
        trier_table(table, 3, 1);
        QCOMPARE(table, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"0"_s}));
        // Counts of 0 and 1 leave the table unchanged.
        trier_table(table, 0, 1);
        trier_table(table, 1, 1);
        QCOMPARE(table, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"0"_s}));
    }

    void random_lines_sort_like_the_reference_and_none_is_lost_data()
    {
        QTest::addColumn<int>("nombre");
        // Sizes cover empty, tiny and odd heaps and go past 500.
        for (int n : {0, 1, 2, 3, 5, 8, 31, 200, 501, 2000})
            QTest::addRow("%d lines", n) << n;
    }
    void random_lines_sort_like_the_reference_and_none_is_lost()
    {
        QFETCH(int, nombre);
        // The seed depends on the size, so each row is reproducible and draws different lines.
        QRandomGenerator hasard(quint32(nombre) * 7919u + 1u);
        for (int essai = 0; essai < 10; ++essai) {
            QStringList lignes;
            for (int i = 0; i < nombre; ++i)
                lignes.append(ligne_au_hasard(hasard));
            // Each trial picks one of the nombre_colonnes column starts at random.
            const int debut = debuts_colonnes[size_t(hasard.bounded(nombre_colonnes))];
            const QStringList triees = trier_liste(lignes, debut);
            // Neighbours must never be in reverse under the reference; equal keys may stand in
            // either order.
            for (qsizetype i = 1; i < triees.size(); ++i)
                QVERIFY2(!avant_reference(triees[i], triees[i - 1], debut),
                         qPrintable(u"out of order at %1"_s.arg(i)));
            // Sorting both copies the same way compares them as multisets, so a line lost, added
            // or duplicated makes them differ.
            QStringList avant = lignes;
            QStringList apres = triees;
            std::sort(avant.begin(), avant.end());
            std::sort(apres.begin(), apres.end());
            QCOMPARE(apres, avant);
        }
    }

    void key_comparison_agrees_with_the_reference()
    {
        QRandomGenerator hasard(12345);
        for (int i = 0; i < 5000; ++i) {
            const QString a = ligne_au_hasard(hasard);
            const QString b = ligne_au_hasard(hasard);
            // With start 1 the key is the whole line. The reference gives -1 if a sorts first, 1
            // if b does, and 0 for equal keys.
            const int attendu = avant_reference(a, b, 1) ? -1 : (avant_reference(b, a, 1) ? 1 : 0);
            const int c = compare_cles(a, b);
            // Only the sign of compare_cles is checked, not its size.
            QCOMPARE((c > 0) - (c < 0), attendu);
        }
    }
};

QTEST_APPLESS_MAIN(TestTriBilan)
#include "tst_tri_bilan.moc"
