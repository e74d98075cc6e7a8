#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The one place where text crosses the file boundary. Every file of the family is
// single-byte Windows-1252; inside the program everything is QString.
namespace vek::cp1252 {

// Every byte has a character: the five bytes that Windows-1252 leaves undefined map to
// the C1 controls of the same value, so any file survives a read and a rewrite unchanged.
QString decode(QByteArrayView octets);

// Text that people edit by hand (the text tables): Windows-1252 unless the bytes start with a
// UTF-8 byte-order mark, or are valid UTF-8 and hold at least one byte above 0x7F. Real
// Windows-1252 text is almost never valid UTF-8, since an accented letter followed by a plain
// one breaks the UTF-8 rules. Splits the lines as decoupe_lignes does.
QStringList decode_lignes_auto(QByteArrayView octets);

// std::nullopt when one character cannot be written in Windows-1252.
std::optional<QByteArray> encode(QStringView texte);

bool representable(QChar c);

// The byte of one representable character (0 when it has none).
unsigned char octet(QChar c);
QChar caractere(unsigned char octet);

// Old DOS lists were written in the OEM code page 850. Converts them character for
// character; symbols that Windows-1252 lacks (box drawing) take a look-alike.
QString depuis_oem(QByteArrayView octets);

} // namespace vek::cp1252
