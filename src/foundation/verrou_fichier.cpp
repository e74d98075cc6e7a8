#include "foundation/verrou_fichier.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vek {

QString chemin_verrou(const QString& chemin)
{
    // One spelling whatever the case the caller or the disk gives the name, so that two PCs
    // (one finding the file, one about to create it) take the same lock.
    const qsizetype i = chemin.lastIndexOf(separateur());
    const QString dossier = i < 0 ? QString() : resoudre(chemin.left(i)) + separateur();
    return dossier + u'~' + chemin.mid(i + 1).toUpper() + u".lck"_s;
}

VerrouFichier::VerrouFichier(const QString& chemin, std::chrono::milliseconds attente)
    : m_verrou(chemin_verrou(chemin))
{
    m_verrou.setStaleLockTime(verrou_perime);
    if (m_verrou.tryLock(attente))
        return;
    m_erreur = m_verrou.error() == QLockFile::LockFailedError ? ErreurFichier::Occupe
                                                              : ErreurFichier::Ecriture;
}

VerrouFichier::~VerrouFichier() = default; // QLockFile unlocks when it goes

} // namespace vek
