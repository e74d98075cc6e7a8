/*
 * Converts twips to pixels at a fixed 15 twips per pixel, rounding to the nearest pixel. It places
 * widgets and sizes fonts through that one conversion.
 */
#include "ui/echelle.h"

#include <QWidget>

#include <cmath>

namespace vek::ui {

int px(double t)
{
    return int(std::lround(t / twips_par_pixel));
}

double twips(double pixels)
{
    return pixels * twips_par_pixel;
}

QRect rect_twips(double gauche, double haut, double largeur, double hauteur)
{
    const int x = px(gauche);
    const int y = px(haut);
    // Width and height come from rounded edges. Left 7 and width 7 give x = px(7) = 0 and right
    // px(14) = 1, so the width is 1, where px(7) alone would give 0.
    return {x, y, px(gauche + largeur) - x, px(haut + hauteur) - y};
}

void place(QWidget* w, double gauche, double haut, double largeur, double hauteur)
{
    w->setGeometry(rect_twips(gauche, haut, largeur, hauteur));
}

void deplace(QWidget* w, double gauche, double haut)
{
    w->move(px(gauche), px(haut));
}

QFont police(const QString& famille, double points, bool gras, bool italique)
{
    QFont f(famille);
    // 8.25 points are 165 twips, which is 11 pixels. The floor of 1 keeps tiny sizes from giving a
    // zero pixel size.
    f.setPixelSize(std::max(1, px(points * 20.0)));
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

} // namespace vek::ui
