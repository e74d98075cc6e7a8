#pragma once

#include "foundation/fichiers.h"
#include "foundation/verrou_fichier.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Many classroom PCs show and change the same shared files: a roster cell, a class's
// settings, an exercise in the editor. A screen keeps what it read of such a file, and its
// write goes through only when, under the file's lock, the file still holds that: otherwise
// another PC saved something since, and writing would undo it in silence. The write is then
// refused with ErreurFichier::Modifie and nothing changes on disk; the screen says so and
// reads the file again. Every writer of the class folder, the results folder and the exercise
// folder that rewrites what a screen showed goes through here.
//
// A read-modify-write that reads again under the very lock it writes under (appending a
// results line, erasing results lines, the print log) needs none of this.
namespace vek {

// Up to this size what was read is kept byte for byte; a larger file is known by its size,
// last change and file number.
inline constexpr qint64 taille_max_empreinte = taille_max_texte;

class Empreinte {
public:
    enum class Genre { Absente, Octets, Etat };

    // There was no file.
    Empreinte() = default;
    // The file held exactly these bytes.
    static Empreinte des_octets(QByteArray octets);
    // The file as it is now: its bytes, or its size and last change when it is larger than
    // taille_max or cannot be read; absent when there is no file.
    static Empreinte lue(const QString& chemin, qint64 taille_max = taille_max_empreinte);
    // The size and last change of the file as it is now, without reading it (a listing that
    // reads only the first line of each file); absent when there is no file.
    static Empreinte etat(const QString& chemin);

    Genre genre() const { return m_genre; }
    bool absente() const { return m_genre == Genre::Absente; }
    // The bytes read (Octets only).
    const QByteArray& octets() const { return m_octets; }
    // The size of the file in bytes (Octets and Etat).
    qint64 taille() const { return m_taille; }

    // True when the file still is what this describes. Bytes are compared as the share gives
    // them now, never from this PC's cache.
    bool tient(const QString& chemin) const;

    bool operator==(const Empreinte&) const = default;

private:
    Genre m_genre = Genre::Absente;
    QByteArray m_octets;
    qint64 m_taille = 0;
    qint64 m_modifie_ns = 0;
    quint64 m_numero = 0; // the file number: a file replaced by a rename has a new one
};

// lit_lignes, keeping in `lue` what was read, from the very same read: what the screen shows
// and what its write will check are one and the same.
Lecture lit_lignes_suivies(const QString& chemin, Empreinte& lue);

// Runs ecriture (which returns an ErreurFichier) under the lock of the file at chemin when
// inchange() still holds there; Modifie, with nothing run, when it does not.
template <typename Verification, typename Ecriture>
ErreurFichier si_inchange(const QString& chemin, Verification&& inchange, Ecriture&& ecriture)
{
    return sous_verrou(chemin, [&] {
        if (!inchange())
            return ErreurFichier::Modifie;
        return ecriture();
    });
}

// Replaces the file whole (ecrit_octets) when it still is what `lue` describes. On success
// `lue` becomes what was written, so the next save of the same screen goes through.
ErreurFichier remplace_si_inchange(const QString& chemin, Empreinte& lue, const QByteArray& octets);
// The same with lines, each followed by CR LF, in Windows-1252.
ErreurFichier remplace_lignes_si_inchange(const QString& chemin, Empreinte& lue,
                                          const QStringList& lignes);
// Deletes the file when it still is what `lue` describes; a file already gone is no error.
ErreurFichier supprime_si_inchange(const QString& chemin, const Empreinte& lue);

// Writes `octets` at `position` of a file of fixed-size records when the bytes there are
// still `lus`, those the screen read. A file shorter than `taille` reads its missing bytes as
// `bourrage` and is first filled up to `taille` with it. Only that record is compared: other
// PCs may change other records meanwhile.
ErreurFichier ecrit_fiche_si_inchangee(const QString& chemin, qint64 position,
                                       const QByteArray& lus, const QByteArray& octets,
                                       qint64 taille, char bourrage);

// Several files that are saved together, both or neither: a screen that keeps its settings
// in two files.
struct Remplacement {
    QString chemin;
    Empreinte* lue; // what the screen read; what was written, once written
    QByteArray octets;
};
struct Ensemble {
    ErreurFichier erreur = ErreurFichier::Aucune;
    qsizetype fichier = -1; // the file that changed, was busy or could not be written
    // After a failed write: the files written before it hold again what they held. False
    // when one of them could not be put back (its name is then in `restes`).
    bool defait = true;
    QStringList restes;
};
// Takes every file's lock (in the order given, so that two PCs never wait on each other),
// checks that each still is what was read and can be written, then replaces them in order.
// When one cannot be written, those already replaced get back their bytes as read, or are
// deleted when they did not exist.
Ensemble remplace_ensemble(const QList<Remplacement>& fichiers);

} // namespace vek
