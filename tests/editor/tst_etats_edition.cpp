/*
 * Checks etats_edition, which takes a list of selection counts, a text-focus flag and a clipboard
 * flag, and returns whether Cut/Copy and Paste are enabled. In the four rows, Cut/Copy follows
 * whether any count is non-zero, whatever the focus. Paste is on only when a text box has focus
 * and the clipboard holds text.
 */
#include "editor/etats_edition.h"

#include <QTest>

using namespace vek;

class TestEtatsEdition final : public QObject {
    Q_OBJECT

private slots:
    void states_when_the_menu_opens_data()
    {
        QTest::addColumn<QList<qsizetype>>("selections");
        QTest::addColumn<bool>("focus_texte");
        QTest::addColumn<bool>("presse_papiers");
        QTest::addColumn<bool>("couper_copier");
        QTest::addColumn<bool>("coller");
        // Twenty-six zero counts; the second list differs only by a 3 in the last entry, so a
        // single non-zero count is enough to enable Cut/Copy.
        const QList<qsizetype> aucune(26, 0);
        QList<qsizetype> titre = aucune;
        titre.last() = 3;
        QTest::addRow("nothing selected, no focus, empty clipboard")
            << aucune << false << false << false << false;
        QTest::addRow("a selection somewhere, focus elsewhere")
            << titre << false << true << true << false;
        QTest::addRow("focus in a box, text on the clipboard")
            << aucune << true << true << false << true;
        QTest::addRow("focus in a box, clipboard without text")
            << titre << true << false << true << false;
    }
    void states_when_the_menu_opens()
    {
        QFETCH(QList<qsizetype>, selections);
        QFETCH(bool, focus_texte);
        QFETCH(bool, presse_papiers);
        QFETCH(bool, couper_copier);
        QFETCH(bool, coller);
        // The inner parentheses are needed so that the comma in the braced initialiser does not
        // split the macro's arguments.
        QCOMPARE(etats_edition(selections, focus_texte, presse_papiers),
                 (EtatsEdition{couper_copier, coller}));
    }
};

QTEST_APPLESS_MAIN(TestEtatsEdition)
#include "tst_etats_edition.moc"
