/*
 * Records what a screen read of a shared file and refuses a write once the file has changed since.
 * An Empreinte holds one of three things: no file, the exact bytes, or the size, change time in
 * nanoseconds and file number of a larger or unreadable file. tient compares that with the file as
 * it is now. Each writer here checks tient under the file's lock, through si_inchange or
 * sous_verrou, and then writes. After a successful write the caller's Empreinte is replaced by
 * what was written, so the same screen can save again. remplace_ensemble does the same for several
 * files: it takes every lock, runs every check, then writes and puts the files back on failure.
 */
#include "foundation/empreinte.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace vek {
namespace {

bool etat_natif(const QString& reel, struct stat& etat)
{
    return ::stat(QFile::encodeName(reel).constData(), &etat) == 0;
}

} // namespace

Empreinte Empreinte::des_octets(QByteArray octets)
{
    Empreinte e;
    e.m_genre = Genre::Octets;
    e.m_taille = octets.size();
    e.m_octets = std::move(octets);
    return e;
}

Empreinte Empreinte::lue(const QString& chemin, qint64 taille_max)
{
    const QString reel = resoudre(chemin);
    // One byte past the limit is asked for. A file that grew past taille_max after its size was
    // read is caught by the size check below and is then known by its state instead.
    LectureNative lu = lit_natif(reel, taille_max + 1, taille_max);
    if (lu.erreur == ErreurFichier::Aucune && lu.octets.size() <= taille_max)
        return des_octets(std::move(lu.octets));
    return etat(reel);
}

Empreinte Empreinte::etat(const QString& chemin)
{
    // The name as given first: listings hand names over as spelled on disk. A lookup
    // without regard to case only when that fails.
    struct stat etat {};
    // When both stats fail the result is the default, an absent file.
    if (!etat_natif(chemin, etat) && !etat_natif(resoudre(chemin), etat))
        return {};
    Empreinte e;
    e.m_genre = Genre::Etat;
    e.m_taille = etat.st_size;
    // Nanoseconds since the epoch: 2 s and 500 ns give 2'000'000'500.
    e.m_modifie_ns = qint64(etat.st_mtim.tv_sec) * 1'000'000'000 + etat.st_mtim.tv_nsec;
    // With the file number, a same-size file renamed into place with the same time still differs.
    e.m_numero = quint64(etat.st_ino);
    return e;
}

bool Empreinte::tient(const QString& chemin) const
{
    const QString reel = resoudre(chemin);
    switch (m_genre) {
    case Genre::Absente: {
        struct stat etat {};
        // Errno is read right after the failed stat. A stat that fails for another reason, such as
        // a denied permission, does not count as absent.
        return !etat_natif(reel, etat) && (errno == ENOENT || errno == ENOTDIR);
    }
    case Genre::Octets: {
        // One byte more than was read, to see a file that has grown.
        const LectureNative lu = lit_natif(reel, m_octets.size() + 1);
        return lu.erreur == ErreurFichier::Aucune && lu.octets == m_octets;
    }
    // Compares every field. A file gone since gives an absent Empreinte, which never equals an
    // Etat.
    case Genre::Etat: return etat(reel) == *this;
    }
    return false;
}

Lecture lit_lignes_suivies(const QString& chemin, Empreinte& lue)
{
    lue = Empreinte::lue(chemin, taille_max_texte);
    switch (lue.genre()) {
    case Empreinte::Genre::Absente: return {ErreurFichier::Absent, {}};
    case Empreinte::Genre::Etat:
        // Larger than a text file may be, or there but not readable.
        return {lue.taille() > taille_max_texte ? ErreurFichier::TropGrand : ErreurFichier::Absent,
                {}};
    case Empreinte::Genre::Octets: break;
    }
    if (compte_lignes(lue.octets()) > lignes_max_texte)
        return {ErreurFichier::TropGrand, {}};
    return {ErreurFichier::Aucune, decoupe_lignes(lue.octets())};
}

ErreurFichier remplace_si_inchange(const QString& chemin, Empreinte& lue, const QByteArray& octets)
{
    const QString reel = resoudre(chemin);
    return si_inchange(
        reel, [&] { return lue.tient(reel); },
        [&] {
            const ErreurFichier e = ecrit_octets(reel, octets);
            if (e == ErreurFichier::Aucune)
                lue = octets.size() <= taille_max_empreinte ? Empreinte::des_octets(octets)
                                                            : Empreinte::etat(reel);
            return e;
        });
}

ErreurFichier remplace_lignes_si_inchange(const QString& chemin, Empreinte& lue,
                                          const QStringList& lignes)
{
    const auto octets = encode_lignes(lignes);
    // An unencodable line fails before the lock is taken, with nothing touched.
    if (!octets)
        return ErreurFichier::CaractereInvalide;
    return remplace_si_inchange(chemin, lue, *octets);
}

ErreurFichier supprime_si_inchange(const QString& chemin, const Empreinte& lue)
{
    const QString reel = resoudre(chemin);
    return sous_verrou(reel, [&] {
        // Gone counts as success even when lue described a file.
        if (!QFileInfo::exists(resoudre(reel)))
            return ErreurFichier::Aucune; // what was to go is gone
        if (!lue.tient(reel))
            return ErreurFichier::Modifie;
        supprime_fichier(reel);
        // The result of the removal is judged by whether the name still exists.
        return QFileInfo::exists(resoudre(reel)) ? ErreurFichier::Ecriture : ErreurFichier::Aucune;
    });
}

ErreurFichier ecrit_fiche_si_inchangee(const QString& chemin, qint64 position,
                                       const QByteArray& lus, const QByteArray& octets,
                                       qint64 taille, char bourrage)
{
    const QString reel = resoudre(chemin);
    // Checked outside the lock; ecrit_en_place refuses a missing file in any case.
    if (!QFileInfo(reel).isFile())
        return ErreurFichier::Absent;
    const auto inchangee = [&] {
        const LectureNative lu = lit_natif(reel, lus.size(), taille_max_empreinte, position);
        if (lu.erreur != ErreurFichier::Aucune)
            return false;
        QByteArray la = lu.octets;
        if (la.size() < lus.size())
            la.append(QByteArray(lus.size() - la.size(), bourrage));
        return la == lus;
    };
    return si_inchange(reel, inchangee, [&] {
        const qint64 actuelle = QFileInfo(reel).size();
        // The file is filled with padding up to taille before the record is written; a failed fill
        // stops before the record.
        if (actuelle < taille) {
            const ErreurFichier e =
                ecrit_en_place(reel, actuelle, QByteArray(taille - actuelle, bourrage));
            if (e != ErreurFichier::Aucune)
                return e;
        }
        return ecrit_en_place(reel, position, octets);
    });
}

Ensemble remplace_ensemble(const QList<Remplacement>& fichiers)
{
    Ensemble r;
    QStringList reels;
    // The locks stay held until the function returns, on every path.
    std::vector<std::unique_ptr<VerrouFichier>> verrous;
    for (const Remplacement& f : fichiers) {
        reels.append(resoudre(f.chemin));
        verrous.push_back(std::make_unique<VerrouFichier>(reels.last()));
        if (!verrous.back()->tenu()) {
            r.erreur = verrous.back()->erreur();
            // On a busy lock, the locks already taken are released on return and nothing is
            // written.
            r.fichier = reels.size() - 1;
            return r;
        }
    }
    // Everything is checked before anything is written: a file changed elsewhere or marked
    // read-only stops the whole save with nothing written.
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        if (!fichiers[i].lue->tient(reels[i])) {
            r.erreur = ErreurFichier::Modifie;
            r.fichier = i;
            return r;
        }
    }
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        // lecture_seule gives 2 for a missing file, so a file that is to be created passes.
        if (lecture_seule(reels[i]) == -1) {
            r.erreur = ErreurFichier::LectureSeule;
            r.fichier = i;
            return r;
        }
    }
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        const ErreurFichier e = ecrit_octets(reels[i], fichiers[i].octets);
        if (e == ErreurFichier::Aucune)
            continue;
        r.erreur = e;
        r.fichier = i;
        // The locks are still held: no other PC has seen a half-made save to build upon.
        for (qsizetype j = 0; j < i; ++j) {
            const Empreinte& avant = *fichiers[j].lue;
            bool remis = false;
            // Only bytes kept as read can be put back. A file known by its state alone lands in
            // restes.
            if (avant.genre() == Empreinte::Genre::Octets) {
                remis = ecrit_octets(reels[j], avant.octets()) == ErreurFichier::Aucune;
            } else if (avant.absente()) {
                supprime_fichier(reels[j]);
                remis = !QFileInfo::exists(resoudre(reels[j]));
            }
            if (!remis) {
                r.defait = false;
                r.restes.append(reels[j]);
            }
        }
        return r;
    }
    // Updated only once every write has succeeded, so a failed set leaves each Empreinte as read.
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        const QByteArray& octets = fichiers[i].octets;
        *fichiers[i].lue = octets.size() <= taille_max_empreinte ? Empreinte::des_octets(octets)
                                                                 : Empreinte::etat(reels[i]);
    }
    return r;
}

} // namespace vek
