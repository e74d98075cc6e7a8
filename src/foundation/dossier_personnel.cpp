#include "foundation/dossier_personnel.h"

#include "foundation/fichiers.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vek {

QString nom_dossier_personnel()
{
    const uid_t uid = geteuid();
    QString nom;
    if (const passwd* compte = getpwuid(uid))
        nom = QString::fromLocal8Bit(compte->pw_name);
    const bool sur = !nom.isEmpty() && std::all_of(nom.cbegin(), nom.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'.' || c == u'_' || c == u'-';
    });
    return u"vek-"_s + (sur ? nom : QString::number(uid));
}

QString dossier_temporaire_personnel()
{
    // A temporary folder that does not exist must not turn into the root folder.
    if (QDir::tempPath().isEmpty())
        return {};
    const QString dossier = dossier_temporaire() + nom_dossier_personnel();
    const QByteArray chemin = QFile::encodeName(dossier);
    if (::mkdir(chemin.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    // lstat: a link planted under this name by another account is not followed.
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
        etat.st_uid != geteuid())
        return {};
    if ((etat.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(chemin.constData(), S_IRWXU) != 0)
        return {};
    return dossier + separateur();
}

} // namespace vek
