#pragma once

#include "impression/document_imprime.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Printed documents cut into pages: where every piece of text, line and dot goes. Places are
// in twips from the top left corner of the printable zone of a page; fonts are measured at
// their design widths, as a printer draws them, so the layout needs no printer.
namespace vek {

// A piece of text of one style at its place: the start of its baseline.
struct TextePlace {
    QPointF base;
    QString texte;
    StyleTexte style;
};

struct TraitPlace {
    QLineF ligne;
    double epaisseur = 20;
};

// The dot beside an item of a matching page.
struct PointPlace {
    QPointF centre;
    double rayon = 0;
    bool gauche = true;
    int indice = 0;
};

// An item of a matching page as it was laid: its box, its lines and its size.
struct ItemPlace {
    bool gauche = true;
    int indice = 0;
    QRectF cadre;
    QStringList lignes;
    double points = 0;
    double largeur_max = 0; // the room its column gives it
};

struct PageImprimee {
    QList<TextePlace> textes;
    QList<TraitPlace> traits;
    QList<PointPlace> points;
    QList<ItemPlace> items;
};

struct MiseEnPage {
    QSizeF zone;
    QList<PageImprimee> pages;
};

// The document laid on pages whose printable zone has that size (twips); the foot of each
// page carries document.pied and the page number.
MiseEnPage met_en_page(const DocumentImprime& document, QSizeF zone);

// The font of a style as the layout measures it: its pixels are twips.
QFont police_imprimee(const StyleTexte& style);

// The parts of a matching page, as fractions of the zone's width, and what they measure.
namespace appariement {
inline constexpr double part_colonne = 0.36;   // each column of items, on average
inline constexpr double part_min = 0.2;        // the narrowest column
inline constexpr double part_max = 0.52;       // the widest column
inline constexpr double aeration_max = 1.8;    // rows spread up to this much of their height
inline constexpr double points_une_ligne = 14; // items on one line rather than smaller
inline constexpr double ecart_point = 160;     // from an item to its dot, twips
inline constexpr double ecart_pieds = 200;     // between the content and the foot, twips
} // namespace appariement

} // namespace vek
