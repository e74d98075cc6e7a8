#include "ui/etiquette_bouton.h"

#include "ui/couleurs.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vek::ui {
namespace {

// The widget that took the last mouse press, in any window of the program. A double click
// belongs to the widget that took its first click: when that click closed a window, the
// second lands on whatever lay beneath it.
class DernierePression final : public QObject {
public:
    static DernierePression& instance()
    {
        static QPointer<DernierePression> unique;
        if (!unique) {
            unique = new DernierePression(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(unique);
        }
        return *unique;
    }
    bool est(const QObject* o) const { return m_cible == o; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && objet->isWidgetType())
            m_cible = objet;
        return false;
    }

private:
    using QObject::QObject;
    QPointer<QObject> m_cible;
};

} // namespace

EtiquetteBouton::EtiquetteBouton(const QString& nom, QWidget* parent)
    : QLabel(parent)
{
    DernierePression::instance();
    // The screen that uses it gives its accessible name, in words.
    setObjectName(nom);
    // A pupil's name such as "<h1>Tom" is shown as typed, never as markup.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    set_couleur(1);
}

void EtiquetteBouton::set_couleur(int console)
{
    encre(this, couleur_console(console));
}

void EtiquetteBouton::en_action(const std::function<void()>& action)
{
    QPointer<EtiquetteBouton> moi(this);
    set_couleur(13);
    laisse_peindre(this);
    action();
    if (!moi)
        return;
    set_couleur(1);
    laisse_peindre(this);
}

void EtiquetteBouton::mousePressEvent(QMouseEvent* e)
{
    if (!isEnabled())
        return;
    m_appuye = e->button() == Qt::LeftButton;
    emit presse(e->button());
}

void EtiquetteBouton::mouseReleaseEvent(QMouseEvent* e)
{
    const bool clic =
        m_appuye && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_appuye = false;
    if (clic && isEnabled())
        emit clique();
}

void EtiquetteBouton::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (isEnabled() && e->button() == Qt::LeftButton && DernierePression::instance().est(this))
        emit double_clic();
}

void EtiquetteBouton::changeEvent(QEvent* e)
{
    // A disabled command is greyed, an enabled one keeps the colour it was given.
    if (e->type() == QEvent::EnabledChange) {
        QPalette p = palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, couleur_console(8));
        setPalette(p);
    }
    QLabel::changeEvent(e);
}

void EtiquetteBouton::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    const QRectF bord = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(bord);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    p.drawRect(bord.adjusted(2, 2, -2, -2));
}

void laisse_peindre(QWidget* w)
{
    if (w)
        w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace vek::ui
