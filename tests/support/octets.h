#pragma once

#include <QByteArray>
#include <QString>

// Raw bytes of a file, for tests that check or lay down files byte for byte.
namespace vek::test {

// The whole file; empty when it cannot be read.
QByteArray lit(const QString& chemin);
// Creates or replaces the file with exactly these bytes; fails the test when it cannot.
void ecrit(const QString& chemin, const QByteArray& octets);

} // namespace vek::test
