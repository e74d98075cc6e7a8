/*
 * A line drawn in black between two points given in the units ui::px converts, as a widget sized
 * to the line's bounding box that lets mouse events through.
 */
#include "signin/trait.h"

#include "ui/echelle.h"

#include <QPainter>

#include <algorithm>

namespace vek {

Trait::Trait(const QString& nom, double x1, double y1, double x2, double y2, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(nom);
    setAccessibleName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(ui::px(x1), ui::px(y1));
    const QPoint b(ui::px(x2), ui::px(y2));
    const QPoint coin(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    // One pixel more each way, so that the end points are drawn too.
    setGeometry(coin.x(), coin.y(), std::abs(a.x() - b.x()) + 1, std::abs(a.y() - b.y()) + 1);
    // The ends are stored relative to the widget's corner: a (10,30) and b (40,20) give corner
    // (10,20), size 31 by 11, start (0,10) and end (30,0).
    m_debut = a - coin;
    m_fin = b - coin;
}

void Trait::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(m_debut, m_fin);
}

} // namespace vek
