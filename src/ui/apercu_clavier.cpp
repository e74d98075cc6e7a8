#include "ui/apercu_clavier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vek::ui {

ApercuClavier::ApercuClavier(QWidget* fenetre, std::function<bool(QKeyEvent*)> traitement)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_traitement(std::move(traitement))
{
    qApp->installEventFilter(this);
}

ApercuClavier::~ApercuClavier()
{
    qApp->removeEventFilter(this);
}

bool ApercuClavier::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(objet);
    // Only keys meant for this window; a modal box opened over it keeps its own keys.
    if (!w || w->window() != m_fenetre)
        return false;
    return m_traitement(static_cast<QKeyEvent*>(e));
}

} // namespace vek::ui
