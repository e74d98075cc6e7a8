#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vek::ui {

// A button that appears where another was clicked must not take the second click of a
// double click: its double-click event is dropped, and so is any press that comes within
// the double-click interval after the click on the other one.
class GardeDoubleClic final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GardeDoubleClic)
public:
    GardeDoubleClic(QWidget* precedent, QWidget* remplacant);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QPointer<QWidget> m_precedent;
    QPointer<QWidget> m_remplacant;
    quint64 m_instant = 0; // when the other button was last pressed or released
    bool m_clique = false;
};

} // namespace vek::ui
