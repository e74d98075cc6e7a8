#pragma once

// What every fuzz harness shares: the input laid down as a file, since vek's readers read
// files, in a folder of this process's own.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace vek::fuzz {

inline QString dossier()
{
    static const QString d = [] {
        const QString chemin = QDir::tempPath() + QStringLiteral("/vek_fuzz_") +
                               QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(chemin);
        return chemin;
    }();
    return d;
}

inline QString fichier(const uint8_t* donnees, size_t taille, const QString& nom)
{
    const QString chemin = dossier() + u'/' + nom;
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(donnees), qint64(taille));
    return chemin;
}

inline QByteArrayView octets(const uint8_t* donnees, size_t taille)
{
    return {reinterpret_cast<const char*>(donnees), qsizetype(taille)};
}

} // namespace vek::fuzz
