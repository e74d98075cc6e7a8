/*
 * Maps Windows font names to installed families and a few Wingdings codes to Unicode characters.
 * It builds fonts through the twips scale.
 */
#include "ui/polices.h"

#include "ui/echelle.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vek::ui {

void installe_substitutions()
{
    // Substitutions apply to QFont lookups across the whole process, so fonts resolved after this
    // call use the replacement families.
    QFont::insertSubstitutions(u"MS Sans Serif"_s,
                               QStringList{u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial"_s, QStringList{u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Times New Roman"_s,
                               QStringList{u"Liberation Serif"_s, u"DejaVu Serif"_s});
    QFont::insertSubstitutions(u"Courier New"_s,
                               QStringList{u"Liberation Mono"_s, u"DejaVu Sans Mono"_s});
}

QString symbole(int code)
{
    switch (code) {
    // '4' is character code 52.
    case '4': return u"\u2699"_s; // class settings: a gear
    case 200: return u"\u2B11"_s; // decorations beside the two lists
    case 202: return u"\u2B10"_s;
    case 239: return u"\u21E6"_s; // left arrow
    case 240: return u"\u21E8"_s; // right arrow
    case 241: return u"\u21E7"_s; // up arrow
    case 242: return u"\u21E9"_s; // down arrow
    case 243: return u"\u2B04"_s; // left-right arrow
    // Any other code becomes the single UTF-16 unit of that value; for example, 65 gives "A".
    default: return QString(QChar(char16_t(code)));
    }
}

QFont police_fixe(double points)
{
    QFont f = police(u"Courier New"_s, points);
    // The hint and fixed pitch make font matching prefer a monospace family when no listed
    // substitute is installed.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

QFont police_symboles(double points, bool gras)
{
    return police(u"DejaVu Sans"_s, points, gras);
}

} // namespace vek::ui
