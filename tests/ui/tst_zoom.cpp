/*
 * Checks the zoom helpers against fixed cases: the automatic factor chosen for a screen size, the
 * factor read from a deployment's VEK.INI, and how applique_zoom hands the factor to Qt through
 * QT_SCALE_FACTOR. The tests that set the variable rely on cleanup to clear it after each test
 * function, so no test inherits another's scale.
 */
#include "support/deploiement_test.h"
#include "ui/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek::ui;

class TestZoom final : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("QT_SCALE_FACTOR"); }

    // Each row pairs an available screen size with the factor zoom_auto must return; the last two
    // rows show that an empty size gives 1.0 and an oversized one is clamped to zoom_max.
    void fits_the_screen_data()
    {
        QTest::addColumn<QSize>("disponible");
        QTest::addColumn<double>("facteur");
        QTest::addRow("the size it was drawn for") << QSize(800, 600) << 1.0;
        QTest::addRow("laptop, height decides") << QSize(1280, 800) << 1.3;
        QTest::addRow("full HD") << QSize(1920, 1080) << 1.8;
        QTest::addRow("full HD under a task bar") << QSize(1920, 1040) << 1.7;
        QTest::addRow("4K") << QSize(3840, 2160) << 3.6;
        QTest::addRow("portrait, width decides") << QSize(1080, 1920) << 1.3;
        QTest::addRow("small netbook shrinks to fit") << QSize(1024, 552) << 0.9;
        QTest::addRow("no screen known") << QSize(0, 0) << 1.0;
        QTest::addRow("absurd screen is bounded") << QSize(100000, 100000) << zoom_max;
    }
    void fits_the_screen()
    {
        QFETCH(QSize, disponible);
        QFETCH(double, facteur);
        QCOMPARE(zoom_auto(disponible), facteur);
        // The layout scaled by the factor fits.
        if (disponible.width() > 0 && facteur > zoom_min && facteur < zoom_max) {
            QVERIFY(taille_dessin.width() * facteur <= disponible.width());
            QVERIFY(taille_dessin.height() * facteur <= disponible.height());
        }
    }

    // Every unusable value expects 1.8, the same factor the "full HD" row gives for 1920×1080, so
    // a bad setting falls back to the automatic zoom.
    void setting_read_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<double>("facteur");
        QTest::addRow("no settings file") << QByteArray() << 1.8;
        QTest::addRow("no zoom line") << QByteArray("langue=fr\r\n") << 1.8;
        QTest::addRow("auto") << QByteArray("zoom=auto\r\n") << 1.8;
        QTest::addRow("original size") << QByteArray("zoom=1\r\n") << 1.0;
        QTest::addRow("a number") << QByteArray("langue=fr\r\nzoom = 1.5\r\n") << 1.5;
        QTest::addRow("decimal comma") << QByteArray("zoom=2,5\r\n") << 2.5;
        QTest::addRow("words") << QByteArray("zoom=grand\r\n") << 1.8;
        QTest::addRow("zero") << QByteArray("zoom=0\r\n") << 1.8;
        QTest::addRow("negative") << QByteArray("zoom=-2\r\n") << 1.8;
        QTest::addRow("huge") << QByteArray("zoom=1e300\r\n") << 1.8;
        QTest::addRow("not a number") << QByteArray("zoom=nan\r\n") << 1.8;
        QTest::addRow("empty") << QByteArray("zoom=\r\n") << 1.8;
        QTest::addRow("commented out") << QByteArray("# zoom=3\r\n") << 1.8;
        // The explicit length keeps the bytes after the embedded NUL, which would otherwise end
        // the string.
        QTest::addRow("binary") << QByteArray("zoom=\xff\x00\x01\r\n", 9) << 1.8;
    }
    void setting_read()
    {
        QFETCH(QByteArray, ini);
        QFETCH(double, facteur);
        const vek::test::DeploiementTest d(false);
        // QByteArray() is null, so the "no settings file" row writes nothing at all, unlike an
        // empty file.
        if (!ini.isNull())
            d.ecrit(u"ressourc/VEK.INI"_s, ini);
        QCOMPARE(zoom_deploiement(d.programme(), QSize(1920, 1080)), facteur);
    }

    // Qt takes the factor: an application made after it (as the program makes its own after
    // the probe) sees the screen in its own, larger pixels.
    void applied_to_the_next_application()
    {
        int argc = 1;
        char nom[] = "tst_zoom";
        char* argv[] = {nom, nullptr};
        // Only one QGuiApplication may exist at a time, so each one lives in its own block and is
        // destroyed before the next is built.
        QSize sans_zoom;
        {
            const QGuiApplication sonde(argc, argv);
            QVERIFY(QGuiApplication::primaryScreen());
            sans_zoom = QGuiApplication::primaryScreen()->size();
        }
        QCOMPARE(applique_zoom(2.0), 2.0);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        {
            const QGuiApplication app(argc, argv);
            const QScreen* ecran = QGuiApplication::primaryScreen();
            QVERIFY(ecran);
            QCOMPARE(ecran->devicePixelRatio(), 2.0);
            // With a scale of 2 the screen reports half as many logical pixels as the probe saw.
            QCOMPARE(ecran->size(), sans_zoom / 2);
        }
        // A factor set by the desktop is kept and multiplied.
        QCOMPARE(applique_zoom(1.5), 3.0);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("3"));
        // Back to one: Qt is left alone.
        qputenv("QT_SCALE_FACTOR", "1");
        QCOMPARE(applique_zoom(1.0), 1.0);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    }
};

// No application object is created here, which lets the test build its own QGuiApplication after
// setting the variable.
QTEST_APPLESS_MAIN(TestZoom)
#include "tst_zoom.moc"
