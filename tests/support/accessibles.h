#pragma once

#include <QStringList>

class QWidget;

namespace vek::test {

// What a screen reader would say for each control a person reaches on the window (shown,
// and taking the keyboard focus, acting on the mouse or showing text), as
// "objectName=name", for those whose name is missing, is an object name ("btn_nom(6)",
// "Ligne1") or holds fewer than two letters (a symbol, a bare number).
QStringList noms_muets(const QWidget& fenetre);

} // namespace vek::test
