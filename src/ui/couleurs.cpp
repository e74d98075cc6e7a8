#include "ui/couleurs.h"

#include <QWidget>

#include <array>

namespace vek::ui {

QColor couleur_console(int numero)
{
    static constexpr std::array<QRgb, 16> table = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return QColor(table[std::size_t(numero) & 15u]);
}

void fond(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    p.setColor(QPalette::Base, couleur);
    p.setColor(QPalette::Button, couleur);
    // Selected rows and text in dark blue under white, which reads on every screen: the
    // toolkit's light blue under white does not reach 4.5:1. Windows pass it to their lists.
    p.setColor(QPalette::Highlight, couleur_console(1));
    p.setColor(QPalette::HighlightedText, couleur_console(15));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void encre(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur);
    p.setColor(QPalette::Text, couleur);
    p.setColor(QPalette::ButtonText, couleur);
    w->setPalette(p);
}

void transparent(QWidget* w)
{
    w->setAutoFillBackground(false);
    w->setAttribute(Qt::WA_TranslucentBackground, false);
}

} // namespace vek::ui
