/*
 * Lays a printed document out on pages. A Composeur walks the blocks in order and keeps a running
 * height m_y on the last page of m_pages; it opens a new page whenever the next line, table row or
 * group of blocks would pass m_bas, the height left above the foot. Paragraphs, table cells and
 * matching items are all wrapped by compose_lignes, which returns each line's height, width and
 * placed text pieces; tables first get their column widths and text size from colonnes. The feet,
 * with page numbers, are added only once every page exists, because they need the page count.
 * police_imprimee gives fonts whose pixel size is in twips, so every measure here is in twips.
 */
#include "impression/mise_en_page.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// police_imprimee multiplies a style's points by this, so a 9-point style becomes a 180-pixel
// font.
constexpr double twips_par_point = 20;
// The style of the feet: its line spacing is kept free at the bottom of each page (m_bas), and
// pieds sets its text on that line.
const StyleTexte style_pied{{}, Famille::SansEmpattement, 9};
// Cells of a table: room around the text, and the smallest size a table shrinks to so that
// its columns fit the width.
constexpr double marge_cellule = 80;
// Added above and below the text of every table row, in twips.
constexpr double marge_cellule_haut = 40;
constexpr double points_min_tableau = 6;
constexpr double filet = 10; // a table's lines, half a point
// An item that cannot fit at the smallest size given still has this one before it is cut.
constexpr double points_plancher = 4;

// One wrapped line as compose_lignes returns it: the height it adds to m_y, its natural text width
// and the pieces to paint.
struct LigneComposee {
    double hauteur = 0;
    double largeur = 0; // of its text
    QString texte;
    // x from the left of the paragraph, y of the baseline from the top of the line
    QList<TextePlace> textes;
    // Only set when another line follows, so the last line of a text always keeps false.
    bool mot_coupe = false; // the line ends inside a word
};

// Line ends inside a text are line ends of the printed text.
QString sans_fins_de_ligne(QString t)
{
    // The two-character pair is replaced first, so a CRLF gives one line end rather than two.
    t.replace(u"\r\n"_s, QString(QChar::LineSeparator));
    t.replace(u'\r', QChar::LineSeparator);
    t.replace(u'\n', QChar::LineSeparator);
    return t;
}

// Joins the non-empty pieces into one string, with one format range per piece, and wraps it at
// largeur. For an empty text it returns a single empty line as tall as the vide style's line
// spacing, so an empty paragraph or cell still takes room.
QList<LigneComposee> compose_lignes(const QList<Morceau>& morceaux, const StyleTexte& vide,
                                    double largeur, Alignement alignement)
{
    QString texte;
    QList<QTextLayout::FormatRange> formats;
    QList<StyleTexte> styles;
    for (const Morceau& m : morceaux) {
        // Empty pieces are skipped, and formats and styles always grow together, so formats[k] and
        // styles[k] describe the same piece.
        const QString t = sans_fins_de_ligne(m.texte);
        if (t.isEmpty())
            continue;
        QTextLayout::FormatRange r;
        r.start = int(texte.size());
        r.length = int(t.size());
        r.format.setFont(police_imprimee(m.style));
        formats.append(r);
        styles.append(m.style);
        texte += t;
    }
    QList<LigneComposee> lignes;
    if (texte.isEmpty()) {
        LigneComposee l;
        l.hauteur = QFontMetricsF(police_imprimee(vide)).lineSpacing();
        lignes.append(l);
        return lignes;
    }
    // The first piece's font is only the default; the format ranges set each piece's own font.
    QTextLayout layout(texte, police_imprimee(styles.front()));
    QTextOption option;
    // Breaks at word boundaries, and inside a word only when that word is wider than the line;
    // that second case is what mot_coupe reports.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    // 720 twips is half an inch (1440 twips to the inch).
    option.setTabStopDistance(720);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLeadingIncluded(true);
        // The width is at least 1 twip, so a zero or negative room still gives a layout and not an
        // endless one.
        l.setLineWidth(std::max(1.0, largeur));
    }
    layout.endLayout();
    QTextBoundaryFinder coupures(QTextBoundaryFinder::Line, texte);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        LigneComposee lc;
        lc.hauteur = l.height();
        lc.largeur = l.naturalTextWidth();
        const int debut = l.textStart();
        const int fin = debut + l.textLength();
        // The line's plain text, without its outer spaces or line separators; place_appariement
        // stores it in ItemPlace::lignes.
        lc.texte = texte.mid(debut, fin - debut).trimmed();
        lc.texte.remove(QChar::LineSeparator);
        if (i + 1 < layout.lineCount()) {
            coupures.setPosition(fin);
            // If the position where the line ends is not a line-break opportunity, the layout cut
            // a word there.
            lc.mot_coupe = !coupures.isAtBoundary();
        }
        // Centre and Droite shift the line inside largeur. The shift is never negative, so a line
        // wider than its room starts at 0.
        double decalage = 0;
        if (alignement == Alignement::Centre)
            decalage = std::max(0.0, (largeur - lc.largeur) / 2);
        else if (alignement == Alignement::Droite)
            decalage = std::max(0.0, largeur - lc.largeur);
        // Each piece is clipped to the line's range [debut, fin); a piece that ends before the
        // line or starts after it is skipped.
        for (qsizetype k = 0; k < formats.size(); ++k) {
            const int a = std::max(debut, formats[k].start);
            const int b = std::min(fin, formats[k].start + formats[k].length);
            if (a >= b)
                continue;
            QString morceau = texte.mid(a, b - a);
            morceau.remove(QChar::LineSeparator);
            // Only the piece that ends the line loses its trailing spaces, so they never add to a
            // right-aligned edge.
            while (b == fin && !morceau.isEmpty() && morceau.back().isSpace())
                morceau.chop(1);
            if (morceau.trimmed().isEmpty())
                continue;
            // x is the shift plus the layout's x of the piece's first character; y is the line's
            // ascent, which is the baseline measured from the top of the line.
            lc.textes.append({QPointF(decalage + l.cursorToX(a), l.ascent()), morceau, styles[k]});
        }
        lignes.append(lc);
    }
    return lignes;
}

// The sum of the line heights, which is the height a laid-out text adds to m_y.
double hauteur_lignes(const QList<LigneComposee>& lignes)
{
    double h = 0;
    for (const LigneComposee& l : lignes)
        h += l.hauteur;
    return h;
}

// Natural width: laid out at 1e9 twips, so only explicit line ends break it, and the widest line
// counts. For example, "ab\ncd" gives two lines, and the result is the wider of the two.
double largeur_morceaux(const QList<Morceau>& morceaux)
{
    const QList<LigneComposee> l = compose_lignes(morceaux, {}, 1e9, Alignement::Gauche);
    double w = 0;
    for (const LigneComposee& x : l)
        w = std::max(w, x.largeur);
    return w;
}

// A table's columns and the size of its text once they fit the width.
struct Colonnes {
    QList<double> largeurs;
    double points = 10;
};

// Bold can be added here but is never removed, so a bold style stays bold.
StyleTexte a_la_taille(StyleTexte s, double points, bool gras = false)
{
    s.points = points;
    s.gras = s.gras || gras;
    return s;
}

// n is the larger of the heading count and the longest row, so short rows simply leave their last
// cells empty.
Colonnes colonnes(const Tableau& t, double largeur)
{
    const qsizetype n = std::max<qsizetype>(t.entetes.size(), [&] {
        qsizetype m = 0;
        for (const QStringList& r : t.rangees)
            m = std::max(m, r.size());
        return m;
    }());
    Colonnes c;
    // The width each column needs at a given size: the widest of its bold heading and its cells on
    // one line, plus marge_cellule on each side.
    const auto naturelles = [&](double points) {
        QList<double> l(n, 0.0);
        for (qsizetype k = 0; k < n; ++k) {
            if (k < t.entetes.size())
                l[k] = largeur_morceaux({{t.entetes[k], a_la_taille(t.style, points, true)}});
            for (const QStringList& r : t.rangees)
                if (k < r.size())
                    l[k] = std::max(l[k], largeur_morceaux({{r[k], a_la_taille(t.style, points)}}));
            l[k] += 2 * marge_cellule;
        }
        return l;
    };
    // The largest size, down to the smallest, at which every column keeps its text on one
    // line; then each column has its natural width and the spare room goes to none.
    for (double p = t.style.points; p >= points_min_tableau; p -= 0.5) {
        const QList<double> l = naturelles(p);
        double somme = 0;
        for (double x : l)
            somme += x;
        // The smallest step is taken even when it does not fit; the columns are then shared out
        // below.
        if (somme <= largeur || p - 0.5 < points_min_tableau) {
            c.points = p;
            c.largeurs = l;
            if (somme > largeur) {
                // Narrow columns keep their width; the wide ones share what is left and
                // their text wraps.
                QList<bool> fixe(n, false);
                // Fixes every column no wider than an equal share of what is left, and repeats,
                // since each fixed narrow column raises the share. For example, with a width of
                // 9000 and needs of 1000, 2000 and 8000, the share is 3000, so the first two are
                // fixed; 6000 remains for the third, which then gets 6000 and wraps.
                double reste = largeur;
                qsizetype libres = n;
                bool change = true;
                while (change && libres > 0) {
                    change = false;
                    const double part = reste / double(libres);
                    for (qsizetype k = 0; k < n; ++k)
                        if (!fixe[k] && l[k] <= part) {
                            fixe[k] = true;
                            reste -= l[k];
                            --libres;
                            change = true;
                        }
                }
                // The columns that are not fixed split what is left equally; max(1, ...) keeps the
                // division defined.
                for (qsizetype k = 0; k < n; ++k)
                    if (!fixe[k])
                        c.largeurs[k] = reste / double(std::max<qsizetype>(1, libres));
            }
            return c;
        }
    }
    return c;
}

// Places blocks on successive pages. m_pages is never empty after construction, which is what
// page() and page_vide rely on.
class Composeur {
public:
    explicit Composeur(QSizeF zone)
        : m_zone(zone)
    {
        // The content stops this far down: the zone's height minus the foot's line and the gap
        // appariement::ecart_pieds.
        m_bas = zone.height() - QFontMetricsF(police_imprimee(style_pied)).lineSpacing() -
                appariement::ecart_pieds;
        nouvelle_page();
    }

    // Blocks with the same non-zero ensemble that follow one another form one group, which ends at
    // a page break; ensemble 0 makes a group of one. The group's height is estimated with hauteur
    // before any of it is placed.
    MiseEnPage compose(const DocumentImprime& d)
    {
        const QList<Bloc>& blocs = d.blocs;
        for (qsizetype i = 0; i < blocs.size();) {
            qsizetype fin = i + 1;
            if (blocs[i].ensemble != 0)
                while (fin < blocs.size() && blocs[fin].ensemble == blocs[i].ensemble &&
                       blocs[fin].genre != Bloc::Genre::SautDePage)
                    ++fin;
            if (blocs[i].genre == Bloc::Genre::SautDePage) {
                // A break on a page that is still empty opens no other page, so several breaks in
                // a row give no blank pages.
                if (!page_vide())
                    nouvelle_page();
                i = fin;
                continue;
            }
            // A block kept together starts a page when it fits one but not what is left.
            double h = 0;
            for (qsizetype k = i; k < fin; ++k)
                h += hauteur(blocs[k], k == i && m_y == 0);
            // A group taller than a whole page is not moved, since it would spill over anyway; nor
            // is one that already starts at the top.
            if (m_y > 0 && m_y + h > m_bas && h <= m_bas)
                nouvelle_page();
            for (qsizetype k = i; k < fin; ++k)
                place(blocs, k);
            i = fin;
        }
        // A last page break opens a page that nothing fills.
        while (m_pages.size() > 1 && m_pages.last().textes.isEmpty() &&
               m_pages.last().traits.isEmpty() && m_pages.last().points.isEmpty())
            m_pages.removeLast();
        // Run after empty pages are removed, so "i / n" counts only the pages that remain.
        pieds(d);
        MiseEnPage m;
        m.zone = m_zone;
        m.pages = m_pages;
        return m;
    }

private:
    // An empty page has nothing placed at its top and no text yet.
    bool page_vide() const { return m_y == 0 && m_pages.last().textes.isEmpty(); }

    void nouvelle_page()
    {
        m_pages.append(PageImprimee{});
        m_y = 0;
    }

    PageImprimee& page() { return m_pages.last(); }

    // Height a block is expected to take, for deciding where pages break. A table counts its
    // heading once, without the repeats on later pages. A matching sheet counts rows × the line
    // spacing at its smallest size × 1.6.
    double hauteur(const Bloc& b, bool en_haut)
    {
        switch (b.genre) {
        case Bloc::Genre::Paragraphe: {
            const Paragraphe& p = b.paragraphe;
            return (en_haut ? 0 : p.avant) +
                   hauteur_lignes(compose_lignes(p.morceaux, p.style_vide, largeur_paragraphe(p),
                                                 p.alignement));
        }
        case Bloc::Genre::Tableau: {
            const Colonnes c = colonnes(b.tableau, m_zone.width());
            double h = b.tableau.entetes.isEmpty() ? 0 : rangee(b.tableau, c, -1).hauteur;
            for (qsizetype r = 0; r < b.tableau.rangees.size(); ++r)
                h += rangee(b.tableau, c, r).hauteur;
            return h;
        }
        case Bloc::Genre::Appariement: {
            // At its smallest: it takes what its sheet leaves it.
            const Appariement& a = b.appariement;
            const auto n = std::max(a.gauches.size(), a.droits.size());
            return double(n) *
                   QFontMetricsF(police_imprimee(a_la_taille(a.style, a.points_min)))
                       .lineSpacing() *
                   1.6;
        }
        case Bloc::Genre::SautDePage: return 0;
        }
        return 0;
    }

    // The indent is taken off, and so is the text on the right, if there is one, with a gap of 360
    // twips; the result is never below 720 twips.
    double largeur_paragraphe(const Paragraphe& p) const
    {
        double w = m_zone.width() - p.retrait;
        if (!p.a_droite.isEmpty())
            w -= largeur_morceaux(p.a_droite) + 360;
        return std::max(720.0, w);
    }

    // A matching sheet is given the estimated height of every block after it, up to the next page
    // break, so it can leave them room on its page.
    void place(const QList<Bloc>& blocs, qsizetype k)
    {
        const Bloc& b = blocs[k];
        switch (b.genre) {
        case Bloc::Genre::Paragraphe: place_paragraphe(b.paragraphe, b.visible); break;
        case Bloc::Genre::Tableau: place_tableau(b.tableau, b.visible); break;
        case Bloc::Genre::Appariement: {
            // The blocks after it, down to the next page break, go below it.
            double suivants = 0;
            for (qsizetype j = k + 1; j < blocs.size() && blocs[j].genre != Bloc::Genre::SautDePage;
                 ++j)
                suivants += hauteur(blocs[j], false);
            place_appariement(b.appariement, suivants, b.visible);
            break;
        }
        case Bloc::Genre::SautDePage: break;
        }
    }

    // Every line is checked on its own, so a paragraph can run onto the next page. A hidden block
    // still moves m_y: it takes its room and draws nothing.
    void place_paragraphe(const Paragraphe& p, bool visible)
    {
        if (m_y > 0)
            m_y += p.avant;
        const double largeur = largeur_paragraphe(p);
        const QList<LigneComposee> lignes =
            compose_lignes(p.morceaux, p.style_vide, largeur, p.alignement);
        bool premiere = true;
        for (const LigneComposee& l : lignes) {
            if (m_y > 0 && m_y + l.hauteur > m_bas)
                nouvelle_page();
            if (visible) {
                for (const TextePlace& t : l.textes)
                    page().textes.append({t.base + QPointF(p.retrait, m_y), t.texte, t.style});
                // The text on the right goes only beside the first line. It is laid out at its
                // natural width plus one twip so it stays on one line, only its first line is used
                // (the break), and its right edge meets the zone's edge.
                if (premiere && !p.a_droite.isEmpty()) {
                    const double w = largeur_morceaux(p.a_droite);
                    for (const LigneComposee& d :
                         compose_lignes(p.a_droite, {}, w + 1, Alignement::Gauche)) {
                        for (const TextePlace& t : d.textes)
                            page().textes.append(
                                {t.base + QPointF(m_zone.width() - w, m_y), t.texte, t.style});
                        break;
                    }
                }
            }
            premiere = false;
            m_y += l.hauteur;
        }
    }

    struct Rangee {
        double hauteur = 0;
        QList<QList<LigneComposee>> cellules;
    };

    // r < 0 means the heading row, which is bold. Each cell wraps within its column less both
    // margins, and a missing cell is laid out as empty text. The row's height is the tallest cell
    // plus the top and bottom margins.
    Rangee rangee(const Tableau& t, const Colonnes& c, qsizetype r) const
    {
        Rangee rg;
        const QStringList& textes = r < 0 ? t.entetes : t.rangees[r];
        for (qsizetype k = 0; k < c.largeurs.size(); ++k) {
            const Alignement a = k < t.alignements.size() ? t.alignements[k] : Alignement::Gauche;
            const QString texte = k < textes.size() ? textes[k] : QString();
            const StyleTexte s = a_la_taille(t.style, c.points, r < 0);
            rg.cellules.append(
                compose_lignes({{texte, s}}, s, c.largeurs[k] - 2 * marge_cellule, a));
            rg.hauteur = std::max(rg.hauteur, hauteur_lignes(rg.cellules.last()));
        }
        rg.hauteur += 2 * marge_cellule_haut;
        return rg;
    }

    void place_rangee(const Colonnes& c, const Rangee& rg, bool visible, bool entete)
    {
        if (visible) {
            double x = 0;
            for (qsizetype k = 0; k < rg.cellules.size(); ++k) {
                double y = m_y + marge_cellule_haut;
                for (const LigneComposee& l : rg.cellules[k]) {
                    for (const TextePlace& t : l.textes)
                        page().textes.append(
                            {t.base + QPointF(x + marge_cellule, y), t.texte, t.style});
                    y += l.hauteur;
                }
                // A rule on the left of every column; the rule after the loop closes the right
                // side of the last column.
                page().traits.append({QLineF(x, m_y, x, m_y + rg.hauteur), filet});
                x += c.largeurs[k];
            }
            page().traits.append({QLineF(x, m_y, x, m_y + rg.hauteur), filet});
            // The top and bottom rules are twice as thick on the heading row.
            page().traits.append({QLineF(0, m_y, x, m_y), entete ? 2 * filet : filet});
            page().traits.append(
                {QLineF(0, m_y + rg.hauteur, x, m_y + rg.hauteur), entete ? 2 * filet : filet});
        }
        // m_y moves even for a hidden table, so hidden blocks take the same room as visible ones.
        m_y += rg.hauteur;
    }

    void place_tableau(const Tableau& t, bool visible)
    {
        const Colonnes c = colonnes(t, m_zone.width());
        const bool avec_entetes = !t.entetes.isEmpty();
        // The heading row is laid out once and reused on every page the table reaches.
        const Rangee entete = avec_entetes ? rangee(t, c, -1) : Rangee{};
        if (avec_entetes) {
            if (m_y > 0 && m_y + entete.hauteur > m_bas)
                nouvelle_page();
            place_rangee(c, entete, visible, true);
        }
        for (qsizetype r = 0; r < t.rangees.size(); ++r) {
            const Rangee rg = rangee(t, c, r);
            // Rows are never split: a row that does not fit opens a page, unless the page is still
            // empty.
            if (m_y > 0 && m_y + rg.hauteur > m_bas) {
                nouvelle_page();
                // The headings again at the top of the new page.
                if (avec_entetes)
                    place_rangee(c, entete, visible, true);
            }
            place_rangee(c, rg, visible, false);
        }
    }

    // One column of items laid at one size: the lines of each and the tallest.
    struct Colonne {
        QList<QList<LigneComposee>> items;
        double plus_haut = 0;
        int plus_de_lignes = 0;
        bool mot_coupe = false;
    };

    Colonne colonne(const QStringList& textes, const StyleTexte& s, double largeur,
                    Alignement alignement) const
    {
        Colonne c;
        for (const QString& t : textes) {
            c.items.append(compose_lignes({{t, s}}, s, largeur, alignement));
            c.plus_haut = std::max(c.plus_haut, hauteur_lignes(c.items.last()));
            c.plus_de_lignes = std::max(c.plus_de_lignes, int(c.items.last().size()));
            for (const LigneComposee& l : c.items.last())
                c.mot_coupe = c.mot_coupe || l.mot_coupe;
        }
        return c;
    }

    void place_appariement(const Appariement& a, double suivants, bool visible)
    {
        const double w = m_zone.width();
        // The columns share their room as their longest items do, the middle staying free
        // for the lines the pupil draws.
        const StyleTexte reference = a_la_taille(a.style, 12);
        // These start at 1 so the ratio below stays defined when a column is empty.
        double long_g = 1;
        double long_d = 1;
        for (const QString& t : a.gauches)
            long_g = std::max(long_g, largeur_morceaux({{t, reference}}));
        for (const QString& t : a.droits)
            long_d = std::max(long_d, largeur_morceaux({{t, reference}}));
        // Both columns together get 0.72 of the width, shared in proportion to their longest items
        // at 12 points and clamped. With w = 10000 and longest items of 2000 and 6000, the left
        // share of 1800 is raised to 2000 (part_min), and the right gets 5200.
        const double colonnes = w * 2 * appariement::part_colonne;
        const double largeur_g = std::clamp(colonnes * long_g / (long_g + long_d),
                                            w * appariement::part_min, w * appariement::part_max);
        const double largeur_d = colonnes - largeur_g;
        // The height left for the sheet once the blocks that follow have their room; never
        // negative.
        const double dispo = std::max(0.0, m_bas - m_y - suivants);
        const qsizetype rangs = std::max(a.gauches.size(), a.droits.size());

        // The largest size at which both columns fit the room and no word is cut: first one
        // where every item keeps to one line, if that size is still large; then one where no
        // item takes more than three lines while the size is large; last, the smaller sizes
        // down to the floor, cutting a word only where it is wider than its column.
        struct Essai {
            double haut;
            double bas;
            bool mots_entiers;
            int lignes_max; // while the size is above grand
        };
        // First pass: from points_max down to 14 points (or points_min if larger), every item on
        // one line. Second pass: down to points_min, at most three lines per item. Last pass:
        // below points_min, down to 4 points, with cut words allowed.
        const Essai essais[] = {
            {a.points_max, std::max(a.points_min, appariement::points_une_ligne), true, 1},
            {a.points_max, a.points_min, true, 3},
            {a.points_min - 0.5, points_plancher, false, 1000},
        };
        Colonne g;
        Colonne d;
        double points = a.points_min;
        double pas = 0;
        bool trouve = false;
        for (const Essai& e : essais) {
            // Half-point steps; the 1e-9 lets the lowest size be tried despite rounding. points
            // and pas keep the last size tried even when it fails, so if no size fits, the
            // smallest size tried is the one used.
            for (double p = e.haut; p >= e.bas - 1e-9 && !trouve; p -= 0.5) {
                const StyleTexte s = a_la_taille(a.style, p);
                g = colonne(a.gauches, s, largeur_g, Alignement::Droite);
                d = colonne(a.droits, s, largeur_d, Alignement::Gauche);
                const double interligne = QFontMetricsF(police_imprimee(s)).lineSpacing();
                // The height of one row: the tallest item of either column plus 0.6 of a line.
                pas = std::max(g.plus_haut, d.plus_haut) + 0.6 * interligne;
                points = p;
                if (e.mots_entiers && (g.mot_coupe || d.mot_coupe))
                    continue;
                // The line limit only applies above 12 points; the last pass's 1000 sets no limit
                // at all.
                if (p > 12 && std::max(g.plus_de_lignes, d.plus_de_lignes) > e.lignes_max)
                    continue;
                trouve = double(rangs) * pas <= dispo;
            }
            if (trouve)
                break;
        }

        // Few items get more room between them, up to what the sheet leaves.
        pas = std::max(pas, std::min(pas * appariement::aeration_max,
                                     dispo / double(std::max<qsizetype>(1, rangs))));
        // The dot's radius is a fifth of the font size in twips, at least 40; at 12 points that is
        // 48.
        const double rayon = std::max(40.0, points * twips_par_point * 0.2);
        // The two dots face each other across the middle, each ecart_point away from its column.
        const double x_point_g = largeur_g + appariement::ecart_point + rayon;
        const double x_point_d = w - largeur_d - appariement::ecart_point - rayon;
        const auto place_colonne = [&](const Colonne& c, bool gauche) {
            QList<QPointF> centres;
            // A column with fewer items is centred in the rows: with 5 rows and 3 items, premier
            // is 1, so the items fill rows 1 to 3.
            const double premier = (double(rangs) - double(c.items.size())) / 2;
            for (qsizetype i = 0; i < c.items.size(); ++i) {
                // Each item is centred vertically on its row's middle, and its dot is at the same
                // height.
                const double milieu = m_y + (premier + double(i) + 0.5) * pas;
                const double h = hauteur_lignes(c.items[i]);
                double y = milieu - h / 2;
                const double largeur = gauche ? largeur_g : largeur_d;
                const double x = gauche ? 0 : w - largeur;
                ItemPlace item{gauche, int(i), QRectF(x, y, largeur, h), {}, points, largeur};
                for (const LigneComposee& l : c.items[i]) {
                    item.lignes.append(l.texte);
                    if (visible)
                        for (const TextePlace& t : l.textes)
                            page().textes.append({t.base + QPointF(x, y), t.texte, t.style});
                    y += l.hauteur;
                }
                const QPointF centre(gauche ? x_point_g : x_point_d, milieu);
                centres.append(centre);
                if (visible) {
                    page().items.append(item);
                    page().points.append({centre, rayon, gauche, int(i)});
                }
            }
            return centres;
        };
        const QList<QPointF> centres_g = place_colonne(g, true);
        const QList<QPointF> centres_d = place_colonne(d, false);
        if (visible && a.traits)
            for (const auto& [i, j] : a.liens)
                if (i >= 0 && i < centres_g.size() && j >= 0 && j < centres_d.size())
                    page().traits.append({QLineF(centres_g[i], centres_d[j]), 30});
        // The sheet's room is its own: what follows goes to the foot.
        m_y += std::max(dispo, double(rangs) * pas);
    }

    void pieds(const DocumentImprime& d)
    {
        const QFontMetricsF fm(police_imprimee(style_pied));
        // The baseline is raised by the font's descent, so descenders stay inside the zone.
        const double base = m_zone.height() - fm.descent();
        const qsizetype n = m_pages.size();
        for (qsizetype i = 0; i < n; ++i) {
            PageImprimee& p = m_pages[i];
            if (!d.pied.isEmpty())
                p.textes.append({QPointF(0, base), d.pied, style_pied});
            if (!d.page.isEmpty()) {
                // For example, with a prefix "Page" and the second of five pages: "Page 2 / 5",
                // right-aligned by its measured width.
                const QString numero =
                    d.page + u' ' + QString::number(i + 1) + u" / "_s + QString::number(n);
                p.textes.append({QPointF(m_zone.width() - fm.horizontalAdvance(numero), base),
                                 numero, style_pied});
            }
        }
    }

    QSizeF m_zone;
    double m_bas = 0;
    double m_y = 0;
    QList<PageImprimee> m_pages;
};

} // namespace

// Each family picks a default typeface and a style hint for the fallback; a named police, when
// given, overrides the family.
QFont police_imprimee(const StyleTexte& style)
{
    QFont f;
    switch (style.famille) {
    case Famille::SansEmpattement:
        f.setFamily(u"Arial"_s);
        f.setStyleHint(QFont::SansSerif);
        break;
    case Famille::Empattement:
        f.setFamily(u"Times New Roman"_s);
        f.setStyleHint(QFont::Serif);
        break;
    case Famille::Fixe:
        f.setFamily(u"Courier New"_s);
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        break;
    }
    if (!style.police.isEmpty())
        f.setFamily(style.police);
    // Points × 20 rounded, at least 1 pixel: 9 points gives 180.
    f.setPixelSize(std::max(1, int(std::lround(style.points * twips_par_point))));
    f.setBold(style.gras);
    f.setItalic(style.italique);
    // No hinting, so measured widths match the design widths printers use.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A new Composeur for each call, so no page state carries over from one document to the next.
MiseEnPage met_en_page(const DocumentImprime& document, QSizeF zone)
{
    return Composeur(zone).compose(document);
}

} // namespace vek
