#include "support/accessibles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace vek::test {
namespace {

bool atteint(const QWidget& fenetre, const QWidget* w)
{
    if (!w->isVisibleTo(&fenetre) || w->isWindow())
        return false;
    if (w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w))
        return true;
    // A label that shows nothing is no control; a label used as a command always is.
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty() || !l->pixmap().isNull() ||
               l->cursor().shape() == Qt::PointingHandCursor;
    // Drawn controls that act on the mouse: the points beside the items.
    return w->cursor().shape() == Qt::PointingHandCursor;
}

bool muet(const QWidget* w, const QString& nom)
{
    static const QRegularExpression objet(u"_|\\(\\d+\\)$|^[A-Z][a-z]+[A-Z0-9]"_s);
    int lettres = 0;
    for (const QChar c : nom)
        lettres += c.isLetter() ? 1 : 0;
    return lettres < 2 || nom == w->objectName() || objet.match(nom).hasMatch();
}

} // namespace

QStringList noms_muets(const QWidget& fenetre)
{
    QStringList fautes;
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!atteint(fenetre, w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
        const QString nom = a ? a->text(QAccessible::Name).trimmed() : QString();
        if (muet(w, nom))
            fautes.append(w->objectName() + u'=' + nom);
    }
    return fautes;
}

} // namespace vek::test
