#include "ui/zoom.h"

#include "foundation/demarrage.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace vek::ui {

double zoom_auto(const QSize& disponible)
{
    if (disponible.width() <= 0 || disponible.height() <= 0)
        return 1.0;
    const double f = std::min(double(disponible.width()) / taille_dessin.width(),
                              double(disponible.height()) / taille_dessin.height());
    // Whole tenths, rounded down so the layout still fits; the small margin keeps 1.8 from
    // becoming 1.7 through the binary form of the division.
    const double pas = std::floor(f * 10.0 + 1e-9) / 10.0;
    return std::clamp(pas, zoom_min, zoom_max);
}

std::optional<double> lit_zoom(const QString& reglage)
{
    bool ok = false;
    // A decimal comma is what a French teacher types.
    const double f = QString(reglage).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(f) || f < zoom_min || f > zoom_max)
        return std::nullopt;
    return f;
}

double facteur_zoom(const QString& reglage, const QSize& disponible)
{
    return lit_zoom(reglage).value_or(zoom_auto(disponible));
}

double zoom_deploiement(const QString& dossier_programme, const QSize& disponible)
{
    return facteur_zoom(lit_reglage(chemin_reglages(dossier_programme), u"zoom"_s), disponible);
}

double applique_zoom(double facteur)
{
    double deja = 1.0;
    if (const std::optional<double> f = lit_zoom(qEnvironmentVariable("QT_SCALE_FACTOR")))
        deja = *f;
    const double total = deja * facteur;
    if (total == 1.0)
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", QByteArray::number(total, 'g', 6));
    return total;
}

double prepare_zoom(int argc, char** argv)
{
    double facteur = 1.0;
    {
        // The probe may take Qt's own options out of its arguments: give it a copy.
        std::vector<char*> args(argv, argv + argc);
        args.push_back(nullptr);
        int n = argc;
        const QGuiApplication sonde(n, args.data());
        const QScreen* ecran = QGuiApplication::primaryScreen();
        // The probe sees the screen already divided by any factor in force, so the two
        // multiply.
        facteur = zoom_deploiement(QCoreApplication::applicationDirPath(),
                                   ecran ? ecran->availableGeometry().size() : taille_dessin);
    }
    applique_zoom(facteur);
    return facteur;
}

} // namespace vek::ui
