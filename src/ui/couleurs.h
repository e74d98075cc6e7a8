#pragma once

#include <QColor>

class QWidget;

namespace vek::ui {

// The sixteen console colours by number.
QColor couleur_console(int numero);

// The background of a window or a control, and the colours of what is selected in it.
void fond(QWidget* w, const QColor& couleur);
void encre(QWidget* w, const QColor& couleur);
// Transparent label: the parent's background shows through.
void transparent(QWidget* w);

} // namespace vek::ui
