/*
 * Checks rapport_contraste against known ratios and for symmetry. It then runs
 * textes_peu_contrastes on a hand-built window with one faint, one clear, one disabled and one
 * covered label. Finally it runs the same check on each window from fenetres_vek, one data row per
 * window. Every window is shown through its montre callback, and the faint texts of all its views
 * are gathered.
 */
#include "support/contraste.h"
#include "support/fenetres_vek.h"
#include "ui/couleurs.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

// Every text on every window of vek stands out from what it is painted on by at least
// 4.5:1, the ratio the accessibility guidelines ask of body text. The windows come from one
// list (tests/support/fenetres_vek.cpp), where each new window is added.
class TestContraste final : public QObject {
    Q_OBJECT

private slots:
    // Before each test, standard paths point at test locations, so no window reads or writes the
    // user's own files.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void the_ratio_is_the_guidelines_one_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("rapport");
        // 21 and 1 are the two ends of the scale; the other rows are given to two decimals and
        // checked within 0.01.
        QTest::addRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::addRow("a colour on itself") << QColor(0, 128, 128) << QColor(0, 128, 128) << 1.0;
        QTest::addRow("white on grey 128")
            << QColor(255, 255, 255) << QColor(128, 128, 128) << 3.95;
        QTest::addRow("dark cyan on grey 128")
            << QColor(0, 192, 192) << QColor(128, 128, 128) << 1.75;
        QTest::addRow("dark blue on light cyan")
            << QColor(0, 0, 128) << QColor(0, 255, 255) << 12.76;
    }
    void the_ratio_is_the_guidelines_one()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, rapport);
        QVERIFY2(qAbs(test::rapport_contraste(a, b) - rapport) < 0.01,
                 qPrintable(QString::number(test::rapport_contraste(a, b))));
        // Swapping the colours gives the same ratio, so it does not matter which one is the text.
        QCOMPARE(test::rapport_contraste(a, b), test::rapport_contraste(b, a));
    }

    // The check itself: a faint text is found, judged against what shows through it; a
    // text that another control covers, or a disabled one, is not judged.
    void a_faint_text_is_found_on_what_shows_through_it()
    {
        QWidget fenetre;
        fenetre.resize(300, 200);
        ui::fond(&fenetre, QColor(128, 128, 128));
        auto* pale = new QLabel(u"Aide 3"_s, &fenetre);
        pale->setObjectName(u"pale"_s);
        ui::encre(pale, QColor(0, 192, 192));
        pale->setGeometry(10, 10, 100, 20);
        auto* nette = new QLabel(u"Liens 5"_s, &fenetre);
        nette->setObjectName(u"nette"_s);
        ui::encre(nette, QColor(0, 0, 0));
        nette->setGeometry(10, 40, 100, 20);
        auto* eteinte = new QLabel(u"Grisée"_s, &fenetre);
        ui::encre(eteinte, QColor(128, 128, 128));
        eteinte->setGeometry(10, 70, 100, 20);
        eteinte->setEnabled(false);
        auto* dessous = new QLabel(u"Cachée"_s, &fenetre);
        ui::encre(dessous, QColor(128, 128, 128));
        dessous->setGeometry(10, 100, 100, 20);
        auto* dessus = new QWidget(&fenetre);
        ui::fond(dessus, QColor(255, 255, 255));
        // The white widget spans y 95 to 125 and covers the "Cachée" label at y 100 to 120.
        dessus->setGeometry(0, 95, 200, 30);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        const QStringList faibles = test::textes_peu_contrastes(fenetre);
        // Only "pale" counts: black on grey passes, the disabled label is skipped, and the covered
        // one is not judged.
        QCOMPARE(faibles.size(), 1);
        // A report starts with the object name, the text, the ratio, then the ink and the colour
        // it was judged on.
        QVERIFY2(faibles[0].startsWith(u"pale \"Aide 3\": 1.75, (0,192,192) on (128,128,128)"_s),
                 qPrintable(faibles[0]));
    }

    void every_text_of_every_window_stands_out_data()
    {
        QTest::addColumn<int>("rang");
        const auto fenetres = test::fenetres_vek();
        // Rows carry an index into the list and are named after the window, so a failure names the
        // window.
        for (int i = 0; i < fenetres.size(); ++i)
            QTest::addRow("%s", qPrintable(fenetres[i].nom)) << i;
    }
    void every_text_of_every_window_stands_out()
    {
        QFETCH(int, rang);
        const test::FenetreVek fenetre = test::fenetres_vek().at(rang);
        QStringList faibles;
        int vues = 0;
        fenetre.montre([&](QWidget& w) {
            // montre can show several views of one window; each view is checked.
            ++vues;
            faibles += test::textes_peu_contrastes(w);
        });
        // Without at least one view, an empty list would pass without anything being checked.
        QVERIFY(vues > 0);
        // The same faint text seen in several views is reported once.
        faibles.removeDuplicates();
        QVERIFY2(faibles.isEmpty(), qPrintable(faibles.join(u"\n"_s)));
    }
};

QTEST_MAIN(TestContraste)
#include "tst_contraste.moc"
