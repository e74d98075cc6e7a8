#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace vek::test {

// The contrast ratio of two colours by their relative luminance, as the accessibility
// guidelines (WCAG) measure it: 1 for the same colour, 21 for black on white.
double rapport_contraste(const QColor& a, const QColor& b);

// Every text the window shows (labels, buttons, boxes, list rows, menu titles) whose colour
// stands out from the background it is painted on by less than `minimum`, as
// "objectName "text": ratio (ink on background)". The background is read from the window as it
// is drawn, so a transparent label is judged against what shows through it. Disabled
// controls, which the guidelines leave out, and texts covered by another control are not
// judged.
QStringList textes_peu_contrastes(QWidget& fenetre, double minimum = 4.5);

} // namespace vek::test
