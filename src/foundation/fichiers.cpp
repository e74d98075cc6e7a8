#include "foundation/fichiers.h"

#include "foundation/cp1252.h"
#include "foundation/temporaires.h"
#include "foundation/verrou_fichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vek {

QChar separateur()
{
    return QDir::separator();
}

QString resoudre(const QString& chemin)
{
    if (chemin.isEmpty() || QFileInfo::exists(chemin))
        return chemin;
    const QChar sep = separateur();
    const QStringList morceaux = chemin.split(sep);
    QString resultat = morceaux.first(); // empty for an absolute path
    bool trouve = true;
    for (qsizetype i = 1; i < morceaux.size(); ++i) {
        const QString& nom = morceaux[i];
        const QString dossier = resultat.isEmpty() ? QString(sep) : resultat;
        QString reel = nom;
        if (trouve && !nom.isEmpty() && nom != "."_L1 && nom != ".."_L1 &&
            !QFileInfo::exists(dossier + sep + nom)) {
            const QStringList entrees = QDir(dossier).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto it = std::find_if(entrees.cbegin(), entrees.cend(), [&](const QString& e) {
                return e.compare(nom, Qt::CaseInsensitive) == 0;
            });
            if (it != entrees.cend())
                reel = *it;
            else
                trouve = false; // nothing below a missing component can exist
        }
        resultat += sep + reel;
    }
    return resultat;
}

bool fichier_existe(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const QString reel = resoudre(chemin);
    if (!QFileInfo(reel).isFile())
        return false;
    QFile f(reel);
    return f.open(QIODevice::ReadOnly);
}

int lecture_seule(const QString& chemin)
{
    if (!fichier_existe(chemin))
        return 2;
    const QFileInfo info(resoudre(chemin));
    constexpr auto ecriture =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // No write bit at all is this platform's read-only attribute; it holds even for root.
    const bool lecture_seulement = !(info.permissions() & ecriture) || !info.isWritable();
    return lecture_seulement ? -1 : 0;
}

bool dossier_inscriptible(const QString& dossier)
{
    const QString reel = resoudre(dossier);
    if (reel.isEmpty() || !QFileInfo(reel).isDir())
        return false;
    // A unique probe name, so that no file of the user's is ever emptied.
    QTemporaryFile essai(reel + separateur() + "~essai_XXXXXX.tmp"_L1);
    return essai.open(); // removed by its destructor
}

QString dossier_parent(const QString& chemin)
{
    // The root keeps its own separator: there is nothing above it.
    if (chemin.size() <= 1)
        return chemin;
    QString reste = chemin.left(chemin.size() - 1);
    while (reste.size() > 1 && !reste.endsWith(separateur()))
        reste.chop(1);
    return reste;
}

QString nom_fichier(const QString& chemin)
{
    const qsizetype i = chemin.lastIndexOf(separateur());
    return i < 0 ? chemin : chemin.mid(i + 1);
}

QString dossier_temporaire()
{
    QString dossier = QDir::tempPath();
    if (!dossier.endsWith(separateur()))
        dossier += separateur();
    return dossier;
}

bool cree_dossier(const QString& dossier)
{
    return QDir().mkpath(resoudre(dossier));
}

bool supprime_fichier(const QString& chemin)
{
    return QFile::remove(resoudre(chemin));
}

namespace {

// Building and compiling a pattern costs far more than matching a name with it, and the
// program lists with a handful of patterns again and again: each is built once.
QRegularExpression expression_motif(const QString& motif)
{
    thread_local QHash<QString, QRegularExpression> deja;
    auto it = deja.constFind(motif);
    if (it == deja.cend()) {
        if (deja.size() >= 64) // patterns naming one pupil's files come and go
            deja.clear();
        it = deja.insert(motif, QRegularExpression::fromWildcard(motif, Qt::CaseInsensitive));
    }
    return *it;
}

// The sign of QString::compare without regard to case, with a short way through the ASCII
// characters that file names are mostly made of: sorting a large folder compares often.
int compare_sans_casse(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
        // Without regard to case means folded to small letters: "_" comes before "a" and "A".
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Names without regard to case, then exactly. A large folder compares often: each name
// made of ASCII characters is folded once, and its key compared byte by byte.
void trie_noms(QStringList& noms)
{
    struct Nom {
        QString nom;
        std::string plie; // the name in small letters; empty when it is not all ASCII
    };
    std::vector<Nom> tri;
    tri.reserve(std::size_t(noms.size()));
    for (QString& nom : noms) {
        std::string plie;
        plie.reserve(std::size_t(nom.size()));
        for (QChar c : nom) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                plie.clear();
                break;
            }
            plie.push_back(char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
        }
        tri.push_back({std::move(nom), std::move(plie)});
    }
    std::vector<std::size_t> ordre(tri.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t(0));
    std::sort(ordre.begin(), ordre.end(), [&tri](std::size_t i, std::size_t j) {
        const Nom& a = tri[i];
        const Nom& b = tri[j];
        const int c = !a.plie.empty() && !b.plie.empty() ? a.plie.compare(b.plie)
                                                         : compare_sans_casse(a.nom, b.nom);
        return c != 0 ? c < 0 : a.nom < b.nom;
    });
    for (std::size_t i = 0; i < ordre.size(); ++i)
        noms[qsizetype(i)] = std::move(tri[ordre[i]].nom);
}

} // namespace

bool correspond(const QString& nom, const QString& motif)
{
    return expression_motif(motif).match(nom).hasMatch();
}

QStringList liste_fichiers(const QString& dossier, const QString& motif)
{
    const QString reel = resoudre(dossier);
    if (!QFileInfo(reel).isDir())
        return {};
    const QRegularExpression expression = expression_motif(motif);
    QStringList noms;
    const QByteArray natif = QFile::encodeName(reel);
    DIR* entrees = ::opendir(natif.constData());
    if (!entrees)
        return {};
    // One read of the folder. Every entry but a folder counts, hidden ones and links that
    // lead nowhere too; the kind of an entry comes with it, so only a link (or an entry of
    // a file system that does not tell) is looked up to see whether it leads to a folder.
    while (const dirent* e = ::readdir(entrees)) {
        if (e->d_type == DT_DIR)
            continue;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat etat {};
            if (::fstatat(::dirfd(entrees), e->d_name, &etat, 0) == 0 && S_ISDIR(etat.st_mode))
                continue;
        }
        const QString nom = QFile::decodeName(e->d_name);
        if (expression.match(nom).hasMatch())
            noms.append(nom);
    }
    ::closedir(entrees);
    trie_noms(noms);
    return noms;
}

QList<QByteArrayView> decoupe_octets(QByteArrayView octets)
{
    QList<QByteArrayView> lignes;
    qsizetype debut = 0;
    const qsizetype n = octets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = octets[i];
        if (c != '\r' && c != '\n')
            continue;
        lignes.append(octets.sliced(debut, i - debut));
        if (c == '\r' && i + 1 < n && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(octets.sliced(debut));
    return lignes;
}

qsizetype compte_lignes(QByteArrayView octets)
{
    qsizetype n = 0;
    const qsizetype taille = octets.size();
    for (qsizetype i = 0; i < taille; ++i) {
        const char c = octets[i];
        if (c == '\n' || (c == '\r' && (i + 1 == taille || octets[i + 1] != '\n')))
            ++n;
    }
    if (taille > 0 && octets.back() != '\r' && octets.back() != '\n')
        ++n; // a last line without end
    return n;
}

QStringList decoupe_lignes(QByteArrayView octets)
{
    QStringList lignes;
    for (QByteArrayView ligne : decoupe_octets(octets))
        lignes.append(cp1252::decode(ligne));
    return lignes;
}

namespace {

constexpr long magie_fuse = 0x65735546;

// A FUSE share such as sshfs keeps one page cache per name, not per file: when another PC
// replaces or re-creates the file, a process of this PC still reading the older file fills
// that cache with the old bytes, and the next reader of the new file gets them. There, reads
// go straight to the share. Other file systems keep their cache and their speed.
void sans_cache_sur_fuse(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) == 0 && static_cast<long>(fs.f_type) == magie_fuse)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_DIRECT);
}

// Reads up to `nombre` bytes from `debut` of a file of `taille` bytes when opened. Through the
// cache the bytes go straight into place; direct reads want an aligned buffer, copied from.
std::optional<QByteArray> lit_fd(int fd, qint64 debut, qint64 nombre, qint64 taille)
{
    constexpr qint64 bloc = 64 * 1024;
    struct Libere {
        void operator()(char* p) const { std::free(p); }
    };
    if (debut > 0 && ::lseek(fd, debut, SEEK_SET) != debut)
        return std::nullopt;
    bool direct = (::fcntl(fd, F_GETFL) & O_DIRECT) != 0;
    std::unique_ptr<char, Libere> tampon;
    if (direct) {
        tampon.reset(static_cast<char*>(std::aligned_alloc(4096, bloc)));
        if (!tampon)
            return std::nullopt;
    }
    QByteArray octets;
    // The size seen at opening, and one byte more to see a file that has grown since.
    octets.reserve(qsizetype(std::min(nombre, std::max<qint64>(taille - debut, 0) + 1)));
    while (octets.size() < nombre) {
        const qint64 voulu = nombre - octets.size();
        ssize_t r = 0;
        if (direct) {
            // Whole blocks of 4 KiB, as direct reads want them, no more than still wanted.
            const qint64 blocs = ((voulu + 4095) / 4096) * 4096;
            r = ::read(fd, tampon.get(), std::size_t(std::min(blocs, bloc)));
        } else {
            const qsizetype avant = octets.size();
            const qint64 morceau = std::min(voulu, std::max(octets.capacity() - avant, bloc));
            octets.resize(avant + qsizetype(morceau));
            r = ::read(fd, octets.data() + avant, std::size_t(morceau));
            const int erreur = errno;
            octets.resize(avant + std::max<qsizetype>(r, 0));
            errno = erreur;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EINVAL && direct) {
            // A share that takes the flag but not the read: read through the cache there.
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_DIRECT);
            direct = false;
            if (::lseek(fd, debut + octets.size(), SEEK_SET) == debut + octets.size())
                continue;
        }
        if (r < 0)
            return std::nullopt;
        if (r == 0)
            break;
        if (direct)
            octets.append(tampon.get(), qsizetype(std::min<qint64>(r, voulu)));
    }
    return octets;
}

} // namespace

LectureNative lit_natif(const QString& reel, qint64 nombre, qint64 taille_max, qint64 debut)
{
    LectureNative lu;
    const QByteArray natif = QFile::encodeName(reel);
    // Not blocking, so that a pipe or a device with a file's name cannot hold the program.
    const int fd = ::open(natif.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        lu.erreur = ErreurFichier::Absent;
        return lu;
    }
    struct stat etat {};
    const bool fichier = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    if (fichier) {
        lu.taille = etat.st_size;
        lu.modifie_ms = millisecondes(etat.st_mtim);
    }
    if (!fichier) {
        lu.erreur = ErreurFichier::Absent;
    } else if (etat.st_size > taille_max) {
        lu.erreur = ErreurFichier::TropGrand;
    } else {
        sans_cache_sur_fuse(fd);
        auto octets = lit_fd(fd, debut, nombre, etat.st_size);
        if (octets)
            lu.octets = std::move(*octets);
        else
            lu.erreur = ErreurFichier::Absent;
    }
    ::close(fd);
    return lu;
}

std::optional<QByteArray> lit_octets(const QString& chemin, qint64 taille_max)
{
    if (!fichier_existe(chemin))
        return std::nullopt;
    LectureNative lu = lit_natif(resoudre(chemin), taille_max + 1, taille_max);
    if (lu.erreur != ErreurFichier::Aucune || lu.octets.size() > taille_max)
        return std::nullopt;
    return std::move(lu.octets);
}

Lecture lit_lignes(const QString& chemin, qint64 taille_max, qsizetype lignes_max)
{
    if (!fichier_existe(chemin))
        return {ErreurFichier::Absent, {}};
    const LectureNative lu = lit_natif(resoudre(chemin), taille_max + 1, taille_max);
    if (lu.erreur != ErreurFichier::Aucune)
        return {lu.erreur, {}};
    if (lu.octets.size() > taille_max || compte_lignes(lu.octets) > lignes_max)
        return {ErreurFichier::TropGrand, {}};
    return {ErreurFichier::Aucune, decoupe_lignes(lu.octets)};
}

namespace {

// Where the first line ends (CR or LF), -1 when it does not.
qsizetype fin_de_ligne(QByteArrayView octets)
{
    if (octets.isEmpty())
        return -1;
    const char* debut = octets.data();
    const auto cr = static_cast<const char*>(std::memchr(debut, '\r', std::size_t(octets.size())));
    const qsizetype avant_cr = cr ? cr - debut : octets.size();
    const auto lf = static_cast<const char*>(std::memchr(debut, '\n', std::size_t(avant_cr)));
    return lf ? lf - debut : (cr ? avant_cr : -1);
}

// Reads a file into `tampon` up to its first line end, at most its size; the count of bytes
// read, nothing when it is not a file that can be opened for reading. One open, one read
// for a short first line, one close: listings call it once a file.
std::optional<qsizetype> lit_debut(const QString& chemin, std::span<char> tampon)
{
    const QByteArray natif = QFile::encodeName(chemin);
    // Not blocking, so that a pipe or a device with a listed name cannot hold the program.
    const int fd = ::open(natif.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat etat {};
    std::optional<qsizetype> lus;
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
        qsizetype n = 0;
        for (;;) {
            const std::span<char> libre = tampon.subspan(std::size_t(n));
            if (libre.empty())
                break;
            const ssize_t r = ::read(fd, libre.data(), libre.size());
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                n = -1;
            if (r <= 0)
                break;
            n += r;
            if (fin_de_ligne(QByteArrayView(libre.data(), r)) >= 0)
                break;
        }
        if (n >= 0)
            lus = n;
    }
    ::close(fd);
    return lus;
}

} // namespace

std::optional<QString> premiere_ligne(const QString& chemin)
{
    if (chemin.isEmpty())
        return std::nullopt;
    // A title line is short; a binary file without line ends is not read whole.
    std::array<char, 4096> tampon;
    // The name as given first: it is how the listings hand names over, spelled as on disk.
    // A lookup without regard to case only when that fails.
    auto lus = lit_debut(chemin, tampon);
    if (!lus) {
        const QString reel = resoudre(chemin);
        if (reel != chemin)
            lus = lit_debut(reel, tampon);
    }
    if (!lus)
        return std::nullopt;
    const QByteArrayView debut(tampon.data(), *lus);
    const qsizetype fin = fin_de_ligne(debut);
    return cp1252::decode(debut.first(fin < 0 ? debut.size() : fin));
}

std::optional<QByteArray> encode_lignes(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& ligne : lignes) {
        const auto encodee = cp1252::encode(ligne);
        if (!encodee)
            return std::nullopt;
        octets += *encodee;
        octets += "\r\n";
    }
    return octets;
}

bool ecrit_tout(int fd, QByteArrayView octets)
{
    for (qsizetype ecrits = 0; ecrits < octets.size();) {
        const ssize_t r = ::write(fd, octets.data() + ecrits, std::size_t(octets.size() - ecrits));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        ecrits += r;
    }
    return true;
}

ErreurFichier ecrit_octets(const QString& chemin, const QByteArray& octets)
{
    QString reel = resoudre(chemin);
    if (lecture_seule(reel) == -1)
        return ErreurFichier::LectureSeule;
    // A link is followed to the end of a chain of links: the file there is the one
    // rewritten, the links stay. A loop of links is replaced by the file, as a file would be.
    QString bout = reel;
    for (int saut = 0; saut < 40; ++saut) {
        const QFileInfo info(bout);
        if (!info.isSymLink() || info.symLinkTarget().isEmpty())
            break;
        bout = info.symLinkTarget();
    }
    if (!QFileInfo(bout).isSymLink())
        reel = bout;
    const qsizetype i = reel.lastIndexOf(separateur());
    const QString dossier = i < 0 ? QString() : reel.left(i + 1);
    // A file that is there keeps its permissions (a class folder shared by a group of
    // accounts); a new one gets the usual ones.
    struct stat etat {};
    const bool existe = ::stat(QFile::encodeName(reel).constData(), &etat) == 0;
    const mode_t mode = existe ? (etat.st_mode & 07777) : 0666;
    QByteArray aside;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        aside = QFile::encodeName(dossier + nom_temporaire(reel.mid(i + 1)));
        fd = ::open(aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return ErreurFichier::Ecriture;
    }
    if (fd < 0)
        return ErreurFichier::Ecriture;
    bool ok = (!existe || ::fchmod(fd, mode) == 0) && ecrit_tout(fd, octets);
    // On the disk before it takes the file's name: a power cut then leaves the old file or
    // the new one, never an empty one.
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP);
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(aside.constData(), QFile::encodeName(reel).constData()) != 0) {
        ::unlink(aside.constData());
        return ErreurFichier::Ecriture;
    }
    return ErreurFichier::Aucune;
}

ErreurFichier ecrit_lignes(const QString& chemin, const QStringList& lignes)
{
    const auto octets = encode_lignes(lignes);
    if (!octets)
        return ErreurFichier::CaractereInvalide;
    return ecrit_octets(chemin, *octets);
}

ErreurFichier ajoute_octets(const QString& chemin, const QByteArray& octets)
{
    const QString reel = resoudre(chemin);
    if (lecture_seule(reel) == -1)
        return ErreurFichier::LectureSeule;
    // Written at the end that the file has now, not through the append mode: a network
    // share does not keep two PCs' appends apart, the lock does.
    QFile f(reel);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return ErreurFichier::Ecriture;
    const qint64 avant = f.size();
    QByteArray tout = octets;
    if (avant > 0) {
        // A line end, whole or cut after its CR, is what the last write left if it ended.
        const QByteArray fin =
            lit_natif(reel, 1, std::numeric_limits<qint64>::max(), avant - 1).octets;
        if (fin == "\r")
            tout.prepend('\n');
        else if (fin != "\n")
            tout.prepend("\r\n");
    }
    if (!f.seek(avant) || f.write(tout) != tout.size()) {
        // A partial line would shift every later line: take it back.
        f.resize(avant);
        return ErreurFichier::Ecriture;
    }
    // A share may tell of a failed write only when the file is closed (sshfs writes behind
    // the program's back): what it kept of the line is taken back the same way.
    f.close();
    if (f.error() != QFileDevice::NoError) {
        QFile::resize(reel, avant);
        return ErreurFichier::Ecriture;
    }
    return ErreurFichier::Aucune;
}

ErreurFichier ajoute_lignes(const QString& chemin, const QStringList& lignes)
{
    const auto octets = encode_lignes(lignes);
    if (!octets)
        return ErreurFichier::CaractereInvalide;
    return sous_verrou(chemin, [&] { return ajoute_octets(chemin, *octets); });
}

ErreurFichier ecrit_en_place(const QString& chemin, qint64 position, const QByteArray& octets)
{
    const QString reel = resoudre(chemin);
    if (!fichier_existe(reel))
        return ErreurFichier::Absent;
    if (lecture_seule(reel) == -1)
        return ErreurFichier::LectureSeule;
    QFile f(reel);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !f.seek(position) ||
        f.write(octets) != octets.size())
        return ErreurFichier::Ecriture;
    f.close(); // where a share tells of a failed write
    return f.error() == QFileDevice::NoError ? ErreurFichier::Aucune : ErreurFichier::Ecriture;
}

} // namespace vek
