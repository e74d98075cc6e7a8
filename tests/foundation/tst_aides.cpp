/*
 * Unit tests for the string, scrambling and sound helpers declared in foundation/aides.h. Each
 * slot calls one helper with fixed inputs and compares the result, and the data-driven slots take
 * their rows from their _data twin through QFETCH. The sound test plays nothing: test::SonScript
 * only records the paths that joue_son would play.
 */
#include "foundation/aides.h"
#include "foundation/cp1252.h"
#include "support/contexte_test.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestAides final : public QObject {
    Q_OBJECT
private slots:
    // The rows show that cadre_gauche keeps the first n characters and pads on the right, while
    // cadre_droite keeps the last n and pads on the left. For "12345" with n 4 this gives "1234"
    // and "2345", a null string is padded to n spaces, and a width of 0 gives an empty string.
    void fixed_width_fields_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("gauche");
        QTest::addColumn<QString>("droite");
        QTest::addRow("short") << u"abc"_s << 5 << u"abc  "_s << u"  abc"_s;
        QTest::addRow("long") << u"abcdef"_s << 3 << u"abc"_s << u"def"_s;
        QTest::addRow("empty") << QString() << 3 << u"   "_s << u"   "_s;
        QTest::addRow("seconds") << u"12345"_s << 4 << u"1234"_s << u"2345"_s;
        QTest::addRow("exact") << u"12"_s << 2 << u"12"_s << u"12"_s;
        QTest::addRow("zero width") << u"12"_s << 0 << QString() << QString();
    }
    void fixed_width_fields()
    {
        QFETCH(QString, texte);
        QFETCH(int, n);
        QFETCH(QString, gauche);
        QFETCH(QString, droite);
        QCOMPARE(cadre_gauche(texte, n), gauche);
        QCOMPARE(cadre_droite(texte, n), droite);
    }

    // Upper-casing never leaves Windows-1252: ÿ becomes Ÿ and š becomes Š because those capitals
    // are in the code page, while ß and µ are left as they are, so the length of the result stays
    // the same.
    void capitals_stay_in_windows_1252_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("capitales");
        QTest::addRow("plain") << u"animaux.vek"_s << u"ANIMAUX.VEK"_s;
        QTest::addRow("accents") << u"élève çà œ"_s << u"ÉLÈVE ÇÀ Œ"_s;
        QTest::addRow("sharp s stays") << u"straße.vek"_s << u"STRAßE.VEK"_s;
        QTest::addRow("micro stays") << u"µm"_s << u"µM"_s;
        QTest::addRow("y diaeresis") << u"ÿ"_s << u"Ÿ"_s;
        QTest::addRow("caron") << u"šž"_s << u"ŠŽ"_s;
    }
    void capitals_stay_in_windows_1252()
    {
        QFETCH(QString, nom);
        QFETCH(QString, capitales);
        QCOMPARE(majuscules(nom), capitales);
    }

    // compare_lecteur ignores case and accents, so "zèbre" sorts before "Zoo" even though 'Z'
    // comes before 'z' in code order. Only relative positions are checked, because "écrire" and
    // "Écrire" may compare equal and std::sort can then place them either way.
    void reader_order_ignores_case_and_accents()
    {
        QStringList titres{u"Zoo"_s, u"écrire"_s, u"Écrire"_s, u"abeille"_s, u"Été"_s, u"zèbre"_s};
        std::sort(titres.begin(), titres.end(),
                  [](const QString& a, const QString& b) { return compare_lecteur(a, b) < 0; });
        QCOMPARE(titres.indexOf(u"abeille"_s), 0);
        QVERIFY(titres.indexOf(u"Écrire"_s) < titres.indexOf(u"Été"_s));
        QVERIFY(titres.indexOf(u"Été"_s) < titres.indexOf(u"zèbre"_s));
        QVERIFY(titres.indexOf(u"zèbre"_s) < titres.indexOf(u"Zoo"_s));
    }

    // retire_caractere removes every occurrence and keeps the other case ("aAa" without 'a' leaves
    // "A"). texte_rtf turns braces into parentheses and backslashes into '|', so "\par{}" can no
    // longer act as an RTF control word or group.
    void removing_a_character_and_making_rtf_safe()
    {
        QCOMPARE(retire_caractere(u"Le \"loup\" et l'agneau"_s, u'"'), u"Le loup et l'agneau"_s);
        QCOMPARE(retire_caractere(u"aAa"_s, u'a'), u"A"_s);
        QCOMPARE(texte_rtf(u"a{b}\\c"_s), u"a(b)|c"_s);
        QCOMPARE(texte_rtf(u"\\par{}"_s), u"|par()"_s);
    }

    // Every byte from 32 to 255 except 127 is scrambled with 1 and read back with 0. The round
    // trip must give the same text at the same length, and the scrambled form must still be
    // encodable in the code page.
    void scrambling_is_undone_by_reading()
    {
        QString tous;
        for (int code = 32; code < 256; ++code)
            if (code != 127)
                tous.append(cp1252::caractere(static_cast<unsigned char>(code)));
        const QString stocke = brouille(tous, 1);
        QCOMPARE(stocke.size(), tous.size());
        QCOMPARE(brouille(stocke, 0), tous);
        // Stored as a line of text: never a line end, always a byte of the code page.
        QVERIFY(!stocke.contains(u'\r'));
        QVERIFY(!stocke.contains(u'\n'));
        QVERIFY(cp1252::encode(stocke).has_value());
        // A fixed sample pins the exact scrambled output, so any change to the scheme fails here.
        QCOMPARE(brouille(u"Secret"_s, 1), u"EWUdWf"_s);
    }

    // An empty password counts as storable. The single character '-' plus decalage_brouille is
    // refused, and so is an arrow, which Windows-1252 cannot hold.
    void a_password_that_would_read_as_none_is_not_storable()
    {
        QVERIFY(mot_de_passe_stockable(u"chat"_s));
        QVERIFY(mot_de_passe_stockable(QString()));
        QVERIFY(!mot_de_passe_stockable(QString(QChar(u'-' + decalage_brouille))));
        QVERIFY(!mot_de_passe_stockable(u"→"_s));
    }

    // joue_son plays only when its option is 1 and the file exists, so option 0, option 2 and an
    // absent file record nothing. The last call names the file in capitals and the real lower-case
    // path is recorded, so the lookup ignores case.
    void sounds_obey_the_class_option_and_the_file()
    {
        QTemporaryDir dossier;
        const QString wav = dossier.filePath(u"juste.wav"_s);
        QFile f(wav);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        f.close();
        test::SonScript son;
        joue_son(son, 0, wav);
        joue_son(son, 1, dossier.filePath(u"absent.wav"_s));
        joue_son(son, 2, wav);
        QVERIFY(son.joues.isEmpty());
        joue_son(son, 1, dossier.filePath(u"JUSTE.WAV"_s));
        QCOMPARE(son.joues, QStringList{wav});
    }
};

QTEST_APPLESS_MAIN(TestAides)
#include "tst_aides.moc"
