#include "exercise/point_lien.h"

#include "ui/couleurs.h"

#include <QMouseEvent>
#include <QPainter>

namespace vek {

PointLien::PointLien(const QString& nom, const QString& nom_accessible, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(nom);
    setAccessibleName(nom_accessible);
    setCursor(Qt::PointingHandCursor);
}

void PointLien::set_couleur(int console)
{
    if (console == m_couleur)
        return;
    m_couleur = console;
    update();
}

void PointLien::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = ui::couleur_console(m_couleur);
    const qreal d = std::min(width(), height()) - 2;
    const QRectF disque((width() - d) / 2, (height() - d) / 2, d, d);
    // A bright rim tells dark red from dark blue at a glance.
    p.setPen(QPen(c.lighter(190), 1));
    p.setBrush(c);
    p.drawEllipse(disque);
}

void PointLien::mousePressEvent(QMouseEvent* e)
{
    // Any button: the board looks neither at the button nor at the position.
    e->accept();
    emit presse();
}

void PointLien::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The first click of a double click has already chosen or linked; taken as a press,
    // the second would choose again and turn the next click into a wrong link.
    e->accept();
}

} // namespace vek
