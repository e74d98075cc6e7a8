/*
 * Polls every 10 ms for a new visible modal window, other than the one active when armed, and runs
 * the action on it once. controle finds a named child and warns when it is missing.
 */
#include "support/modal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vek::test {

void quand_modal(std::function<void(QWidget*)> action)
{
    QPointer<QWidget> avant = QApplication::activeModalWidget();
    auto* minuteur = new QTimer;
    minuteur->setInterval(10);
    QObject::connect(minuteur, &QTimer::timeout, minuteur, [minuteur, avant, action]() {
        QWidget* w = QApplication::activeModalWidget();
        // Comparing with avant keeps a modal window that was already open from being mistaken for
        // the new one.
        if (!w || w == avant || !w->isVisible())
            return;
        minuteur->stop();
        minuteur->deleteLater();
        action(w);
    });
    minuteur->start();
}

QWidget* controle(QWidget* fenetre, const QString& nom)
{
    auto* w = fenetre->findChild<QWidget*>(nom);
    if (!w)
        qWarning("no control %s", qPrintable(nom));
    return w;
}

} // namespace vek::test
