#pragma once

#include <QLabel>

#include <functional>

namespace vek::ui {

// A label used as a command: it reacts to the mouse and is painted light magenta while its
// action runs, dark blue after. One that takes the keyboard focus shows it as a black and
// yellow ring, which stands out on every background colour of the screens.
class EtiquetteBouton final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EtiquetteBouton)
public:
    explicit EtiquetteBouton(const QString& nom, QWidget* parent = nullptr);

    // Runs the action with the magenta paint, repainting before and after. Safe when the
    // action closes the window that holds the label.
    void en_action(const std::function<void()>& action);
    void set_couleur(int console);

signals:
    void presse(Qt::MouseButton bouton);
    void clique();
    void double_clic();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_appuye = false;
};

// Repaints at once and lets pending screen work run, as before a long step.
void laisse_peindre(QWidget* w);

} // namespace vek::ui
