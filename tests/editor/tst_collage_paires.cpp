/*
 * Tests the clipboard helpers the editor uses. analyse_collage sorts pasted text into pairs, plain
 * text or a refusal, and counts lines that are not full pairs. place_paires spreads pairs over the
 * PagesEditeur pages, starting at a given page and row, and reports what stays on screen and what
 * was left out. The page tables are filled and read back with the helpers from table_test.h.
 */
#include "editor/collage_paires.h"
#include "table_test.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::page;
using test::premieres;
using test::remplit;

namespace {

// "left=right" for each pair.
QString resume(const QList<PaireCollee>& paires)
{
    QStringList vus;
    for (const PaireCollee& p : paires)
        vus.append(p.gauche + u'=' + p.droite);
    return vus.join(u", "_s);
}

// Blanks around each item show whether a step trims: rows returned for the boxes keep "  g1",
// while rows stored in the table read "g3|d3".
QList<PaireCollee> paires_numerotees(int n)
{
    QList<PaireCollee> paires;
    for (int i = 1; i <= n; ++i)
        paires.append({u"  g%1"_s.arg(i), u" d%1  "_s.arg(i)});
    return paires;
}

} // namespace

class TestCollagePaires final : public QObject {
    Q_OBJECT

private slots:
    void clipboard_texts_in_an_entry_box_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("attendu"); // the pairs, or the plain text
        QTest::addColumn<int>("incompletes");
        QTest::addRow("spreadsheet copy, CR LF and a final break")
            << u"chat\tcat\r\nchien\tdog\r\n"_s << int(TexteColle::Paires)
            << u"chat=cat, chien=dog"_s << 0;
        QTest::addRow("bars, LF only")
            << u"un|one\ndeux|two"_s << int(TexteColle::Paires) << u"un=one, deux=two"_s << 0;
        // Only the first separator splits a line, so "a;b;c" gives left "a" and right "b;c".
        QTest::addRow("semicolons, a further one stays on the right")
            << u"a;b;c\rd;e"_s << int(TexteColle::Paires) << u"a=b;c, d=e"_s << 0;
        // A tab is the separator whenever a line has one, so the bar stays inside the left item
        // "x|y".
        QTest::addRow("tab wins over a bar inside an item")
            << u"x|y\tz\nu\tv"_s << int(TexteColle::Paires) << u"x|y=z, u=v"_s << 0;
        QTest::addRow("one line with a separator is one pair")
            << u"la vache\tle veau"_s << int(TexteColle::Paires) << u"la vache=le veau"_s << 0;
        // Worked case: "\t" and "" are blank rows and are skipped; "c\t" and "\td" are half rows;
        // "e\tf\tg" has a third column. That makes 3 incomplete rows. "h\ti\t\t" still pairs,
        // because its extra columns are empty.
        QTest::addRow("empty sheet rows skipped, half rows and a third column counted")
            << u"a\tb\n\t\n\nc\t\n\td\ne\tf\tg\nh\ti\t\t\n"_s << int(TexteColle::Paires)
            << u"a=b, h=i"_s << 3;
        QTest::addRow("a line without the separator is not a pair")
            << u"a\tb\nseul\n"_s << int(TexteColle::Paires) << u"a=b"_s << 1;
        // A single line counts as a pair only with a tab; a lone semicolon or bar line goes into
        // the box as text, with its final break dropped.
        QTest::addRow("one line with a semicolon is a sentence for the box")
            << u"Il pleut; il fait froid."_s << int(TexteColle::Texte)
            << u"Il pleut; il fait froid."_s << 0;
        QTest::addRow("one line with a bar, and its line break, is text for the box")
            << u"pomme|poire\r\n"_s << int(TexteColle::Texte) << u"pomme|poire"_s << 0;
        QTest::addRow("one line without a separator is plain text")
            << u"le veau"_s << int(TexteColle::Texte) << u"le veau"_s << 0;
        QTest::addRow("lines without a separator join with spaces")
            << u"le\r\nveau\n"_s << int(TexteColle::Texte) << u"le veau"_s << 0;
        // Ω has no Windows-1252 byte, so the whole paste is refused and no text is kept.
        QTest::addRow("outside Windows-1252: refused")
            << u"chat\tcat\nlettre\tΩ"_s << int(TexteColle::Refuse) << QString() << 0;
    }
    void clipboard_texts_in_an_entry_box()
    {
        QFETCH(QString, texte);
        QFETCH(int, genre);
        QFETCH(QString, attendu);
        QFETCH(int, incompletes);
        // Called with both flags set, as for an entry box; other_boxes_take_plain_text covers the
        // title (false, true) and the help box (false, false).
        const TexteColle colle = analyse_collage(texte, true, true);
        QCOMPARE(int(colle.genre), genre);
        if (colle.genre == TexteColle::Paires)
            QCOMPARE(resume(colle.paires), attendu);
        else
            QCOMPARE(colle.texte, attendu);
        QCOMPARE(colle.incompletes, incompletes);
    }

    void other_boxes_take_plain_text()
    {
        // The title: line breaks and tabs become spaces, never pairs.
        TexteColle colle = analyse_collage(u"a\tb\r\nc|d\r\n"_s, false, true);
        // For the title, the final CR LF is dropped and every inner tab or break becomes one
        // space.
        QCOMPARE(colle.genre, TexteColle::Texte);
        QCOMPARE(colle.texte, u"a b c|d"_s);
        // The help box keeps the text as it is.
        colle = analyse_collage(u"a\tb\r\nc\u0007\r\n"_s, false, false);
        QCOMPARE(colle.genre, TexteColle::Texte);
        // The help box keeps tabs, CR LF and even a control character; only characters outside
        // Windows-1252 are refused.
        QCOMPARE(colle.texte, u"a\tb\r\nc\u0007\r\n"_s);
        colle = analyse_collage(u"→"_s, false, false);
        QCOMPARE(colle.genre, TexteColle::Refuse);
        QCOMPARE(colle.refuse, u"→"_s);
        // refuse names the offending characters: the whole emoji is reported, not half of its
        // surrogate pair.
        QCOMPARE(analyse_collage(u"ok \U0001F600 ok"_s, true, true).refuse, u"\U0001F600"_s);
        QCOMPARE(analyse_collage(QString(), true, true).genre, TexteColle::Texte);
    }

    void thirty_pairs_from_row_11_of_page_1()
    {
        PagesEditeur t;
        remplit(t, {2, 3, 4, 5}, 12);
        // Row 10 is zero-based, the eleventh row; table rows are one-based. Pages 2 to 5 are
        // filled with 12 rows each, so overwriting is visible.
        const PlacementPaires p = place_paires(paires_numerotees(30), 1, 10, t);
        // Rows 11 and 12 of the page shown go to its boxes; the rest is stored at once.
        QCOMPARE(p.visibles.size(), 2);
        QCOMPARE(p.visibles[0].first, 10);
        QCOMPARE(p.visibles[0].second, (PaireCollee{u"  g1"_s, u" d1  "_s}));
        QCOMPARE(p.visibles[1].first, 11);
        QVERIFY(page(t, 1).isEmpty()); // the page shown is stored only when the window stores it
        // Pairs 3 to 14 fill page 2 and 15 to 26 fill page 3, trimmed and joined with "|".
        QCOMPARE(t.ligne(1, 2), u"g3|d3"_s);
        QCOMPARE(t.ligne(12, 2), u"g14|d14"_s);
        QCOMPARE(t.ligne(1, 3), u"g15|d15"_s);
        QCOMPARE(t.ligne(12, 3), u"g26|d26"_s);
        // 2 + 12 + 12 rows hold 26 pairs: the last four go to the top of page 4, over what
        // was there, and the rest of page 4 stays.
        QCOMPARE(t.ligne(4, 4), u"g30|d30"_s);
        QCOMPARE(t.ligne(5, 4), u"4.5|x"_s);
        QCOMPARE(t.ligne(1, 5), u"5.1|x"_s);
        // Pages 2, 3 and 4 received pairs; page 1 is counted separately through visibles.
        QCOMPARE(p.pages_remplies, 3);
        QCOMPARE(p.laissees, 0);
    }

    void never_past_page_10()
    {
        PagesEditeur t;
        const PlacementPaires p = place_paires(paires_numerotees(40), 8, 0, t);
        // Worked case: 12 pairs stay on screen for page 8, 13 to 24 fill page 9, 25 to 36 fill
        // page 10, and the last 4 are left out. Pages 11 and 12 are never used.
        QCOMPARE(p.visibles.size(), 12);
        QCOMPARE(t.ligne(12, 10), u"g36|d36"_s);
        QCOMPARE(p.pages_remplies, 2);
        QCOMPARE(p.laissees, 4);
        QVERIFY(page(t, 11).isEmpty());
        QVERIFY(page(t, 12).isEmpty());

        // From row 9 of page 10 only rows 9 to 11 remain: 3 pairs shown, none stored, 2 left out.
        const PlacementPaires dix = place_paires(paires_numerotees(5), 10, 9, t);
        QCOMPARE(dix.visibles.size(), 3);
        QCOMPARE(dix.pages_remplies, 0);
        QCOMPARE(dix.laissees, 2);
        QVERIFY(page(t, 11).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCollagePaires)
#include "tst_collage_paires.moc"
