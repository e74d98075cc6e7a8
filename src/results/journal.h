#pragma once

#include "foundation/fichiers.h"

#include <QString>
#include <QStringList>

// The print log: one RTF document in the results folder, never closed, to which finished
// exercises and chosen results lines are appended until the teacher prints it.
namespace vek {

struct Contexte;
struct Globales;
class TableLibelles;

// The first line of every RTF document the system writes.
QString prologue_rtf();

inline constexpr auto nom_journal = "BILAN.RTF";
inline constexpr auto nom_sortie = "VIRN_sortie.rtf";
// A log is read whole to be copied; years of entries stay far below this.
inline constexpr qint64 taille_max_journal = 64 * 1024 * 1024;
QString chemin_journal(const Globales& g);

// The four lines of one finished exercise. Names and titles are made RTF-safe.
QStringList entree_exercice(const QString& titre, const QString& classe, const QString& nom,
                            const QString& ligne, const QString& entete);
// The lines of an entry holding results lines chosen on the results screen.
QStringList entree_selection(const QString& titre, const QString& classe, const QString& nom,
                             const QStringList& lignes, const QString& entete);

// Appends an entry under the log's lock, creating the log with its prologue when it is
// absent.
ErreurFichier ajoute_au_journal(const QString& chemin, const QStringList& entree);

// The exercise entry of a finished exercise, when the class's printing option is on.
ErreurFichier ajouter_journal(const Contexte& ctx, const QString& nom, const QString& ligne);

// The log copied to cible and closed there with "}", replacing cible whole.
ErreurFichier copie_pour_impression(const QString& journal, const QString& cible);

// The closed copy of the log in the temporary folder.
QString chemin_sortie();

struct Impression {
    ErreurFichier copie = ErreurFichier::Aucune; // the closed copy, or the log's lock
    bool supprime = false;                       // the log was deleted after its copy
};

// Under the log's lock: the closed copy, then, when asked and the copy was made, the
// deletion of the log.
Impression copie_journal(const QString& journal, const QString& cible, bool puis_supprime);

// Makes the closed copy (and deletes the log when asked) and opens the copy with the
// desktop's RTF program. When the copy cannot be written nothing is opened or deleted.
Impression imprimer_journal(const Contexte& ctx, bool puis_supprime = false);

// Deletes the log under its lock; Aucune when it is gone.
ErreurFichier supprime_journal(const Globales& g);

} // namespace vek
