#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace vek::test {

// Every window of vek, for the checks that walk them all (the contrast of their texts, ...).
// Each opens on a demo deployment of its own, in the states that show its texts (a selected
// pupil, a code shown, a link made, the help count, a list with a selection...), hands the
// window to `verifie` once per state while it is on screen (modal ones included), then
// closes it. A new window of vek joins this list.
struct FenetreVek {
    QString nom;
    std::function<void(const std::function<void(QWidget&)>& verifie)> montre;
};

QList<FenetreVek> fenetres_vek();

} // namespace vek::test
