#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one place where text crosses the file boundary. Every file of the family is
// single-byte Windows-1252; inside the program everything is QString.
namespace vek::cp1252 {

// Every byte has a character: the five bytes that Windows-1252 leaves undefined map to
// the C1 controls of the same value, so any file survives a read and a rewrite unchanged.
QString decode(QByteArrayView octets);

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
