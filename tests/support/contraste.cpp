/*
 * Finds texts whose colour barely stands out from the pixels actually painted behind them.
 * textes_peu_contrastes builds one Juge, which grabs the window once, then walks the window and
 * its children. For each kind of control it picks the text, the palette colour it is drawn in and
 * the rectangle it occupies. Juge clips that rectangle to what is visible and skips texts covered
 * by another control. It then reads the dominant background from the grabbed image and records a
 * line when the WCAG ratio is below the minimum.
 */
#include "support/contraste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace vek::test {
namespace {

double lineaire(int canal)
{
    // Converts an sRGB channel (0 to 255) to linear light: the curve is linear up to 0.04045 and a
    // 2.4 power above it. So 0 gives 0, 255 gives 1.0, and 10 gives about 0.003.
    const double v = canal / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    // White gives 1 and black gives 0, so a ratio built from two luminances runs from 1 up to 1.05
    // / 0.05 = 21.
    return 0.2126 * lineaire(c.red()) + 0.7152 * lineaire(c.green()) + 0.0722 * lineaire(c.blue());
}

QString nom_couleur(const QColor& c)
{
    return u"(%1,%2,%3)"_s.arg(c.red()).arg(c.green()).arg(c.blue());
}

// The colour most of the zone is painted in, the ink's own pixels left aside: glyphs cover
// far less of a control than what lies behind them. Pixels go by luminance in steps of 1/50,
// so the shades of a gradient count as one background; the zone's edge, where frames and
// outlines are drawn, is left out.
QColor fond_dominant(const QImage& image, QRect zone, const QColor& encre)
{
    // The margin is at most 3 pixels and at most a fifth of each side. A zone 10 pixels high
    // therefore loses 2 pixels at top and bottom, not 3, so small zones are not emptied.
    const int marge_x = std::min(3, zone.width() / 5);
    const int marge_y = std::min(3, zone.height() / 5);
    zone.adjust(marge_x, marge_y, -marge_x, -marge_y);
    // Alpha is forced opaque on both sides, so ink and pixels are compared by colour alone.
    const QRgb texte = encre.rgb() | 0xff000000u;
    // Per step of luminance, how many pixels of each colour.
    QHash<int, QHash<QRgb, int>> paquets;
    int pixels = 0;
    int de_l_encre = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000u;
            ++pixels;
            if (p == texte)
                ++de_l_encre;
            else
                ++paquets[int(luminance(QColor(p)) * 50)][p];
        }
    // A zone mostly of the ink's colour is a text on a background of its own colour.
    if (paquets.isEmpty() || de_l_encre * 5 > pixels * 3)
        return encre;
    const auto total = [](const QHash<QRgb, int>& couleurs) {
        int n = 0;
        for (int c : couleurs)
            n += c;
        return n;
    };
    const QHash<QRgb, int>* meilleur = nullptr;
    // The heaviest bucket wins. On a tie the first one met is kept, and QHash iteration order is
    // not fixed.
    for (const auto& couleurs : std::as_const(paquets))
        if (!meilleur || total(couleurs) > total(*meilleur))
            meilleur = &couleurs;
    QRgb fond = 0;
    int n = 0;
    // Inside the winning bucket, the single most frequent exact colour is the background.
    for (auto it = meilleur->cbegin(); it != meilleur->cend(); ++it)
        if (it.value() > n) {
            fond = it.key();
            n = it.value();
        }
    return QColor(fond);
}

class Juge {
public:
    // The window is grabbed once, here. Every judgement reads that one image, so changes made to
    // the window after construction are not seen.
    Juge(QWidget& fenetre, double minimum)
        : m_fenetre(fenetre)
        , m_minimum(minimum)
        , m_image(fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
        // To see what was judged: VEK_IMAGES=folder keeps each window as it was drawn.
        static int numero = 0;
        if (qEnvironmentVariableIsSet("VEK_IMAGES"))
            m_image.save(qEnvironmentVariable("VEK_IMAGES") + u'/' + QString::number(++numero) +
                         u'-' + fenetre.objectName() + u".png"_s);
    }

    // zone in the coordinates of w.
    void juge(const QWidget* w, const QString& texte, const QColor& encre, const QRect& zone)
    {
        if (texte.trimmed().isEmpty())
            return;
        // Moves the zone from w's coordinates into the window's, then narrows it by each
        // ancestor's rectangle, the window and the image.
        QRect dans_fenetre(w->mapTo(&m_fenetre, zone.topLeft()), zone.size());
        // What the parents let show of it.
        for (const QWidget* p = w; p && p != &m_fenetre; p = p->parentWidget())
            dans_fenetre &= QRect(p->mapTo(&m_fenetre, QPoint(0, 0)), p->size());
        dans_fenetre &= m_fenetre.rect();
        dans_fenetre &= m_image.rect();
        if (dans_fenetre.isEmpty())
            return;
        // A text under another control (a label under an entry box, a title's shadow under
        // the title) is not what the eye reads there.
        const QWidget* dessus = m_fenetre.childAt(dans_fenetre.center());
        if (dessus && dessus != w && !w->isAncestorOf(dessus))
            return;
        const QColor fond = fond_dominant(m_image, dans_fenetre, encre);
        const double l1 = luminance(encre);
        const double l2 = luminance(fond);
        // Black on white gives (1 + 0.05) / (0 + 0.05) = 21. Identical colours give 1.
        const double rapport = (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
        // The 1e-9 slack stops a ratio equal to the minimum, up to rounding, from being reported.
        if (rapport + 1e-9 < m_minimum)
            m_faibles.append(u"%1 \"%2\": %3, %4 on %5"_s.arg(w->objectName(), texte.left(40))
                                 .arg(rapport, 0, 'f', 2)
                                 .arg(nom_couleur(encre), nom_couleur(fond)));
    }

    QStringList faibles() const { return m_faibles; }

private:
    QWidget& m_fenetre;
    double m_minimum;
    QImage m_image;
    QStringList m_faibles;
};

QPalette::ColorGroup groupe(const QWidget* w)
{
    // Colours come from the Active group only when the window is active, which is the group Qt
    // paints with.
    return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

QColor couleur(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(groupe(w), role);
}

void juge_vue(Juge& juge, const QAbstractItemView* v)
{
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    const QWidget* port = v->viewport();
    // Only the rows directly under the root index, in column 0, are judged. Rows scrolled outside
    // the viewport give an empty zone and are skipped.
    for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
        const QModelIndex i = m->index(r, 0, v->rootIndex());
        const QRect zone = v->visualRect(i) & port->rect();
        if (zone.isEmpty())
            continue;
        const bool choisi = v->selectionModel() && v->selectionModel()->isSelected(i);
        // A selected row is judged in HighlightedText, and any colour the model supplies is
        // ignored for it.
        QColor encre = couleur(v, choisi ? QPalette::HighlightedText : QPalette::Text);
        if (const QVariant f = i.data(Qt::ForegroundRole); f.isValid() && !choisi)
            encre = f.value<QBrush>().color();
        juge.juge(port, i.data(Qt::DisplayRole).toString(), encre, zone);
    }
}

} // namespace

double rapport_contraste(const QColor& a, const QColor& b)
{
    const double l1 = luminance(a);
    const double l2 = luminance(b);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

QStringList textes_peu_contrastes(QWidget& fenetre, double minimum)
{
    Juge juge(fenetre, minimum);
    QList<QWidget*> widgets{&fenetre};
    widgets += fenetre.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Hidden and disabled controls are skipped, and so are children that belong to another
        // top-level window, such as popups.
        if (!w->isVisible() || !w->isEnabled() || w->window() != &fenetre)
            continue;
        // The casts are tried in this order and only the first match is judged, so each control
        // yields its texts once.
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            juge_vue(juge, v);
        } else if (auto* s = qobject_cast<QLineEdit*>(w)) {
            // NoEcho shows nothing. In password mode, displayText returns the mask characters,
            // which are what is drawn.
            if (s->echoMode() != QLineEdit::NoEcho)
                juge.juge(s, s->displayText(), couleur(s, QPalette::Text), s->rect());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            juge.juge(p->viewport(), p->toPlainText(), couleur(p, QPalette::Text),
                      p->viewport()->rect());
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            juge.juge(t->viewport(), t->toPlainText(), couleur(t, QPalette::Text),
                      t->viewport()->rect());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            juge.juge(c, c->currentText(), couleur(c, QPalette::Text), c->rect());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            juge.juge(b, b->text(), couleur(b, b->foregroundRole()), b->rect());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label showing a pixmap is skipped; its text is not what is painted.
            if (l->pixmap().isNull())
                juge.juge(l, l->text(), couleur(l, l->foregroundRole()), l->contentsRect());
        } else if (auto* barre = qobject_cast<QMenuBar*>(w)) {
            // Each visible menu title is judged within its own geometry in the bar, not across the
            // whole bar.
            for (QAction* a : barre->actions())
                if (a->isVisible())
                    juge.juge(barre, a->text(), couleur(barre, barre->foregroundRole()),
                              barre->actionGeometry(a));
        }
    }
    return juge.faibles();
}

} // namespace vek::test
