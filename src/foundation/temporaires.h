#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// A whole-file rewrite goes through a temporary beside the file ("~<name>.XXXXXX.tmp"),
// renamed over it at the end. A PC switched off or killed in between leaves that temporary in
// the shared folder for good; start-up removes those that are old enough that no rewrite can
// still be running, and nothing else: a teacher's own "GROUPE00.DAT.backup" stays.
namespace vek {

inline constexpr std::chrono::hours age_temporaires{1};

// A new temporary name for a rewrite of the file named nom (no folder): six random letters
// or digits between "~<nom>." and ".tmp", a name that no pattern of the family takes.
QString nom_temporaire(const QString& nom);

// True when nom is a rewrite temporary of a file whose name matches one of the patterns.
bool est_temporaire(const QString& nom, const QStringList& motifs);

// Removes, in the folder, the rewrite temporaries of files matching the patterns that were
// last written more than age ago. Returns how many went.
int retire_temporaires(const QString& dossier, const QStringList& motifs,
                       std::chrono::seconds age = age_temporaires);

} // namespace vek
