/*
 * Feeds RTF text to blocs_rtf and checks the blocks it returns. Each Bloc holds a Paragraphe with
 * text runs (morceaux), each run carrying a StyleTexte, plus the paragraph's indent, alignment,
 * empty-paragraph style and an ensemble number. Data-driven cases pin how control words, escapes,
 * groups and damaged input turn into text. The other slots check fonts picked from a font table,
 * paragraph formats that last until \pard, and a print-log fixture split into numbered ensembles
 * by a marker word. The helpers flatten blocks into one string so that a whole document compares
 * in one QCOMPARE.
 */
#include "foundation/cp1252.h"
#include "impression/lecture_rtf.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// A font table with f0 Arial (swiss), f1 Courier New (modern) and f2 Times New Roman (nil), then a
// color table; tests append body text so that \fN picks from these three.
const QString prologue =
    u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    u"Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f2\\fnil\\fcharset0 Times New "
    u"Roman;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"_s;

// Concatenates the runs of one paragraph and drops their styles.
QString texte(const Paragraphe& p)
{
    QString t;
    for (const Morceau& m : p.morceaux)
        t += m.texte;
    return t;
}

// The paragraphs' texts, one a line.
QString textes(const QList<Bloc>& blocs)
{
    QStringList l;
    for (const Bloc& b : blocs)
        l.append(texte(b.paragraphe));
    // Joining with '|' makes an empty paragraph show as two bars in a row, as in "un||deux".
    return l.join(u'|');
}

} // namespace

// The family's RTF documents as vek reads them to print them itself.
class TestLectureRtf final : public QObject {
    Q_OBJECT
private slots:
    void text_as_a_word_processor_shows_it_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("paragraphes");
        QTest::addRow("paragraphs") << u"{\\rtf1 un\\par deux\\par}"_s << u"un|deux"_s;
        QTest::addRow("an empty paragraph")
            << u"{\\rtf1 un\\par\\par deux\\par}"_s << u"un||deux"_s;
        QTest::addRow("line ends in the file are no text")
            << u"{\\rtf1 un\r\ndeux\\par\r\n}"_s << u"undeux"_s;
        // The first space ends \b and the second space is text, giving " gras"; \b0 followed by
        // two spaces gives " x" the same way.
        QTest::addRow("one space ends a control word")
            << u"{\\rtf1\\b  gras\\b0  x\\par}"_s << u" gras x"_s;
        QTest::addRow("escaped characters")
            << u"{\\rtf1 caf\\'e9 \\\\ \\{ \\} a\\~b\\par}"_s << u"café \\ { } a\u00A0b"_s;
        QTest::addRow("Windows-1252 bytes above 127")
            << u"{\\rtf1 \\'80 \\'97 \\'9c\\par}"_s << u"\u20AC \u2014 \u0153"_s;
        QTest::addRow("unicode with its stand-in skipped")
            << u"{\\rtf1\\uc1 \\u8364?x \\u-3872?\\par}"_s << u"\u20ACx \uF0E0"_s;
        QTest::addRow("two stand-ins") << u"{\\rtf1\\uc2 \\u233\\'65\\'65!\\par}"_s << u"\u00E9!"_s;
        QTest::addRow("a line break starts a new line")
            << u"{\\rtf1 un\\line deux\\par}"_s << u"un|deux"_s;
        QTest::addRow("a tab") << u"{\\rtf1 a\\tab b\\par}"_s << u"a\tb"_s;
        QTest::addRow("tables, information and starred groups are skipped")
            << u"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1;}{\\info{\\title T}}"
               u"{\\*\\generator G;}vu\\par}"_s
            << u"vu"_s;
        // With no closing brace and no final \par, the last text still becomes a paragraph of its
        // own.
        QTest::addRow("an open document is read to its end")
            << u"{\\rtf1 un\\par deux"_s << u"un|deux"_s;
        QTest::addRow("stray braces close nothing") << u"}}un\\par}}"_s << u"un"_s;
        QTest::addRow("a lone backslash at the end") << u"{\\rtf1 un\\"_s << u"un"_s;
        // A \' escape with only one hex digit leaves that digit as text, giving "une".
        QTest::addRow("a hex escape cut short") << u"{\\rtf1 un\\'e"_s << u"une"_s;
        QTest::addRow("named punctuation")
            << u"{\\rtf1\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\par}"_s
            << u"\u2014\u2013\u2022\u2018\u2019\u201C\u201D"_s;
        QTest::addRow("unknown words pass") << u"{\\rtf1\\zzz12 a\\qq-4 b\\par}"_s << u"ab"_s;
        // Empty input yields no blocks, and joining none gives an empty string.
        QTest::addRow("nothing") << QString() << QString();
    }
    void text_as_a_word_processor_shows_it()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, paragraphes);
        QCOMPARE(textes(blocs_rtf(rtf)), paragraphes);
    }

    void fonts_sizes_and_weights_follow_the_font_table()
    {
        // \fs counts half-points, so \fs24 gives 12 points and \fs18 gives 9. The third paragraph
        // keeps 9 points because no \fs comes between it and the second.
        const QList<Bloc> b = blocs_rtf(prologue + u"\\pard\\f0\\fs24 Titre \\b Nom\\b0\\par"_s
                                                   u"\\f1\\fs18 ligne\\par"
                                                   u"\\f2\\i penché\\i0\\par"
                                                   u"\\f7\\fs20 inconnue\\par"_s);
        QCOMPARE(b.size(), 4);
        const auto& titre = b[0].paragraphe.morceaux;
        QCOMPARE(titre.size(), 2);
        QCOMPARE(titre[0].texte, u"Titre "_s);
        QCOMPARE(titre[0].style, (StyleTexte{u"Arial"_s, Famille::SansEmpattement, 12, false}));
        QCOMPARE(titre[1].style, (StyleTexte{u"Arial"_s, Famille::SansEmpattement, 12, true}));
        QCOMPARE(b[1].paragraphe.morceaux[0].style,
                 (StyleTexte{u"Courier New"_s, Famille::Fixe, 9}));
        // f2 is declared \fnil and still comes out in the sans-serif family; the fifth field is
        // the italic flag set by \i.
        QCOMPARE(b[2].paragraphe.morceaux[0].style,
                 (StyleTexte{u"Times New Roman"_s, Famille::SansEmpattement, 9, false, true}));
        // A font the table does not name keeps the size and takes the usual font.
        QCOMPARE(b[3].paragraphe.morceaux[0].style, (StyleTexte{{}, Famille::SansEmpattement, 10}));
    }

    void paragraph_formats_last_until_pard()
    {
        // \li is kept in twips as given and, like \qc, carries into the next paragraph. \pard
        // before "trois" resets both. \qr and \b then apply to "quatre" until \plain clears the
        // bold.
        const QList<Bloc> b =
            blocs_rtf(u"{\\rtf1\\pard\\li852\\qc un\\par deux\\par\\pard trois\\par"
                      u"\\qr\\b quatre\\plain cinq\\par}"_s);
        QCOMPARE(b.size(), 4);
        QCOMPARE(b[0].paragraphe.retrait, 852.0);
        QCOMPARE(b[0].paragraphe.alignement, Alignement::Centre);
        QCOMPARE(b[1].paragraphe.retrait, 852.0);
        QCOMPARE(b[2].paragraphe.retrait, 0.0);
        QCOMPARE(b[2].paragraphe.alignement, Alignement::Gauche);
        QCOMPARE(b[3].paragraphe.alignement, Alignement::Droite);
        QVERIFY(b[3].paragraphe.morceaux[0].style.gras);
        QVERIFY(!b[3].paragraphe.morceaux[1].style.gras);
        // A group gives back what it changed.
        const QList<Bloc> g = blocs_rtf(u"{\\rtf1 a{\\b b}c\\par}"_s);
        QCOMPARE(g[0].paragraphe.morceaux.size(), 3);
        QVERIFY(!g[0].paragraphe.morceaux[2].style.gras);
    }

    void an_empty_paragraph_is_as_high_as_its_font()
    {
        const QList<Bloc> b =
            blocs_rtf(prologue + u"\\pard\\f0\\fs24 x\\par\\pard\\par\\f1\\fs18 y"_s);
        QCOMPARE(b.size(), 3);
        QVERIFY(b[1].paragraphe.morceaux.isEmpty());
        QCOMPARE(b[1].paragraphe.style_vide.points, 12.0);
    }

    // Every entry of a print log stays on one page: each starts with \viewkind4.
    void the_print_log_reads_entry_by_entry()
    {
        const QByteArray journal = test::lit(QFileInfo(test::source(__FILE__)).absolutePath() +
                                             u"/../results/fixtures/journal_quatre_entrees.rtf"_s);
        // The second argument names the control word that opens a new ensemble; each \viewkind in
        // the fixture starts the next number, from 1 to 4.
        const QList<Bloc> b = blocs_rtf(cp1252::decode(journal), u"viewkind");
        QStringList noms;
        QList<int> ensembles;
        for (const Bloc& x : b) {
            QVERIFY(x.ensemble >= 1 && x.ensemble <= 4);
            // Records an ensemble number only when it changes, so the list shows both their order
            // and that each one forms a single unbroken run.
            if (ensembles.isEmpty() || ensembles.last() != x.ensemble)
                ensembles.append(x.ensemble);
            for (const Morceau& m : x.paragraphe.morceaux)
                if (m.style.gras)
                    noms.append(m.texte.trimmed());
        }
        QCOMPARE(ensembles, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(noms, (QStringList{u"Léa"_s, u"Noé"_s, u"Chloé"_s, u"Zoé"_s}));
        QCOMPARE(texte(b[3].paragraphe).left(27), u"Les animaux et leurs petits"_s);
        QCOMPARE(texte(b[4].paragraphe), QString(80, QChar(0x2014)));
        QCOMPARE(b[2].paragraphe.morceaux[0].style.famille, Famille::Fixe);
        QCOMPARE(b[2].paragraphe.morceaux[0].style.points, 9.0);
    }

    void any_bytes_read_without_harm()
    {
        QByteArray octets;
        for (int i = 0; i < 4096; ++i)
            octets.append(char((i * 7919 + 13) % 256));
        const QString rtf = cp1252::decode(octets);
        blocs_rtf(rtf, u"viewkind");
        blocs_rtf(QString(10000, u'{') + u"x"_s);
        blocs_rtf(u"\\u99999999999999 \\fs-5 \\li-300 x"_s);
    }
};

// Runs without creating an application object; reading RTF here needs no fonts or painting.
QTEST_APPLESS_MAIN(TestLectureRtf)
#include "tst_lecture_rtf.moc"
