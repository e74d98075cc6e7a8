#pragma once

#include "foundation/fichiers.h"
#include "foundation/ouvertures.h"
#include "foundation/seams.h"
#include "impression/document_imprime.h"

#include <QString>
#include <QStringList>

#include <functional>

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

// The closed copy of the log, in this user's own folder of the temporary folder: that
// folder is shared by every account of the machine, and one account's copy there could not
// be replaced by another's.
QString chemin_sortie();

struct Impression {
    ErreurFichier copie = ErreurFichier::Aucune;    // the closed copy, or the log's lock
    Ouverture ouverture = Ouverture::SansProgramme; // of the copy, once it was made
    bool supprime = false;                          // the log was deleted after its copy was opened
};

// Under the log's lock: the closed copy, its opening by ouvre (without one, the copy counts
// as shown), then, when asked and the copy was shown, the deletion of the log.
Impression copie_journal(const QString& journal, const QString& cible, bool puis_supprime,
                         const std::function<Ouverture(const QString&)>& ouvre = {});

// Makes the closed copy and opens it with the desktop's RTF program, then deletes the log
// when asked. When the copy cannot be written or nothing opens it, the log stays.
Impression imprimer_journal(const Contexte& ctx, bool puis_supprime = false);

// The log as vek prints it itself: its entries in order, each kept on one page, under the
// given title, with page numbers after mot_page.
DocumentImprime document_journal(QByteArrayView octets, const QString& titre,
                                 const QString& mot_page);

struct ImpressionDirecte {
    ErreurFichier lecture = ErreurFichier::Aucune; // the log, or its lock, could not be had
    IssueImpression issue = IssueImpression::Annule;
    // Asked to delete after printing: Aucune once the printed entries left the log.
    ErreurFichier suppression = ErreurFichier::Aucune;
    bool change = false; // the log was changed otherwise meanwhile, and stays
    bool supprime = false;
};

// Prints the log through vek's own print dialog (the Imprimante seam). Then, when asked and
// only once it was printed or saved, the printed entries leave the log under its lock: the
// log is deleted, or, when another computer added entries while the dialog was up, keeps
// those alone. A log changed otherwise meanwhile stays as it is.
ImpressionDirecte imprimer_journal_direct(const Contexte& ctx, bool puis_supprime);

// Deletes the log under its lock; Aucune when it is gone.
ErreurFichier supprime_journal(const Globales& g);

} // namespace vek
