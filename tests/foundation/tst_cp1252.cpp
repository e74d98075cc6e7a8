/*
 * Tests the Windows-1252 codec. Decoding and then encoding must give back every byte, encode
 * returns an empty optional for any character outside the code page, and depuis_oem turns an OEM
 * byte string into text one character per byte.
 */
#include "foundation/cp1252.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestCp1252 final : public QObject {
    Q_OBJECT
private slots:
    // All 256 byte values, control bytes and the high range included, must come back unchanged
    // after decode then encode.
    void every_byte_survives_a_round_trip()
    {
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(char(i));
        const auto retour = cp1252::encode(cp1252::decode(tous));
        QVERIFY(retour.has_value());
        QCOMPARE(*retour, tous);
    }

    void windows_characters_of_the_high_range()
    {
        QCOMPARE(cp1252::decode("\x80\x97\x9c\xe9"), u"€—œé"_s);
        QCOMPARE(*cp1252::encode(u"Œuvre — 5 €"_s), QByteArray("\x8cuvre \x97 5 \x80"));
    }

    void a_character_outside_the_code_page_is_refused()
    {
        QVERIFY(!cp1252::encode(u"flèche →"_s).has_value());
        QVERIFY(!cp1252::encode(u"ŝ"_s).has_value());
        QVERIFY(!cp1252::representable(QChar(0x2192)));
        QVERIFY(cp1252::representable(QChar(u'ÿ')));
    }

    // Accented OEM bytes become the matching Windows-1252 letters, and box-drawing bytes become +,
    // - and |. The result keeps the input's length and always encodes back into the code page,
    // while plain ASCII, backslash included, passes through unchanged.
    void oem_lists_convert_character_for_character_data()
    {
        QTest::addColumn<QByteArray>("oem");
        QTest::addColumn<QString>("texte");
        QTest::addRow("accents") << QByteArray("\x82t\x82 \x85 l'\x82\x63ole")
                                 << u"été à l'école"_s;
        QTest::addRow("cedilla and capitals") << QByteArray("\x80\x61 \x90T\x90") << u"Ça ÉTÉ"_s;
        QTest::addRow("box drawing") << QByteArray("\xda\xc4\xbf\xb3") << u"+-+|"_s;
        QTest::addRow("plain ascii") << QByteArray("chat\\cat") << u"chat\\cat"_s;
    }
    void oem_lists_convert_character_for_character()
    {
        QFETCH(QByteArray, oem);
        QFETCH(QString, texte);
        const QString converti = cp1252::depuis_oem(oem);
        QCOMPARE(converti, texte);
        QCOMPARE(converti.size(), oem.size());
        QVERIFY(cp1252::encode(converti).has_value());
    }
};

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
