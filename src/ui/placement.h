#pragma once

#include <QPointF>
#include <QSizeF>

namespace vek::ui {

// Windows and panels are centred across and set at a fraction of the free height
// (0.5 centres them). Everything in twips.
QPointF place_centre(const QSizeF& ecran, const QSizeF& taille, double fraction);

inline constexpr double fraction_accueil = 0.6;  // sign-in and board panels
inline constexpr double fraction_bilan = 0.75;   // results panel
inline constexpr double fraction_editeur = 0.7;  // editor and class settings
inline constexpr double fraction_saisie = 0.425; // input box: 0.85 of half the free height

// The title banner sits 800 twips above its panel and 300 to the right of its left edge.
QPointF place_titre(const QPointF& panneau);

} // namespace vek::ui
