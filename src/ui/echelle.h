#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Every place and size of the screens is given in twips (1/1440 inch). This is the one
// conversion to pixels, so a zoom is a change here and nowhere else.
namespace vek::ui {

inline constexpr double twips_par_pixel = 15.0; // 96 pixels to the inch

int px(double twips);
double twips(double pixels);
// Rounds each edge, so that controls that touch in twips touch in pixels.
QRect rect_twips(double gauche, double haut, double largeur, double hauteur);
void place(QWidget* w, double gauche, double haut, double largeur, double hauteur);
void deplace(QWidget* w, double gauche, double haut);

// Font sizes are points (20 twips each), drawn through the same conversion.
QFont police(const QString& famille, double points, bool gras = false, bool italique = false);

} // namespace vek::ui
