/*
 * Tests the page commands copier_page, couper_page and coller_page on a PagesEditeur. Pages 1 to
 * 10 hold the exercise, page 11 catches the page pushed out by an insertion, and page 12 is the
 * page clipboard. A paste inserts a page and shifts the later ones down, so page 10's content
 * falls off; a cut moves a page to the clipboard and shifts the later ones up.
 */
#include "editor/commandes_pages.h"
#include "table_test.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::page;
using test::premieres;
using test::remplit;

class TestCommandesPages final : public QObject {
    Q_OBJECT

private slots:
    void copy_page_3_then_paste_on_5_shifts_5_to_9_and_drops_10()
    {
        PagesEditeur t;
        remplit(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        copier_page(t, 3);
        QCOMPARE(page(t, 12), u"1=3.1|x 2=3.2|x"_s);
        QCOMPARE(premieres(t), u"1.1 2.1 3.1 4.1 5.1 6.1 7.1 8.1 9.1 10.1 - 3.1"_s);
        // Pasting on 5 pushes pages 5 to 9 down one place; the old page 10 passes through page 11
        // and is gone.
        coller_page(t, 5);
        QCOMPARE(premieres(t), u"1.1 2.1 3.1 4.1 3.1 5.1 6.1 7.1 8.1 9.1 - 3.1"_s);
        QCOMPARE(page(t, 5), u"1=3.1|x 2=3.2|x"_s);
        QCOMPARE(page(t, 10), u"1=9.1|x 2=9.2|x"_s);
        QCOMPARE(page(t, 11), QString()); // the spill page is empty again
        // The clipboard keeps its page: a second paste inserts it again.
        coller_page(t, 1);
        QCOMPARE(premieres(t), u"3.1 1.1 2.1 3.1 4.1 3.1 5.1 6.1 7.1 8.1 - 3.1"_s);
    }

    void cut_page_on_1_of_a_three_page_exercise()
    {
        PagesEditeur t;
        remplit(t, {1, 2, 3}, 12);
        // The cut page goes to the clipboard; pages 2 and 3 move up and page 3 becomes empty.
        couper_page(t, 1);
        QCOMPARE(premieres(t), u"2.1 3.1 - - - - - - - - - 1.1"_s);
        QVERIFY(page(t, 2).startsWith(u"1=3.1|x 2=3.2|x"_s));
        QVERIFY(page(t, 2).endsWith(u"12=3.12|x"_s));
        QVERIFY(page(t, 3).isEmpty());
        QVERIFY(page(t, 12).endsWith(u"12=1.12|x"_s));
    }

    void cut_page_on_10_leaves_it_empty()
    {
        PagesEditeur t;
        remplit(t, {9, 10});
        couper_page(t, 10);
        QCOMPARE(premieres(t), u"- - - - - - - - 9.1 - - 10.1"_s);
    }

    void paste_before_any_copy_inserts_an_empty_page()
    {
        PagesEditeur t;
        remplit(t, {1, 2});
        // With an empty clipboard the paste still shifts the pages, inserting a blank page 1.
        coller_page(t, 1);
        QCOMPARE(premieres(t), u"- 1.1 2.1 - - - - - - - - -"_s);
    }

    void page_commands_touch_neither_row_0_nor_page_13()
    {
        PagesEditeur t;
        remplit(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        t.ligne(0, 0) = u"a"_s;
        t.ligne(1, 13) = u"b"_s;
        copier_page(t, 2);
        // The cut replaces the clipboard's copy of page 2 with page 4, so the paste that follows
        // puts page 4 back in place.
        couper_page(t, 4);
        coller_page(t, 4);
        QCOMPARE(t.ligne(0, 0), u"a"_s);
        QCOMPARE(t.ligne(1, 13), u"b"_s);
        // Cut then paste on the same page puts every page back.
        QCOMPARE(premieres(t), u"1.1 2.1 3.1 4.1 5.1 6.1 7.1 8.1 9.1 10.1 - 4.1"_s);
    }
};

QTEST_APPLESS_MAIN(TestCommandesPages)
#include "tst_commandes_pages.moc"
