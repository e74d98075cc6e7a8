#include "exercise/support_exo.h"

#include "ui/couleurs.h"
#include "ui/echelle.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace vek {

// Paints the page's links, and a dashed line while a point is dragged, over a grey sunken panel,
// dividing each twip coordinate by ui::twips_par_pixel.
SupportExo::SupportExo(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(u"support_exo"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    ui::fond(this, QColor(192, 192, 192));
}

void SupportExo::set_segments(const QList<QLineF>& segments)
{
    // An unchanged list causes no repaint.
    if (segments == m_segments)
        return;
    m_segments = segments;
    update();
}

void SupportExo::set_elastique(const std::optional<QLineF>& ligne)
{
    if (ligne == m_elastique)
        return;
    // std::nullopt removes the dragged line.
    m_elastique = ligne;
    update();
}

void SupportExo::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    // With nothing to draw, only the frame is painted.
    if (m_segments.isEmpty() && !m_elastique)
        return;
    const auto en_pixels = [](const QLineF& s) {
        return QLineF(s.x1() / ui::twips_par_pixel, s.y1() / ui::twips_par_pixel,
                      s.x2() / ui::twips_par_pixel, s.y2() / ui::twips_par_pixel);
    };
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Links are drawn in console colour 0; the dragged line takes colour 4, the chosen point's
    // colour.
    p.setPen(QPen(ui::couleur_console(0), 1.5));
    for (const QLineF& s : std::as_const(m_segments))
        p.drawLine(en_pixels(s));
    if (m_elastique) {
        // Dashed, so it is not taken for a link already made.
        p.setPen(QPen(ui::couleur_console(4), 1.5, Qt::DashLine));
        p.drawLine(en_pixels(*m_elastique));
    }
}

} // namespace vek
