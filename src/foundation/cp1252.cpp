/*
 * Converts between the family's single-byte files and QString. decode and caractere read any byte
 * through the table for 0x80..0x9F and take every other byte as its own character. encode,
 * representable and octet go the other way through vers_octet, which searches that table.
 * decode_lignes_auto first chooses between UTF-8 and Windows-1252, and depuis_oem reads code page
 * 850, giving a look-alike for whatever Windows-1252 lacks.
 */
#include "foundation/cp1252.h"

#include "foundation/fichiers.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace vek::cp1252 {
namespace {

// Bytes 0x80..0x9F; the others are Latin-1.
constexpr std::array<char16_t, 32> haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code page 850, bytes 0x80..0xFF, as Unicode.
constexpr std::array<char16_t, 128> oem850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

std::optional<unsigned char> vers_octet(char16_t u)
{
    // U+0080..U+009F are not taken by value: U+0080 has no byte, since the euro holds 0x80, but
    // the C1 controls the table keeps find their own byte.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // A linear search: U+20AC is entry 0, so its byte is 0x80.
    for (std::size_t i = 0; i < haut.size(); ++i)
        if (haut[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// What a DOS box-drawing or shading character looks like in plain text.
char16_t sosie(char16_t u)
{
    switch (u) {
    case 0x2502:
    case 0x2551: return u'|';
    case 0x2500:
    case 0x2550:
    case 0x2017: return u'-';
    case 0x2591:
    case 0x2592:
    case 0x2593:
    case 0x2588:
    case 0x2584:
    case 0x2580:
    case 0x25A0: return u'#';
    case 0x0131: return u'i';
    default: break;
    }
    // Other box-drawing characters, such as corners and joints, become "+"; anything else
    // unmatched becomes "?".
    if (u >= 0x2500 && u <= 0x257F)
        return u'+';
    return u'?';
}

} // namespace

QChar caractere(unsigned char o)
{
    return QChar(o >= 0x80 && o < 0xA0 ? haut[o - 0x80] : char16_t(o));
}

QString decode(QByteArrayView octets)
{
    // One character per byte, written in place: whole files go through here.
    QString texte(octets.size(), Qt::Uninitialized);
    std::transform(octets.begin(), octets.end(), texte.data(),
                   [](char o) { return caractere(static_cast<unsigned char>(o)); });
    return texte;
}

bool representable(QChar c)
{
    return vers_octet(c.unicode()).has_value();
}

unsigned char octet(QChar c)
{
    // 0 is also the byte of U+0000, so the result alone cannot tell that character from an
    // unrepresentable one.
    return vers_octet(c.unicode()).value_or(0);
}

std::optional<QByteArray> encode(QStringView texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (QChar c : texte) {
        const auto o = vers_octet(c.unicode());
        // One character without a byte fails the whole text; nothing is substituted.
        if (!o)
            return std::nullopt;
        octets.append(static_cast<char>(*o));
    }
    return octets;
}

QString depuis_oem(QByteArrayView octets)
{
    QString texte;
    texte.reserve(octets.size());
    for (char brut : octets) {
        const auto o = static_cast<unsigned char>(brut);
        // Below 0x80 both code pages are ASCII.
        char16_t u = o < 0x80 ? char16_t(o) : oem850[o - 0x80];
        // Only characters Windows-1252 lacks are replaced, so the text can be written back: U+2551
        // becomes "|", U+256C becomes "+".
        if (!vers_octet(u))
            u = sosie(u);
        texte.append(QChar(u));
    }
    return texte;
}

QStringList decode_lignes_auto(QByteArrayView octets)
{
    bool utf8 = false;
    // A byte-order mark settles UTF-8 and is dropped before the lines are split.
    if (octets.startsWith("\xEF\xBB\xBF")) {
        octets = octets.sliced(3);
        utf8 = true;
    } else if (std::any_of(octets.begin(), octets.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        QStringDecoder essai(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texte = essai(octets); // decoding is what finds an invalid sequence
        // Any invalid sequence means Windows-1252.
        utf8 = !essai.hasError() && !texte.isEmpty();
    }
    QStringList lignes;
    // Lines are split on the raw bytes, then each is decoded on its own.
    for (QByteArrayView ligne : decoupe_octets(octets))
        lignes.append(utf8 ? QString::fromUtf8(ligne) : decode(ligne));
    return lignes;
}

} // namespace vek::cp1252
