/*
 * Lays out worksheets and answer keys without a printer and checks the result. Exercises are built
 * from text lines, and prepare_fiche shuffles their pages with a number. document_fiches turns the
 * sheets into a printable document with key and help options, and met_en_page places that document
 * in a printable zone measured in twips. The tests check that items fit without overlapping, that
 * key lines join each left dot to its partner's dot, and that one number always gives the same
 * sheet. They also check that the footer carries the number and that a PDF written from the
 * document holds each item once.
 */
#include "exercise/fiche.h"
#include "foundation/cp1252.h"
#include "impression/mise_en_page.h"
#include "impression/rendu.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"
#include "support/pdf_test.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// The printable zones of A4 and Letter within 15 mm margins, in twips.
const QSizeF a4(180 * 1440 / 25.4, 267 * 1440 / 25.4);
const QSizeF lettre((215.9 - 30) * 1440 / 25.4, (279.4 - 30) * 1440 / 25.4);

// An exercise of these pages of pairs, with an instruction and a help text.
ExerciceLu exercice(const QList<QList<QPair<QString, QString>>>& pages)
{
    // The first line is the title, each pair becomes "left|right", and a "-----" line ends each
    // page; the @ lines follow all pages, and @A carries the help text that the help test looks
    // for.
    QStringList lignes{u"Les animaux et leurs petits"_s};
    for (const auto& page : pages) {
        for (const auto& [g, d] : page)
            lignes.append(g + u'|' + d);
        lignes.append(u"-----"_s);
    }
    lignes << u"@APense aux animaux de la ferme."_s << u"@CAssocie chaque animal à son petit."_s
           << u"@P0"_s << u"@G1"_s;
    return exercice_depuis_lignes(lignes);
}

// Without a length the items are "gauche i" and "droite i"; with one, each is padded with repeated
// words and cut to exactly that many characters, so paires(12, 60) gives 24 items of 60 characters
// each.
QList<QPair<QString, QString>> paires(int n, int longueur = 0)
{
    QList<QPair<QString, QString>> p;
    for (int i = 1; i <= n; ++i) {
        QString g = u"gauche "_s + QString::number(i);
        QString d = u"droite "_s + QString::number(i);
        if (longueur > 0) {
            g = (g + u" un mot de plus"_s.repeated(10)).left(longueur);
            d = (d + u" une suite de mots"_s.repeated(10)).left(longueur);
        }
        p.append({g, d});
    }
    return p;
}

// Linear search of a page's dots by side and index, returning nullptr when none matches; callers
// that dereference the result rely on the dot being there.
const PointPlace* point(const PageImprimee& p, bool gauche, int indice)
{
    for (const PointPlace& x : p.points)
        if (x.gauche == gauche && x.indice == indice)
            return &x;
    return nullptr;
}

// Measures the placed text in the font its style prints with, so a column check can compare the
// text's right end with the item frame.
double largeur(const TextePlace& t)
{
    return QFontMetricsF(police_imprimee(t.style)).horizontalAdvance(t.texte);
}

} // namespace

// Worksheets and answer keys laid out without a printer, and printed to PDF.
class TestFiche final : public QObject {
    Q_OBJECT
    test::ContexteTest m_t;

    // The second option flag is true here, which the help test shows adds the help text; the
    // layout uses the A4 zone unless another one is given.
    MiseEnPage met(const ExerciceLu& e, bool corrige, quint32 melange = 4711,
                   QSizeF zone = a4) const
    {
        return met_en_page(
            document_fiches({prepare_fiche(e, melange)}, m_t.textes, {corrige, true}), zone);
    }

private slots:
    void initTestCase() { m_t.charge_textes_demo(); }

    void a_page_of_twelve_pairs_fits_one_sheet_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<QSizeF>("zone");
        QTest::addColumn<bool>("corrige");
        QTest::addRow("short items, A4") << 0 << a4 << false;
        QTest::addRow("short items, Letter, key") << 0 << lettre << true;
        QTest::addRow("items of 60 characters, A4, key") << 60 << a4 << true;
        QTest::addRow("items of 60 characters, Letter") << 60 << lettre << false;
    }
    void a_page_of_twelve_pairs_fits_one_sheet()
    {
        QFETCH(int, longueur);
        QFETCH(QSizeF, zone);
        QFETCH(bool, corrige);
        // Twelve pairs on a single page give 12 left and 12 right items, each with its own dot.
        const MiseEnPage m = met(exercice({paires(12, longueur)}), corrige, 4711, zone);
        QCOMPARE(m.pages.size(), 1);
        const PageImprimee& p = m.pages[0];
        QCOMPARE(p.items.size(), 24);
        QCOMPARE(p.points.size(), 24);
        // The footer line is kept free at the bottom: the zone height less one line spacing of the
        // font for style {{}, {}, 9}, and every item frame must end above it, even with
        // 60-character items on Letter.
        const double pied =
            zone.height() - QFontMetricsF(police_imprimee({{}, {}, 9})).lineSpacing();
        for (const ItemPlace& i : p.items) {
            QVERIFY(i.cadre.top() >= 0);
            QVERIFY2(i.cadre.bottom() <= pied, qPrintable(i.lignes.join(u' ')));
            QVERIFY(i.points >= 9);
        }
        // No item overlaps the next of its column.
        for (const bool gauche : {true, false}) {
            // Starting at −1 lets the first item through; the check walks p.items in order, so it
            // holds only if each column's items are stored top to bottom.
            double bas = -1;
            for (const ItemPlace& i : p.items)
                if (i.gauche == gauche) {
                    QVERIFY(i.cadre.top() >= bas);
                    bas = i.cadre.bottom();
                }
        }
    }

    void a_long_item_wraps_and_is_not_cut()
    {
        const QString long_ = u"Le petit de la vache, qui tète sa mère dans le pré vert"_s;
        // The sentence is 55 characters, and " ici." brings it to exactly 60, the length the
        // layout must wrap without cutting.
        QVERIFY(long_.size() >= 55);
        const QString soixante = long_ + u" ici."_s;
        QCOMPARE(soixante.size(), 60);
        const MiseEnPage m =
            met(exercice({{{soixante, u"le veau"_s}, {u"la poule"_s, u"le poussin"_s}}}), false);
        QCOMPARE(m.pages.size(), 1);
        const PageImprimee& p = m.pages[0];
        // find_if takes the first item laid out on more than one line, which can only be the long
        // one, and its lines joined by spaces must give back the whole text, so no word is lost at
        // a break.
        const auto item = std::find_if(p.items.cbegin(), p.items.cend(),
                                       [](const ItemPlace& i) { return i.lignes.size() > 1; });
        QVERIFY(item != p.items.cend());
        QCOMPARE(item->lignes.join(u' '), soixante);
        // Every piece of its text stands inside its column.
        int morceaux = 0;
        // A text piece counts when it is part of the long sentence and its baseline lies within
        // the item's height; each piece must start and end inside the frame within one twip, and
        // their count must equal the item's line count, so each line is placed as a single piece.
        for (const TextePlace& t : p.textes) {
            if (!soixante.contains(t.texte) || t.base.y() < item->cadre.top() ||
                t.base.y() > item->cadre.bottom())
                continue;
            ++morceaux;
            QVERIFY(t.base.x() >= item->cadre.left() - 1);
            QVERIFY2(t.base.x() + largeur(t) <= item->cadre.right() + 1, qPrintable(t.texte));
        }
        QCOMPARE(morceaux, item->lignes.size());
    }

    void an_exercise_of_ten_pages_gives_ten_sheets()
    {
        QList<QList<QPair<QString, QString>>> pages;
        // Ten pages of four pairs, named "p<k> g<i>" and "p<k> d<i>", so every item shows which
        // page it came from.
        for (int k = 1; k <= 10; ++k) {
            QList<QPair<QString, QString>> page;
            for (int i = 1; i <= 4; ++i)
                page.append({u"p%1 g%2"_s.arg(k).arg(i), u"p%1 d%2"_s.arg(k).arg(i)});
            pages.append(page);
        }
        for (const bool corrige : {false, true}) {
            // Both the sheet and the key must keep one printed page per exercise page, holding
            // only that page's 8 items, with the title repeated on each.
            const MiseEnPage m = met(exercice(pages), corrige);
            QCOMPARE(m.pages.size(), 10);
            for (int k = 0; k < 10; ++k) {
                QCOMPARE(m.pages[k].items.size(), 8);
                for (const ItemPlace& i : m.pages[k].items)
                    QVERIFY(i.lignes.join(u' ').startsWith(u"p%1 "_s.arg(k + 1)));
                bool titre = false;
                for (const TextePlace& t : m.pages[k].textes)
                    titre = titre || t.texte == u"Les animaux et leurs petits"_s;
                QVERIFY(titre);
            }
        }
    }

    void the_key_joins_each_left_dot_to_its_partners_dot()
    {
        // Two left items share a partner, as on page 2 of the worked example.
        const ExerciceLu e = exercice({paires(7),
                                       {{u"le cheval"_s, u"le poulain"_s},
                                        {u"la jument"_s, u"le poulain"_s},
                                        {u"la vache"_s, u"le veau"_s}}});
        // Three numbers far apart, so the pairing check does not rest on a single shuffle.
        for (const quint32 melange : {1u, 4711u, 999999u}) {
            const Fiche f = prepare_fiche(e, melange);
            const MiseEnPage cle = met(e, true, melange);
            const MiseEnPage feuille = met(e, false, melange);
            QCOMPARE(cle.pages.size(), f.pages.size());
            for (qsizetype k = 0; k < f.pages.size(); ++k) {
                const PageFiche& page = f.pages[k];
                const PageImprimee& p = cle.pages[k];
                // The sheet draws no lines; the key draws one per pair, three on the second page
                // for its three pairs.
                QVERIFY(feuille.pages[k].traits.isEmpty());
                QCOMPARE(p.traits.size(), page.paires.size());
                // Each expected line is keyed as left text and right text joined by '|', found
                // through the pair's indices into gauches and droits.
                QSet<QString> lignes;
                for (const auto& [g, d] : page.paires)
                    lignes.insert(page.gauches[g] + u'|' + page.droits[d]);
                for (const TraitPlace& t : p.traits) {
                    const PointPlace* g = nullptr;
                    const PointPlace* d = nullptr;
                    // A line's ends are matched by exact equality: p1 must be a left dot's centre
                    // and p2 a right dot's centre.
                    for (const PointPlace& x : p.points) {
                        if (x.centre == t.ligne.p1() && x.gauche)
                            g = &x;
                        if (x.centre == t.ligne.p2() && !x.gauche)
                            d = &x;
                    }
                    QVERIFY(g && d);
                    // The line joins an item of the page to its own partner.
                    QVERIFY(lignes.remove(page.gauches[g->indice] + u'|' + page.droits[d->indice]));
                }
                // Each line removed one distinct pair and none are left over, so lines and pairs
                // match one to one.
                QVERIFY(lignes.isEmpty());
                // The sheet has its dots where the key has them.
                for (const PointPlace& x : feuille.pages[k].points)
                    QCOMPARE(point(p, x.gauche, x.indice)->centre, x.centre);
            }
            // Two left items share "le poulain", yet it stands only once in the right column, so
            // both lines end at that one dot.
            QCOMPARE(f.pages[1].droits.count(u"le poulain"_s), 1);
        }
    }

    void the_same_number_gives_the_same_sheet()
    {
        const ExerciceLu e = exercice({paires(12), paires(5)});
        const Fiche a = prepare_fiche(e, 4711);
        const Fiche b = prepare_fiche(e, 4711);
        QSet<QStringList> ordres;
        // With the same number, prepare_fiche gives the same left order, right order and pairs on
        // every page, and the layout gives the same texts at the same baselines.
        for (qsizetype k = 0; k < a.pages.size(); ++k) {
            QCOMPARE(a.pages[k].gauches, b.pages[k].gauches);
            QCOMPARE(a.pages[k].droits, b.pages[k].droits);
            QCOMPARE(a.pages[k].paires, b.pages[k].paires);
        }
        const MiseEnPage ma = met(e, false);
        const MiseEnPage mb = met(e, false);
        for (qsizetype k = 0; k < ma.pages.size(); ++k)
            for (qsizetype i = 0; i < ma.pages[k].textes.size(); ++i) {
                QCOMPARE(ma.pages[k].textes[i].texte, mb.pages[k].textes[i].texte);
                QCOMPARE(ma.pages[k].textes[i].base, mb.pages[k].textes[i].base);
            }
        // Other numbers shuffle otherwise, and each column on its own.
        for (quint32 n = 1000; n < 1020; ++n) {
            const Fiche f = prepare_fiche(e, n);
            ordres.insert(f.pages[0].gauches);
            // Shuffling only reorders: each order still holds the 12 distinct left items.
            QCOMPARE(QSet<QString>(f.pages[0].gauches.cbegin(), f.pages[0].gauches.cend()).size(),
                     12);
        }
        // Twenty numbers, 1000 to 1019, must give more than 15 different orders of the first
        // page's left column.
        QVERIFY(ordres.size() > 15);
        QVERIFY(a.pages[0].gauches != a.pages[0].droits);
    }

    void a_new_number_is_drawn_through_the_random_seam_data()
    {
        QTest::addColumn<double>("tirage");
        QTest::addColumn<quint32>("melange");
        // The three rows agree with 1000 plus the whole part of tirage × 9000: 0.0 gives 1000, 0.5
        // gives 1000 + 4500 = 5500, and 0.99999999 gives 1000 + 8999 = 9999.
        QTest::addRow("lowest") << 0.0 << quint32(1000);
        QTest::addRow("middle") << 0.5 << quint32(5500);
        QTest::addRow("highest") << 0.99999999 << quint32(9999);
    }
    void a_new_number_is_drawn_through_the_random_seam()
    {
        QFETCH(double, tirage);
        QFETCH(quint32, melange);
        test::HasardScript hasard;
        hasard.tirages = {tirage};
        // tire_melange takes one value from the scripted source, and the fake's amorces count must
        // be 1 afterwards.
        QCOMPARE(tire_melange(hasard, m_t.horloge), melange);
        QCOMPARE(hasard.amorces, 1);
    }

    void sheets_follow_the_pages_the_board_shows()
    {
        // Two separators in a row: the board stops before the empty page, so do the sheets.
        const ExerciceLu e = exercice_depuis_lignes(
            {u"Titre"_s, u"a|1"_s, u"b|2"_s, u"-----"_s, u"-----"_s, u"c|3"_s, u"-----"_s});
        const Fiche f = prepare_fiche(e, 7);
        QCOMPARE(f.pages.size(), 1);
        // Only a and b remain, because the page after the first separator is empty, so c|3 never
        // reaches a sheet.
        QCOMPARE(f.pages[0].paires.size(), 2);
        // Only a title: one empty sheet, as the board shows an empty page.
        QCOMPARE(prepare_fiche(exercice_depuis_lignes({u"Titre"_s}), 7).pages.size(), 1);
    }

    void the_sheet_carries_its_number_and_the_help_when_asked()
    {
        // One sheet of three pairs is printed three ways: a plain sheet, a sheet with help, and a
        // key without help.
        const QList<Fiche> f{prepare_fiche(exercice({paires(3)}), 4711)};
        const DocumentImprime sans = document_fiches(f, m_t.textes, {false, false});
        const DocumentImprime avec = document_fiches(f, m_t.textes, {false, true});
        const DocumentImprime cle = document_fiches(f, m_t.textes, {true, false});
        QVERIFY(!texte_imprime(sans).contains(u"Pense aux animaux"_s));
        QVERIFY(texte_imprime(avec).contains(u"Pense aux animaux"_s));
        // The sheet's footer is label 743 followed by the number, and the key's footer puts label
        // 742 in front of that same ending.
        QCOMPARE(sans.pied, m_t.textes.libelle(743) + u" 4711"_s);
        QVERIFY(cle.pied.startsWith(m_t.textes.libelle(742)));
        QVERIFY(cle.pied.endsWith(m_t.textes.libelle(743) + u" 4711"_s));
        // The key lists the pairs; the sheet keeps their room without them.
        QVERIFY(texte_imprime(cle).contains(u"gauche 2 \u2192 droite 2"_s));
        QVERIFY(!texte_imprime(sans).contains(u"\u2192"_s));
        // Equal block counts are how the kept room on the sheet is checked.
        QCOMPARE(sans.blocs.size(), cle.blocs.size());
    }

    void a_pdf_of_an_exercise_holds_its_title_every_item_once_and_the_name_line()
    {
        // The fixture lies next to this source file, and reading it must report no error before
        // the PDF is written into a temporary folder that is removed when the test ends.
        const ExerciceLu e = lire_exercice(test::fixture(__FILE__, u"animaux.vek"_s));
        QCOMPARE(e.erreur, ErreurFichier::Aucune);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"fiche.pdf"_s);
        QCOMPARE(ecrit_pdf(document_fiches({prepare_fiche(e, 4711)}, m_t.textes, {}), chemin),
                 ErreurFichier::Aucune);
        const auto texte = test::texte_pdf(chemin);
        // When texte_pdf yields no text, the test is skipped with pdftotext_absent as its message
        // rather than failed.
        if (!texte)
            QSKIP(test::pdftotext_absent);
        QVERIFY(texte->contains(u"Les animaux et leurs petits"_s));
        QCOMPARE(texte->count(u"Les animaux et leurs petits"_s), 2); // one sheet a page
        QCOMPARE(texte->count(m_t.textes.libelle(740)), 2);          // "Nom :" on each
        // Each item of the fixture must appear exactly once in the PDF text, and the footer with
        // the number must appear too.
        for (const QString& item :
             {u"la vache"_s, u"le veau"_s, u"la chèvre"_s, u"le chevreau"_s, u"la poule"_s,
              u"le poussin"_s, u"le cheval"_s, u"la jument"_s, u"le poulain"_s})
            QVERIFY2(texte->count(item) == 1, qPrintable(item));
        QVERIFY(texte->contains(m_t.textes.libelle(743) + u" 4711"_s));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because this Q_OBJECT class is declared
// in the .cpp.
QTEST_MAIN(TestFiche)
#include "tst_fiche.moc"
