/*
 * Checks the placement formulas in twips and the conversion to pixels, at 15 twips per pixel (1440
 * twips per 96 px).
 */
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QTest>

using namespace vek::ui;

class TestPlacement final : public QObject {
    Q_OBJECT
private slots:
    void panels_by_formula_data()
    {
        QTest::addColumn<QSizeF>("ecran");
        QTest::addColumn<QSizeF>("panneau");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QPointF>("place");
        // x = (12000 − 9435) / 2 = 1282.5; y = (9000 − 5835) / 2 × fraction = 1582.5 × fraction,
        // which must come to 1899.
        QTest::addRow("name panel") << QSizeF(12000, 9000) << QSizeF(9435, 5835) << fraction_accueil
                                    << QPointF(1282.5, 1899);
        QTest::addRow("results panel") << QSizeF(12000, 9000) << QSizeF(9195, 5775)
                                       << fraction_bilan << QPointF(1402.5, 2418.75);
        QTest::addRow("input box") << QSizeF(12000, 9000) << QSizeF(4110, 2490) << fraction_saisie
                                   << QPointF(3945, 2766.75);
        // With 0.5 the panel sits mid-screen: (12000 − 3300) / 2 = 4350 and (9000 − 3120) / 2 =
        // 2940.
        QTest::addRow("centred") << QSizeF(12000, 9000) << QSizeF(3300, 3120) << 0.5
                                 << QPointF(4350, 2940);
    }
    void panels_by_formula()
    {
        QFETCH(QSizeF, ecran);
        QFETCH(QSizeF, panneau);
        QFETCH(double, fraction);
        QFETCH(QPointF, place);
        QCOMPARE(place_centre(ecran, panneau, fraction), place);
    }

    // The title sits 300 twips right of the panel and 800 twips above it.
    void title_above_its_panel() { QCOMPARE(place_titre({1282.5, 1899}), QPointF(1582.5, 1099)); }

    void one_conversion_from_twips()
    {
        QCOMPARE(px(1440), 96);
        QCOMPARE(px(15), 1);
        QCOMPARE(twips(96), 1440.0);
        // Neighbours in twips stay neighbours in pixels.
        const QRect a = rect_twips(60, 840, 3735, 315);
        const QRect b = rect_twips(3795, 840, 105, 315);
        // a starts at 60 / 15 = 4 px and is 3735 / 15 = 249 px wide, so its right() is 252; b
        // starts at 3795 / 15 = 253 px. That leaves no gap and no overlap.
        QCOMPARE(a.right() + 1, b.left());
    }
};

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
