/*
 * Builds and reads a throwaway school folder inside a QTemporaryDir, which is removed along with
 * the object. The constructor copies the demo's files in. ecole, programme and chemin derive every
 * path from the temporary root. ecrit, lit and existe take paths relative to the program folder.
 * source and fixture locate files next to a test's own source.
 */
#include "support/deploiement_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vek::test {
namespace {

void copie_dossier(const QString& source, const QString& cible)
{
    // Only plain files are copied, not subfolders, which is why ressourc/en needs a call of its
    // own. QFile::copy leaves an existing target file in place.
    QDir().mkpath(cible);
    const QStringList noms = QDir(source).entryList(QDir::Files);
    for (const QString& nom : noms)
        QFile::copy(source + u'/' + nom, cible + u'/' + nom);
}

} // namespace

DeploiementTest::DeploiementTest(bool textes, bool exercices)
{
    // Created even without textes, so the program folder always has its ressourc folder.
    QDir().mkpath(programme() + u"/ressourc"_s);
    const QString demo = QStringLiteral(VEK_DEMO_SOURCE);
    if (textes) {
        copie_dossier(demo + u"/ressourc"_s, programme() + u"/ressourc"_s);
        copie_dossier(demo + u"/ressourc/en"_s, programme() + u"/ressourc/en"_s);
    }
    if (exercices)
        copie_dossier(demo + u"/EXO"_s, programme() + u"/EXO"_s);
}

QString DeploiementTest::ecole() const
{
    return m_racine.path() + u"/Ecole"_s;
}

QString DeploiementTest::programme() const
{
    return ecole() + u"/vek"_s;
}

QString DeploiementTest::chemin(const QString& relatif) const
{
    return programme() + u'/' + relatif;
}

void DeploiementTest::ecrit(const QString& relatif, const QByteArray& octets) const
{
    const QString c = chemin(relatif);
    // Missing parent folders are created first, so a relative path like "_bilan/X.DAT" works in a
    // fresh deployment.
    QDir().mkpath(QFileInfo(c).absolutePath());
    QFile f(c);
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

QByteArray DeploiementTest::lit(const QString& relatif) const
{
    QFile f(chemin(relatif));
    // A missing or unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool DeploiementTest::existe(const QString& relatif) const
{
    return QFileInfo::exists(chemin(relatif));
}

QString source(const char* fichier_source)
{
    // A compiler cache may give the compiler a source path relative to the build folder,
    // where the compiler runs; never the test's working directory.
    QFileInfo source(QString::fromLocal8Bit(fichier_source));
    if (source.isRelative())
        source.setFile(QStringLiteral(VEK_BUILD_DIR) + u'/' + source.filePath());
    return source.absoluteFilePath();
}

QString fixture(const char* fichier_source, const QString& nom)
{
    return QFileInfo(source(fichier_source)).absolutePath() + u"/fixtures/"_s + nom;
}

} // namespace vek::test
