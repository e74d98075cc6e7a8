/*
 * Installs one application-wide event filter for the life of a window's ApercuClavier, removed
 * again by the destructor. The filter records every key release in any window and passes only the
 * key presses aimed at that window to the handler. touche_tenue compares a press with that
 * recorded release.
 */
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

namespace {

struct Relache {
    int touche = 0;
    quint64 instant = 0;
};
Relache derniere_relache;

} // namespace

bool touche_tenue(const QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return true;
    // A press with the same key and timestamp as the last release is the second half of a repeat
    // pair. A zero timestamp never matches, so a press with no time counts as fresh.
    return e->timestamp() != 0 && derniere_relache.touche == e->key() &&
           derniere_relache.instant == e->timestamp();
}

bool ApercuClavier::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Recorded before the window test, so releases from every window count; returning false
        // still lets the release reach its target.
        derniere_relache = {k->key(), k->timestamp()};
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(objet);
    // Only keys meant for this window; a modal box opened over it keeps its own keys.
    if (!w || w->window() != m_fenetre)
        return false;
    return m_traitement(static_cast<QKeyEvent*>(e));
}

} // namespace vek::ui
