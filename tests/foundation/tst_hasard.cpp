/*
 * Checks GenerateurHasard: values from tire lie in [0, 1) and spread evenly, reseeding with amorce
 * at the same time value continues the sequence instead of restarting it, and two generators built
 * with the same value and seeded alike give the same draws.
 */
#include "foundation/generateur_hasard.h"

#include <QTest>

#include <vector>

using namespace vek;

class TestHasard final : public QObject {
    Q_OBJECT
private slots:
    void draws_are_uniform_in_unit_interval()
    {
        GenerateurHasard g;
        g.amorce(36000.25);
        int cases[10] = {};
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            const double r = g.tire();
            QVERIFY(r >= 0.0 && r < 1.0);
            // r * 10 maps [0, 1) to a bucket from 0 to 9.
            ++cases[int(r * 10)];
        }
        for (int c : cases)
            QVERIFY2(c > n / 10 * 0.9 && c < n / 10 * 1.1, "a tenth of the draws in each tenth");
    }

    void seeding_with_the_same_time_does_not_restart_the_sequence()
    {
        GenerateurHasard g;
        auto suite = [&g] {
            g.amorce(50000.0);
            std::vector<double> v;
            for (int i = 0; i < 5; ++i)
                v.push_back(g.tire());
            return v;
        };
        const auto premiere = suite();
        const auto seconde = suite();
        QVERIFY(premiere != seconde);
    }

    void a_fixed_state_gives_a_fixed_sequence()
    {
        GenerateurHasard a(7);
        GenerateurHasard b(7);
        a.amorce(1.5);
        b.amorce(1.5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(a.tire(), b.tire());
    }
};

QTEST_APPLESS_MAIN(TestHasard)
#include "tst_hasard.moc"
