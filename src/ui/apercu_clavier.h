#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace vek::ui {

// The window sees every key before its controls, also while a text box has the focus.
// A key that a control ignores travels up to its parents and passes here again, so the
// handler must swallow (return true) every key it acts on.
class ApercuClavier final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApercuClavier)
public:
    ApercuClavier(QWidget* fenetre, std::function<bool(QKeyEvent*)> traitement);
    ~ApercuClavier() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QWidget* m_fenetre;
    std::function<bool(QKeyEvent*)> m_traitement;
};

// A press that only repeats a key held down. The system repeats a held key as release and
// press pairs of one instant; the toolkit sees such a pair only within one window, so a key
// held while its window closes comes to the next window as a fresh press. This tells it
// apart by the last release of the key seen in any window (an ApercuClavier must exist).
bool touche_tenue(const QKeyEvent* e);

} // namespace vek::ui
