/*
 * Checks TableLibelles, which maps numbers from 1 to 999 to texts parsed from lines. A line gives
 * its number from the first three characters and its text from the fourth. Entries come from
 * ajoute_ligne or from files through charge_libelles, and charge_secours adds a second file whose
 * texts are used only for numbers the first file lacks. Rows also fix how file bytes are decoded,
 * the search cherche_liste and the string helper remplace.
 */
#include "foundation/table_libelles.h"
#include "support/deploiement_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestTableLibelles final : public QObject {
    Q_OBJECT
private slots:
    void reading_a_line_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("texte");
        // The number comes from the first three characters with spaces skipped; the text starts at
        // the fourth, and a space there is dropped.
        QTest::addRow("three digits") << u"120 abc"_s << 120 << u"abc"_s;
        QTest::addRow("leading spaces") << u"  7 abc"_s << 7 << u"abc"_s;
        QTest::addRow("two digits") << u"12 abc"_s << 12 << u"abc"_s;
        // "5 abc" gives 5 from "5 a"'s digits, and its text starts at "b", so a one-digit number
        // without padding loses a letter.
        QTest::addRow("text always at 4") << u"5 abc"_s << 5 << u"bc"_s;
        QTest::addRow("spaces among digits") << u"1 2 abc"_s << 12 << u"abc"_s;
        QTest::addRow("no space after") << u"120abc"_s << 120 << u"abc"_s;
        QTest::addRow("number alone") << u"005"_s << 5 << QString();
        QTest::addRow("trailing spaces kept") << u"010 OK  "_s << 10 << u"OK  "_s;
        // Each '/' in the text becomes CR LF.
        QTest::addRow("slash is a line break") << u"120 abc/def"_s << 120 << u"abc\r\ndef"_s;
        QTest::addRow("several slashes") << u"045 a/b/c"_s << 45 << u"a\r\nb\r\nc"_s;
    }
    void reading_a_line()
    {
        QFETCH(QString, ligne);
        QFETCH(int, numero);
        QFETCH(QString, texte);
        TableLibelles t;
        t.ajoute_ligne(ligne);
        QCOMPARE(t.entrees().size(), 1);
        QCOMPARE(t.libelle(numero), texte);
    }

    void lines_that_are_not_entries_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addRow("empty") << QString();
        // Lines without a number in their first three characters, or whose number is zero or less,
        // are ignored.
        QTest::addRow("comment") << u"abc"_s;
        QTest::addRow("zero") << u"000 x"_s;
        QTest::addRow("negative") << u"-12 x"_s;
        QTest::addRow("spaces only") << u"   x"_s;
    }
    void lines_that_are_not_entries()
    {
        QFETCH(QString, ligne);
        TableLibelles t;
        t.ajoute_ligne(ligne);
        QVERIFY(t.entrees().isEmpty());
    }

    void missing_and_out_of_range_numbers_give_empty_texts()
    {
        TableLibelles t;
        t.ajoute_ligne(u"100 cent"_s);
        t.ajoute_ligne(u"999 fin"_s);
        QCOMPARE(t.libelle(100), u"cent"_s);
        QCOMPARE(t.libelle(999), u"fin"_s);
        // Only 1 to 999 are valid numbers; both neighbours outside that range, and a missing 101,
        // give an empty text.
        QVERIFY(t.libelle(1000).isEmpty());
        QVERIFY(t.libelle(0).isEmpty());
        QVERIFY(t.libelle(-1).isEmpty());
        QVERIFY(t.libelle(101).isEmpty());
    }

    void entries_stay_sorted_with_duplicates()
    {
        TableLibelles t;
        for (const QString& l : {u"300 c"_s, u"12 b"_s, u"5 xa"_s, u"300 d"_s, u"45 e"_s})
            t.ajoute_ligne(l);
        // entrees gives each entry back with a zero-padded three-digit number, sorted by number;
        // the two lines for 300 keep the order in which they were added. "5 xa" shows up as "005
        // a" because its text starts at the fourth character.
        QCOMPARE(t.entrees(),
                 QStringList({u"005 a"_s, u"012 b"_s, u"045 e"_s, u"300 c"_s, u"300 d"_s}));
        const QString doublon = t.libelle(300);
        // When a number appears twice, either text may be returned.
        QVERIFY(doublon == u"c"_s || doublon == u"d"_s);
    }

    void both_files_load_in_order_and_a_missing_one_is_skipped()
    {
        QTemporaryDir dossier;
        QFile virn(dossier.filePath(u"VIRN.TXT"_s));
        QVERIFY(virn.open(QIODevice::WriteOnly));
        // The first line has no number and is ignored.
        virn.write("Commentaire\r\n010 OK\r\n800 Titre \xe9t\xe9\r\n");
        virn.close();
        TableLibelles t;
        // A missing file adds nothing and raises no error.
        t.charge_libelles(dossier.filePath(u"absent.TXT"_s));
        t.charge_libelles(dossier.filePath(u"virn.txt"_s)); // names match without regard to case
        QCOMPARE(t.libelle(10), u"OK"_s);
        QCOMPARE(t.libelle(800), u"Titre été"_s);
    }

    // How a table's bytes are read: Windows-1252 unless they plainly are UTF-8.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("texte");
        QTest::addRow("Windows-1252") << QByteArray("800 \xe9t\xe9 \x80\r\n") << u"été €"_s;
        QTest::addRow("UTF-8") << QByteArray("800 \xc3\xa9t\xc3\xa9 \xe2\x82\xac\r\n")
                               << u"été €"_s;
        QTest::addRow("UTF-8 beyond Windows-1252")
            << QByteArray("800 \xe2\x86\x92 \xce\xb1\n") << u"→ α"_s;
        QTest::addRow("byte-order mark, ASCII only") << QByteArray("\xef\xbb\xbf"
                                                                   "800 abc\r\n")
                                                     << u"abc"_s;
        QTest::addRow("byte-order mark and accents") << QByteArray("\xef\xbb\xbf"
                                                                   "800 \xc3\xa9\r\n")
                                                     << u"é"_s;
        // One line in each encoding: the whole file is not UTF-8, so all of it is read
        // as Windows-1252, the family's format.
        QTest::addRow("mixed file stays Windows-1252")
            << QByteArray("800 \xe9\r\n801 \xc3\xa9\r\n") << u"é"_s;
        // The truncated sequence is not valid UTF-8, so the file falls back to Windows-1252 and
        // the lone byte gives "Ã".
        QTest::addRow("UTF-8 cut in the middle") << QByteArray("800 \xc3") << u"Ã"_s;
        // Windows-1252 text that happens to be valid UTF-8 ("Ã" then "©") is read as
        // UTF-8: real tables almost never hold an accented capital before such a sign.
        QTest::addRow("Windows-1252 that is valid UTF-8") << QByteArray("800 \xc3\xa9") << u"é"_s;
    }
    void encodings()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, texte);
        QTemporaryDir dossier;
        QFile f(dossier.filePath(u"VEK.TXT"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
        f.close();
        TableLibelles t;
        t.charge_libelles(f.fileName());
        QCOMPARE(t.libelle(800), texte);
    }

    void a_translation_falls_back_text_by_text()
    {
        QTemporaryDir dossier;
        const auto ecrit = [&](const QString& nom, const QByteArray& octets) {
            QFile f(dossier.filePath(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(octets);
        };
        ecrit(u"fr.TXT"_s, "010 OK\r\n011 Annuler\r\n012 Terminer\r\n013 Imprimer\r\n");
        // "013" with no text still makes an entry, so that number does not fall back to French.
        ecrit(u"en.TXT"_s, "Translation\r\n011 Cancel\r\n013\r\n");
        TableLibelles t;
        t.charge_libelles(dossier.filePath(u"en.TXT"_s));
        t.charge_secours(dossier.filePath(u"fr.TXT"_s));
        QCOMPARE(t.libelle(11), u"Cancel"_s);
        QCOMPARE(t.libelle(10), u"OK"_s);       // missing in English: French
        QCOMPARE(t.libelle(12), u"Terminer"_s); // missing in English: French
        QCOMPARE(t.libelle(13), QString());     // an empty English text is still a text
        QCOMPARE(t.libelle(14), QString());
        // Only the two entries from the main file are counted; texts from the fallback file are
        // not listed.
        QCOMPARE(t.entrees().size(), 2);
    }

    void the_demo_tables_hold_every_text_the_screens_ask_for()
    {
        TableLibelles t;
        // VEK_DEMO_SOURCE is a build-time path to the demo data shipped with the program.
        t.charge_libelles(QStringLiteral(VEK_DEMO_SOURCE) + u"/ressourc/VIRN.TXT"_s);
        t.charge_libelles(QStringLiteral(VEK_DEMO_SOURCE) + u"/ressourc/VEK.TXT"_s);
        const int numeros[] = {10,  11,  12,  13,  15,  16,  17,  19,  20,  110, 120, 142,
                               153, 300, 313, 585, 587, 800, 801, 802, 808, 830, 850, 857};
        for (int n : numeros)
            QVERIFY2(!t.libelle(n).isEmpty(), qPrintable(QString::number(n)));
        // 830 must be exactly 80 characters long and 802 exactly 3.
        QCOMPARE(t.libelle(830).size(), 80);
        QCOMPARE(t.libelle(802).size(), 3);
    }

    void search_by_halving_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("indice");
        const QStringList trois = {u"001 a"_s, u"012 b"_s, u"120 c"_s};
        // An empty list, or a key outside the range of the list, gives -1.
        QTest::addRow("empty list") << QStringList() << u"012"_s << 3 << -1;
        QTest::addRow("one element found") << QStringList{u"012 x"_s} << u"012"_s << 3 << 0;
        QTest::addRow("one element missing") << QStringList{u"012 x"_s} << u"013"_s << 3 << -1;
        QTest::addRow("first") << trois << u"001"_s << 3 << 0;
        QTest::addRow("last") << trois << u"120"_s << 3 << 2;
        QTest::addRow("before all") << trois << u"000"_s << 3 << -1;
        QTest::addRow("after all") << trois << u"999"_s << 3 << -1;
        // A length of 0 compares the whole key, and "012 B" still finds "012 b", so case is
        // ignored.
        QTest::addRow("length of key") << trois << u"012 B"_s << 0 << 1;
        // A length of -1 compares whole rows, again without regard to case.
        QTest::addRow("whole rows ignore case")
            << QStringList{u"Animaux   ANIMAUX.VEK"_s, u"Tables    TABLES.VEK"_s}
            << u"tables    tables.vek"_s << -1 << 1;
    }
    void search_by_halving()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, cle);
        QFETCH(int, longueur);
        QFETCH(int, indice);
        QCOMPARE(cherche_liste(liste, cle, longueur), indice);
    }

    void replace_every_occurrence()
    {
        QCOMPARE(remplace(u"a/b//c"_s, u"/"_s, u"\r\n"_s), u"a\r\nb\r\n\r\nc"_s);
        QCOMPARE(remplace(u"abc"_s, u"x"_s, u"y"_s), u"abc"_s);
        // Matches are replaced from left to right without overlapping: "aaa" becomes "b" plus the
        // leftover "a".
        QCOMPARE(remplace(u"aaa"_s, u"aa"_s, u"b"_s), u"ba"_s);
    }
};

QTEST_APPLESS_MAIN(TestTableLibelles)
#include "tst_table_libelles.moc"
