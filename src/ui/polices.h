#pragma once

#include <QFont>
#include <QString>

namespace vek::ui {

// The screens name Windows fonts; on this desktop they resolve to metric-compatible ones.
void installe_substitutions();

// The screens draw a few Wingdings symbols; this desktop has no Wingdings, so each maps to
// the Unicode symbol of the same meaning.
QString symbole(int code_wingdings);
// Courier New, kept fixed-pitch whatever it resolves to: lists whose columns stand under a
// heading of the same font.
QFont police_fixe(double points);
// A font that holds those symbols, at a size in points.
QFont police_symboles(double points, bool gras = false);

} // namespace vek::ui
