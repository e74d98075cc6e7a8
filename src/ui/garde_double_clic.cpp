/*
 * One filter watches two widgets. Mouse events on the earlier button record their timestamp. On
 * the replacement button, double-click events are always swallowed, and presses within the system
 * double-click interval of that timestamp are swallowed too. The guard is a child of the
 * replacement, so it goes away with it.
 */
#include "ui/garde_double_clic.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace vek::ui {

GardeDoubleClic::GardeDoubleClic(QWidget* precedent, QWidget* remplacant)
    : QObject(remplacant)
    , m_precedent(precedent)
    , m_remplacant(remplacant)
{
    precedent->installEventFilter(this);
    remplacant->installEventFilter(this);
}

bool GardeDoubleClic::eventFilter(QObject* objet, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    // Press, release and double click all update the recorded time on the earlier button, so the
    // interval counts from its last mouse event.
    const quint64 instant = static_cast<QMouseEvent*>(e)->timestamp();
    if (objet == m_precedent) {
        m_instant = instant;
        m_clique = true;
        return false;
    }
    if (objet != m_remplacant)
        return false;
    if (type == QEvent::MouseButtonDblClick)
        return true; // the first click of it went to the other button, or has acted already
    // instant >= m_instant keeps the unsigned subtraction from wrapping. For example, with a press
    // at 1000 ms and an interval of 400, a press at 1300 is swallowed and one at 1400 passes.
    if (type == QEvent::MouseButtonPress && m_clique && instant >= m_instant) {
        const auto intervalle = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (instant - m_instant < intervalle)
            return true;
    }
    return false;
}

} // namespace vek::ui
