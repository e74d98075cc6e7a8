#pragma once

#include <QSize>
#include <QString>

#include <optional>

// One zoom for the whole program, so that the 800 x 600 layout fills today's screens with
// crisp text. It goes through Qt's own scaling (QT_SCALE_FACTOR), which has to be set
// before the application object exists: every window, font, line, message box and picture
// then grows together, and placement in twips keeps working on the zoomed screen.
namespace vek::ui {

// The size the screens were laid out for, in pixels.
inline constexpr QSize taille_dessin{800, 600};
// Factors outside this range are refused as settings.
inline constexpr double zoom_min = 0.5;
inline constexpr double zoom_max = 8.0;

// The largest factor, in steps of 0.1, at which the layout fits the available area.
double zoom_auto(const QSize& disponible);
// The "zoom" setting: a number, or empty (none) when absent, "auto" or not a usable number.
std::optional<double> lit_zoom(const QString& reglage);
// The factor to apply for a setting on a screen of that available area.
double facteur_zoom(const QString& reglage, const QSize& disponible);

// The factor for the deployment in that program folder (its ressourc/VEK.INI).
double zoom_deploiement(const QString& dossier_programme, const QSize& disponible);
// Sets QT_SCALE_FACTOR for the application about to be made, multiplied into any factor
// already in force. Returns the factor set.
double applique_zoom(double facteur);

// Reads the setting of the program beside the executable and the primary screen's available
// area through a short-lived application, then applies the factor. Call before the
// QApplication is made. Returns the zoom chosen.
double prepare_zoom(int argc, char** argv);

} // namespace vek::ui
