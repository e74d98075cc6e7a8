/*
 * Computes twips positions for panels centred on the screen and for their title banners.
 */
#include "ui/placement.h"

namespace vek::ui {

QPointF place_centre(const QSizeF& ecran, const QSizeF& taille, double fraction)
{
    // With a screen 11520 high and a box 2490 high at 0.425, the top is (11520 - 2490) * 0.425 =
    // 3837.75.
    return {(ecran.width() - taille.width()) / 2, (ecran.height() - taille.height()) * fraction};
}

QPointF place_titre(const QPointF& panneau)
{
    return {panneau.x() + 300, panneau.y() - 800};
}

} // namespace vek::ui
