#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ctime>
#include <limits>
#include <optional>

// File and path services. Names are matched without regard to case, as the other programs
// of the family expect, so every path goes through `resoudre` before it touches the disk.
namespace vek {

enum class ErreurFichier {
    Aucune,
    Absent,            // no such file, or it cannot be opened for reading
    TropGrand,         // larger than the reader accepts
    LectureSeule,      // the file is marked read-only
    Ecriture,          // the system refused to create, write or replace it
    CaractereInvalide, // a character that Windows-1252 cannot hold
    Occupe,            // another computer kept the file's lock for the whole wait
    Modifie,           // another computer changed the file since this screen read it
};

// The separator of this platform, which ends every folder variable.
QChar separateur();

// The path as it is spelled on disk: each existing component is looked up without regard
// to case; components that do not exist yet are kept as given.
QString resoudre(const QString& chemin);

bool fichier_existe(const QString& chemin);
// -1 read-only, 0 writable, 2 when the file cannot be opened for reading.
int lecture_seule(const QString& chemin);
// True when a file can be created in the folder (given without final separator).
bool dossier_inscriptible(const QString& dossier);
QString dossier_parent(const QString& chemin);
QString nom_fichier(const QString& chemin);
QString dossier_temporaire();

bool cree_dossier(const QString& dossier);
bool supprime_fichier(const QString& chemin);
// Wildcards "*" and "?", without regard to case.
bool correspond(const QString& nom, const QString& motif);
// Names (without folder) of the files of the folder that match the pattern, in name order.
QStringList liste_fichiers(const QString& dossier, const QString& motif);

// Lines end at CR LF, at a lone CR or at a lone LF; a last line without end counts.
QList<QByteArrayView> decoupe_octets(QByteArrayView octets);
QStringList decoupe_lignes(QByteArrayView octets);

struct Lecture {
    ErreurFichier erreur = ErreurFichier::Aucune;
    QStringList lignes;
    bool ok() const { return erreur == ErreurFichier::Aucune; }
};

inline constexpr qint64 taille_max_texte = 8 * 1024 * 1024;
// A file of millions of empty lines is small on disk and huge as a list of lines: it is
// refused as too large, like a file over the size limit.
inline constexpr qsizetype lignes_max_texte = 100'000;

// The number of lines decoupe_octets would give, without making them.
qsizetype compte_lignes(QByteArrayView octets);

Lecture lit_lignes(const QString& chemin, qint64 taille_max = taille_max_texte,
                   qsizetype lignes_max = lignes_max_texte);
// The first line of a text file; nothing when the file cannot be read.
std::optional<QString> premiere_ligne(const QString& chemin);
std::optional<QByteArray> lit_octets(const QString& chemin, qint64 taille_max = taille_max_texte);

// What lit_natif read: the bytes, and the file's size and last change when it was opened
// (also when it was too large to read).
struct LectureNative {
    ErreurFichier erreur = ErreurFichier::Aucune;
    QByteArray octets;
    qint64 taille = 0;
    qint64 modifie_ms = 0; // since the epoch, UTC
};
// `nombre` bytes from offset `debut` (fewer when the file ends first) of the regular file at
// `reel`, a path as spelled on disk. Absent when it is not a regular file that opens for reading;
// TropGrand, with nothing read, when it holds more than taille_max bytes. On a FUSE share the
// bytes come from the share, never from a cache that another PC's older version can fill.
LectureNative lit_natif(const QString& reel, qint64 nombre,
                        qint64 taille_max = std::numeric_limits<qint64>::max(), qint64 debut = 0);

// All the bytes to an open file descriptor, in as many writes as the system wants; false
// when it refuses some of them.
bool ecrit_tout(int fd, QByteArrayView octets);
// A file time as milliseconds since the epoch.
inline qint64 millisecondes(const timespec& t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Each line followed by CR LF, in Windows-1252; nothing when a character cannot be held.
std::optional<QByteArray> encode_lignes(const QStringList& lignes);

// Whole-file writes go aside first and then replace the file, so a failure leaves the old
// file whole. A file marked read-only is not replaced.
ErreurFichier ecrit_octets(const QString& chemin, const QByteArray& octets);
ErreurFichier ecrit_lignes(const QString& chemin, const QStringList& lignes);
// Appends the lines in one write under the file's lock (verrou_fichier.h), creating the file
// when absent.
ErreurFichier ajoute_lignes(const QString& chemin, const QStringList& lignes);
// The same for a caller that already holds the file's lock. A file whose last line was cut
// by a crash (it does not end in CR LF) has that line ended first, so the new bytes never
// glue onto it; all the bytes then go in one write.
ErreurFichier ajoute_octets(const QString& chemin, const QByteArray& octets);
// Writes bytes in place at an offset of an existing file (fixed-size records).
ErreurFichier ecrit_en_place(const QString& chemin, qint64 position, const QByteArray& octets);

} // namespace vek
