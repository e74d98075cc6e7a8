#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vek::test {

// Runs the action on the next modal window that opens (a message box, a dialog, a screen
// opened with exec()), once it is on screen. The test then calls the code that opens it.
void quand_modal(std::function<void(QWidget*)> action);

// A control of a window by its name; a missing one is reported and gives nullptr.
QWidget* controle(QWidget* fenetre, const QString& nom);

} // namespace vek::test
