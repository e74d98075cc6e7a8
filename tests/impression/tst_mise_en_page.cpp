/*
 * Builds DocumentImprime values (paragraphs, page breaks, tables from document_tableau), lays them
 * out with met_en_page on an A4 printable zone, and inspects the texts and lines placed on each
 * page. Positions are base points in twips and widths come from metrics of the printed font. From
 * these the tests check that everything stays inside the zone, that the page numbers and the foot
 * sit where they belong, and that no text is lost, repeated or reordered across pages. The last
 * slot renders a document to PDF and reads it back with pdftotext when that tool is installed.
 */
#include "impression/mise_en_page.h"
#include "impression/rendu.h"
#include "support/pdf_test.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// The printable zone of an A4 sheet within 15 mm margins, in twips.
const QSizeF a4(180 * 1440 / 25.4, 267 * 1440 / 25.4);

// The advance of a placed text in its printed font; tests add it to base.x() and compare the sum
// with a4.width(), allowing one unit.
double largeur(const TextePlace& t)
{
    return QFontMetricsF(police_imprimee(t.style)).horizontalAdvance(t.texte);
}

// The texts of a page, top to bottom and left to right.
QStringList textes(const PageImprimee& p)
{
    QList<TextePlace> t = p.textes;
    // Texts whose baselines differ by at most 1 count as one row and are read left to right;
    // stable_sort keeps the page's own order for ties.
    std::stable_sort(t.begin(), t.end(), [](const TextePlace& a, const TextePlace& b) {
        return a.base.y() < b.base.y() - 1 ||
               (qAbs(a.base.y() - b.base.y()) <= 1 && a.base.x() < b.base.x());
    });
    QStringList l;
    for (const TextePlace& x : t)
        l.append(x.texte);
    return l;
}

// Returns the first placed text equal to the string, or null. The pointer points into p.textes, so
// p must outlive it.
const TextePlace* cherche(const PageImprimee& p, const QString& texte)
{
    for (const TextePlace& t : p.textes)
        if (t.texte == texte)
            return &t;
    return nullptr;
}

// Makes n paragraphs, from "prefix 1" to "prefix n". With page set to "Page", each page's number
// line reads "Page i / n", which the tests search for.
DocumentImprime lignes(int n, const QString& prefixe = u"ligne"_s)
{
    DocumentImprime d;
    d.page = u"Page"_s;
    for (int i = 1; i <= n; ++i)
        d.blocs.append(bloc_paragraphe(prefixe + u' ' + QString::number(i)));
    return d;
}

} // namespace

// Printed documents laid out on pages, without a printer.
class TestMiseEnPage final : public QObject {
    Q_OBJECT
private slots:
    void every_page_has_its_number_and_the_foot_data()
    {
        QTest::addColumn<int>("paragraphes");
        QTest::addColumn<bool>("plusieurs");
        // Ten short lines fit on one page, while two hundred need more than one.
        QTest::addRow("one page") << 10 << false;
        QTest::addRow("several pages") << 200 << true;
    }
    void every_page_has_its_number_and_the_foot()
    {
        QFETCH(int, paragraphes);
        QFETCH(bool, plusieurs);
        DocumentImprime d = lignes(paragraphes);
        d.pied = u"Mélange n° 4711"_s;
        const MiseEnPage m = met_en_page(d, a4);
        const qsizetype pages = m.pages.size();
        QCOMPARE(pages > 1, plusieurs);
        for (qsizetype i = 0; i < m.pages.size(); ++i) {
            const QString numero = u"Page %1 / %2"_s.arg(i + 1).arg(pages);
            const TextePlace* n = cherche(m.pages[i], numero);
            QVERIFY2(n, qPrintable(numero));
            // The page number must end at the right edge of the zone within one twip, and the foot
            // must start at the left edge.
            QVERIFY(qAbs(n->base.x() + largeur(*n) - a4.width()) < 1);
            const TextePlace* p = cherche(m.pages[i], d.pied);
            QVERIFY(p);
            QCOMPARE(p->base.x(), 0.0);
            // The foot stands below everything else of the page.
            for (const TextePlace& t : m.pages[i].textes) {
                // No text may have a baseline below the number line or below the bottom of the
                // zone.
                QVERIFY(t.base.y() <= n->base.y());
                QVERIFY(t.base.y() <= a4.height());
            }
        }
        // Nothing lost, nothing twice, in order.
        QStringList tout;
        // Gathers the lines of all pages in reading order; their count and sequence show that none
        // was dropped, duplicated or moved.
        for (const PageImprimee& p : m.pages)
            for (const QString& t : textes(p))
                if (t.startsWith(u"ligne"_s))
                    tout.append(t);
        QCOMPARE(tout.size(), paragraphes);
        for (int i = 0; i < paragraphes; ++i)
            QCOMPARE(tout[i], u"ligne "_s + QString::number(i + 1));
    }

    void long_text_wraps_within_the_zone_and_keeps_every_word_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("retrait");
        QTest::addRow("words")
            << QString(u"Les animaux de la ferme et leurs petits "_s).repeated(30) << 0.0;
        QTest::addRow("indented") << QString(u"un|one "_s).repeated(200) << 852.0;
        // Four hundred letters with no space cannot wrap at a word break, so the word itself must
        // be split across lines.
        QTest::addRow("one word longer than a line") << QString(400, u'x') << 0.0;
    }
    void long_text_wraps_within_the_zone_and_keeps_every_word()
    {
        QFETCH(QString, texte);
        QFETCH(double, retrait);
        DocumentImprime d;
        d.blocs.append(bloc_paragraphe(texte, {{}, Famille::Fixe, 10}));
        d.blocs.last().paragraphe.retrait = retrait;
        const MiseEnPage m = met_en_page(d, a4);
        QCOMPARE(m.pages.size(), 1);
        QString relu;
        for (const TextePlace& t : m.pages[0].textes) {
            QVERIFY(t.base.x() >= retrait);
            QVERIFY2(t.base.x() + largeur(t) <= a4.width() + 1, qPrintable(t.texte));
            relu += t.texte;
        }
        // Spaces are removed from both sides because a line break may drop the space it falls on;
        // the letters must still come back complete and in order.
        QString sans_espaces = texte;
        sans_espaces.remove(u' ');
        relu.remove(u' ');
        QCOMPARE(relu, sans_espaces);
    }

    void a_block_kept_together_goes_to_the_next_page_when_it_does_not_fit_here()
    {
        // The lines a page holds, less five; then a block of ten.
        const qsizetype par_page = textes(met_en_page(lignes(200), a4).pages[0]).size() - 2;
        DocumentImprime d = lignes(int(par_page) - 5);
        for (int i = 1; i <= 10; ++i) {
            d.blocs.append(bloc_paragraphe(u"entrée "_s + QString::number(i)));
            d.blocs.last().ensemble = 1;
        }
        const MiseEnPage m = met_en_page(d, a4);
        QCOMPARE(m.pages.size(), 2);
        QVERIFY(cherche(m.pages[0], u"ligne "_s + QString::number(par_page - 5)));
        for (int i = 1; i <= 10; ++i)
            QVERIFY(cherche(m.pages[1], u"entrée "_s + QString::number(i)));

        // Taller than a page, it starts where it is and goes on.
        DocumentImprime long_ = lignes(5);
        for (int i = 1; i <= 100; ++i) {
            long_.blocs.append(bloc_paragraphe(u"entrée "_s + QString::number(i)));
            long_.blocs.last().ensemble = 1;
        }
        const MiseEnPage l = met_en_page(long_, a4);
        QVERIFY(cherche(l.pages[0], u"entrée 1"_s));
        QCOMPARE(l.pages.size(), 2);
    }

    void page_breaks_start_pages_but_never_an_empty_one()
    {
        DocumentImprime d;
        // A leading break, two breaks in a row and a trailing break would each give an empty page;
        // only the two pages with text remain.
        d.blocs = {saut_de_page(), bloc_paragraphe(u"un"_s),   saut_de_page(),
                   saut_de_page(), bloc_paragraphe(u"deux"_s), saut_de_page()};
        const MiseEnPage m = met_en_page(d, a4);
        QCOMPARE(m.pages.size(), 2);
        QCOMPARE(textes(m.pages[0]), QStringList{u"un"_s});
        QCOMPARE(textes(m.pages[1]), QStringList{u"deux"_s});
    }

    void a_long_table_repeats_its_headings_and_never_cuts_a_row()
    {
        QList<QStringList> rangees;
        for (int i = 1; i <= 120; ++i)
            rangees.append({u"Élève "_s + QString::number(i), u"12"_s, u"3"_s});
        const DocumentImprime d = document_tableau(
            u"CE1 Les Hiboux"_s, {u"Nom"_s, u"ANIMAUX"_s, u"TABLES"_s}, rangees, u"Page"_s);
        const MiseEnPage m = met_en_page(d, a4);
        QVERIFY(m.pages.size() >= 3);
        int vus = 0;
        for (const PageImprimee& p : m.pages) {
            const QStringList t = textes(p);
            // On every page the headings come first as three adjacent texts in reading order. Each
            // row's name is followed on the same page by its two scores, so no row is split, and
            // all 120 rows must be found.
            const qsizetype debut = t.indexOf(u"Nom"_s);
            QVERIFY(debut >= 0);
            QCOMPARE(t.mid(debut, 3), (QStringList{u"Nom"_s, u"ANIMAUX"_s, u"TABLES"_s}));
            for (qsizetype k = 0; k < t.size(); ++k)
                if (t[k].startsWith(u"Élève"_s)) {
                    ++vus;
                    QCOMPARE(t.mid(k + 1, 2), (QStringList{u"12"_s, u"3"_s}));
                }
        }
        QCOMPARE(vus, 120);
    }

    void a_table_wider_than_the_page_fits_it_and_loses_nothing()
    {
        QStringList entetes{u"Élève"_s};
        QStringList rangee{u"Maximilien-Alexandre"_s};
        // Twenty-four extra columns make the table wider than the 10205-twip zone, yet every text
        // and every drawn line must still end inside it.
        for (int i = 0; i < 24; ++i) {
            entetes.append(u"EXERCICE"_s + QString::number(i));
            rangee.append(u"100%"_s);
        }
        const MiseEnPage m =
            met_en_page(document_tableau(u"Classe"_s, entetes, {rangee}, QString()), a4);
        for (const PageImprimee& p : m.pages) {
            for (const TextePlace& t : p.textes)
                QVERIFY2(t.base.x() + largeur(t) <= a4.width() + 1, qPrintable(t.texte));
            for (const TraitPlace& t : p.traits)
                QVERIFY(t.ligne.x2() <= a4.width() + 1);
        }
        // Squeezed, but nothing cut off.
        QString tout;
        for (const PageImprimee& p : m.pages)
            tout += textes(p).join(QString());
        // Comparing total character counts shows that no cell text was shortened to make the table
        // fit.
        QCOMPARE(tout.size(),
                 (u"Classe"_s + entetes.join(QString()) + rangee.join(QString())).size());
    }

    void a_hidden_block_keeps_its_room()
    {
        DocumentImprime montre = lignes(3);
        DocumentImprime cache = montre;
        // Hides only the middle paragraph. The third paragraph must keep its base point, so the
        // hidden block still takes up its height.
        cache.blocs[1].visible = false;
        const PageImprimee a = met_en_page(montre, a4).pages[0];
        const PageImprimee b = met_en_page(cache, a4).pages[0];
        QVERIFY(!cherche(b, u"ligne 2"_s));
        QCOMPARE(cherche(b, u"ligne 3"_s)->base, cherche(a, u"ligne 3"_s)->base);
    }

    void the_pdf_says_what_the_document_says()
    {
        DocumentImprime d = lignes(100, u"Chloé élève n°"_s);
        d.titre = u"Bilans"_s;
        // The MediaBox pattern accepts 612 and 792 written either as integers or with a zero
        // decimal part.
        const QByteArray octets = pdf(d, QPageSize(QPageSize::Letter));
        QVERIFY(octets.startsWith("%PDF"));
        // Letter: 8.5 x 11 inches, 612 x 792 points.
        QVERIFY(QRegularExpression(u"/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]"_s)
                    .match(QString::fromLatin1(octets))
                    .hasMatch());
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"bilans.pdf"_s);
        // Writes an A4 file. texte_pdf returns nothing when pdftotext is missing, and the test is
        // then skipped rather than failed.
        QCOMPARE(ecrit_pdf(d, chemin, QPageSize(QPageSize::A4)), ErreurFichier::Aucune);
        const auto texte = test::texte_pdf(chemin);
        if (!texte)
            QSKIP(test::pdftotext_absent);
        QStringList attendus;
        for (int i = 1; i <= 100; ++i)
            attendus.append(u"Chloé élève n° "_s + QString::number(i) + u'\n');
        QVERIFY(test::dans_l_ordre(*texte, attendus));
        // pdftotext ends each page with a form feed, so their count must equal the number of pages
        // met_en_page makes for the a4 zone.
        QCOMPARE(texte->count(u'\f'), met_en_page(d, a4).pages.size());
        QVERIFY(texte->contains(u"Page 1 / "_s));
    }
};

// QTEST_MAIN creates the application object that font metrics and PDF painting rely on, unlike the
// app-less main of the RTF reading tests.
QTEST_MAIN(TestMiseEnPage)
#include "tst_mise_en_page.moc"
