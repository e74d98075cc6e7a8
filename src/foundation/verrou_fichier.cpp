#include "foundation/verrou_fichier.h"

#include "foundation/aides.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// The lock file holds four lines: "vek", the process number, the computer (its name, machine
// and boot identities) and the number drawn for this taking.
constexpr int lignes_contenu = 4;

const QByteArray& ce_poste()
{
    static const QByteArray poste = QSysInfo::machineHostName().toUtf8() + '/' +
                                    QSysInfo::machineUniqueId() + '/' + QSysInfo::bootUniqueId();
    return poste;
}

QByteArray contenu_neuf()
{
    const quint64 tirage = QRandomGenerator::system()->generate64();
    return "vek\n" + QByteArray::number(qint64(::getpid())) + '\n' + ce_poste() + '\n' +
           QByteArray::number(tirage, 16) + '\n';
}

// Refusee: a failure that does not say why, in a folder that is there.
enum class Creation { Faite, Tenue, Refusee, Impossible };

Creation cree(const QString& chemin, const QByteArray& contenu)
{
    const QByteArray natif = QFile::encodeName(chemin);
    const int fd = ::open(natif.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return Creation::Tenue;
        if (errno == EACCES || errno == EROFS || errno == ENOSPC || errno == EDQUOT)
            return Creation::Impossible;
        // Over SFTP and some SMB servers an exclusive create that finds the file does not
        // say "exists" but gives a generic failure: in a folder that is there, the writer
        // looks whether a lock is there.
        return QFileInfo(QFileInfo(chemin).absolutePath()).isDir() ? Creation::Refusee
                                                                   : Creation::Impossible;
    }
    const bool ecrit = ecrit_tout(fd, contenu);
    if (!(::close(fd) == 0 && ecrit)) {
        ::unlink(natif.constData()); // a full disk: the lock was never ours
        return Creation::Impossible;
    }
    return Creation::Faite;
}

// What a waiting writer sees of a lock held by another.
struct Vue {
    bool presente = false;
    bool morte = false;    // its holder ran on this computer and has ended
    bool vieille = false;  // older than verrou_perime by this computer's clock
    qint64 modifie_ms = 0; // by the share's clock
    QByteArray contenu;
};

bool processus_vivant(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Whether the holder named by a lock's lines has ended for sure: a process of this computer,
// since it last started, that no longer runs.
bool titulaire_disparu(const QList<QByteArray>& lignes)
{
    if (lignes.size() <= lignes_contenu || lignes[0] != "vek")
        return false; // not yet written, or not ours: only its age tells
    // The same boot too: PCs cloned from one disk image share their name and machine identity,
    // and a restart takes longer than the stale time anyway.
    if (lignes[2] != ce_poste())
        return false;
    bool ok = false;
    const qint64 pid = lignes[1].toLongLong(&ok);
    return ok && !processus_vivant(pid);
}

Vue regarde(const QString& chemin)
{
    Vue vue;
    // The lock is read from the share itself: a cached older lock would name a process that
    // has ended, and a live lock would be taken for a dead one.
    const LectureNative lu = lit_natif(chemin, 512, 4096);
    if (lu.erreur == ErreurFichier::Absent) {
        // A lock that is there but cannot be read (another account's, a link that leads
        // nowhere) goes by its age, as a crashed PC's would.
        struct stat etat {};
        if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
            return vue; // gone meanwhile
        vue.modifie_ms = millisecondes(etat.st_mtim);
    } else {
        vue.contenu = lu.octets; // a file too large to be a lock of ours goes by its age
        vue.modifie_ms = lu.modifie_ms;
        vue.morte = titulaire_disparu(lu.octets.split('\n'));
    }
    vue.presente = true;
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - vue.modifie_ms;
    vue.vieille = age > verrou_perime.count() || age < -verrou_perime.count();
    return vue;
}

// Takes a stale lock away; true when it did. Only one writer at a time does it, under a lock
// of its own, and only when the lock is still the stale one it saw: another writer may have
// taken it away and made a new one meanwhile. Its age is measured again by the share's clock
// (the time of the writer's own lock), so that a PC whose clock is wrong takes no live lock.
bool retire_perime(const QString& chemin, const Vue& vue)
{
    const QString retrait = chemin_verrou(chemin);
    const QByteArray contenu = contenu_neuf();
    Creation c = cree(retrait, contenu);
    if (c == Creation::Tenue || c == Creation::Refusee) {
        const Vue autre = regarde(retrait);
        if (autre.morte || autre.vieille) { // a writer that died while taking a lock away
            ::unlink(QFile::encodeName(retrait).constData());
            c = cree(retrait, contenu);
        }
    }
    if (c != Creation::Faite)
        return false;
    const qint64 maintenant = regarde(retrait).modifie_ms;
    const Vue encore = regarde(chemin);
    const bool perime = encore.presente && encore.contenu == vue.contenu &&
                        (encore.morte || maintenant - encore.modifie_ms > verrou_perime.count());
    // A folder where only a file's owner may delete it keeps another account's lock: then
    // the writer waits, as for a live one.
    const bool retire = perime && ::unlink(QFile::encodeName(chemin).constData()) == 0;
    ::unlink(QFile::encodeName(retrait).constData());
    return retire;
}

} // namespace

VerrouFichier::VerrouFichier(const QString& chemin, std::chrono::milliseconds attente)
    : m_chemin(chemin_verrou(chemin))
    , m_contenu(contenu_neuf())
{
    // A writer keeps the lock for a few milliseconds: try again often, with some jitter so
    // that waiting PCs do not march in step.
    QDeadlineTimer fin(attente);
    // "Busy" is said only of a lock seen held: a folder that refuses every file (read-only
    // on some shares) is a folder that takes no file, and the writer is told so at once.
    bool vue_tenue = false;
    int refus_sans_verrou = 0;
    for (;;) {
        const Creation c = cree(m_chemin, m_contenu);
        if (c == Creation::Faite)
            return;
        if (c == Creation::Impossible) {
            m_erreur = ErreurFichier::Ecriture;
            return;
        }
        const Vue vue = regarde(m_chemin);
        if (vue.presente) {
            vue_tenue = true;
            refus_sans_verrou = 0;
        } else if (c == Creation::Refusee && ++refus_sans_verrou >= 3) {
            m_erreur = ErreurFichier::Ecriture;
            return;
        }
        if ((vue.morte || vue.vieille) && retire_perime(m_chemin, vue))
            continue;
        if (fin.hasExpired())
            break;
        QThread::msleep(1 + QRandomGenerator::global()->bounded(8));
    }
    m_erreur = vue_tenue ? ErreurFichier::Occupe : ErreurFichier::Ecriture;
}

VerrouFichier::~VerrouFichier()
{
    if (!tenu())
        return;
    // A lock that another PC took for stale (this one stalled for longer than verrou_perime)
    // is that PC's now: it stays.
    const LectureNative lu = lit_natif(m_chemin, 512, 4096);
    if (lu.erreur == ErreurFichier::Aucune && lu.octets == m_contenu)
        ::unlink(QFile::encodeName(m_chemin).constData());
}

} // namespace vek
