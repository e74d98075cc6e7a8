#include "foundation/verrou_fichier.h"

#include "foundation/aides.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace vek {

QString chemin_verrou(const QString& chemin)
{
    // One spelling whatever the case the caller or the disk gives the name, so that two PCs
    // (one finding the file, one about to create it) take the same lock.
    const qsizetype i = chemin.lastIndexOf(separateur());
    const QString dossier = i < 0 ? QString() : resoudre(chemin.left(i)) + separateur();
    return dossier + u'~' + majuscules(chemin.mid(i + 1)) + u".lck"_s;
}

VerrouFichier::VerrouFichier(const QString& chemin, std::chrono::milliseconds attente)
    : m_verrou(chemin_verrou(chemin))
{
    m_verrou.setStaleLockTime(verrou_perime);
    // A writer keeps the lock for a few milliseconds: try again often (QLockFile's own wait
    // doubles its sleep from 100 ms), with some jitter so that waiting PCs do not march in
    // step.
    // Over SFTP and some SMB servers an exclusive create that finds the file does not say
    // "exists" but gives a generic failure: in a folder that is there, that is taken as held
    // too, and tried again.
    const QString verrou = chemin_verrou(chemin);
    const bool dossier = QFileInfo(QFileInfo(verrou).absolutePath()).isDir();
    QDeadlineTimer fin(attente);
    for (;;) {
        if (m_verrou.tryLock(0))
            return;
        const bool tenu = m_verrou.error() == QLockFile::LockFailedError ||
                          (m_verrou.error() == QLockFile::UnknownError && dossier);
        if (!tenu) {
            m_erreur = ErreurFichier::Ecriture;
            return;
        }
        if (fin.hasExpired())
            break;
        QThread::msleep(1 + QRandomGenerator::global()->bounded(8));
    }
    m_erreur = ErreurFichier::Occupe;
}

VerrouFichier::~VerrouFichier() = default; // QLockFile unlocks when it goes

} // namespace vek
