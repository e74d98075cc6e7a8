#pragma once

#include "foundation/fichiers.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <utility>

// Many classroom PCs write the same class folder on a network share. A read-modify-write of
// a shared file (an append, an erase, printing then deleting the log, a roster record) holds
// that file's lock from the read to the write, so no writer loses another's lines. The lock
// is a file beside the shared one, made with an exclusive create, which works on shares where
// byte-range locks do not. It holds the holder's process, computer and a number drawn for
// this taking, so that a holder never deletes a lock that is no longer its own.
namespace vek {

// How long a writer waits for another one before giving up with ErreurFichier::Occupe.
inline constexpr std::chrono::milliseconds attente_verrou{4000};
// A lock older than this is taken to be left by a PC that crashed, and taken over. A lock
// left by a process of this same computer (since it last started) that no longer runs is
// taken over at once.
inline constexpr std::chrono::milliseconds verrou_perime{10000};

// The lock file of a file: "~" & its name & ".lck" in its folder. The name ends in ".lck",
// so no pattern of the family's files (rosters, results, lists, exercises) takes it in.
QString chemin_verrou(const QString& chemin);

class VerrouFichier final {
public:
    explicit VerrouFichier(const QString& chemin,
                           std::chrono::milliseconds attente = attente_verrou);
    ~VerrouFichier(); // gives the lock back, unless another PC took it over meanwhile
    Q_DISABLE_COPY_MOVE(VerrouFichier)

    bool tenu() const { return m_erreur == ErreurFichier::Aucune; }
    // Aucune when held; Occupe when another writer kept it for the whole wait; Ecriture when
    // no lock file can be made beside the file (a read-only or missing folder).
    ErreurFichier erreur() const { return m_erreur; }

private:
    QString m_chemin;     // the lock file
    QByteArray m_contenu; // what this taking wrote into it
    ErreurFichier m_erreur = ErreurFichier::Aucune;
};

// Runs action (which returns an ErreurFichier) while holding the lock of the file at chemin.
// When the lock cannot be had the action does not run and nothing changes.
template <typename Action> ErreurFichier sous_verrou(const QString& chemin, Action&& action)
{
    VerrouFichier verrou(chemin);
    if (!verrou.tenu())
        return verrou.erreur();
    return std::forward<Action>(action)();
}

} // namespace vek
