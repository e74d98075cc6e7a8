/*
 * Whole-file read and write for tests: a file that cannot be opened reads as empty, while a failed
 * open or a short write fails the current test.
 */
#include "support/octets.h"

#include <QFile>
#include <QTest>

namespace vek::test {

QByteArray lit(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(chemin));
    QCOMPARE(f.write(octets), octets.size());
}

} // namespace vek::test
