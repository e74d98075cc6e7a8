#pragma once

#include "foundation/ouvertures.h"

#include "foundation/fichiers.h"
#include "impression/document_imprime.h"

#include <QString>
#include <QStringList>

#include <optional>

// The printed lists of the class settings screen: RTF documents written to the temporary
// folder and opened with the desktop's RTF program, where the teacher prints them.
namespace vek {

struct Contexte;

inline constexpr int largeur_titre_imprime = 70;
inline constexpr int tirets_regle = 40;

// The pool: one line per entry under the program's title.
QStringList document_reserve(const QString& titre, const QStringList& entrees);

// One exercise in full: its title and file name, item lines, page separators, help and
// instruction in italics, then a rule. lignes is the exercise file; without it (the file
// could not be read) the block says so with the given text, under the entry's own title.
QStringList bloc_exercice(const QString& entree, const std::optional<QStringList>& lignes,
                          const QString& illisible);

// The chosen exercises of the folder, each read from its file, one block each.
QStringList document_selection(const QString& dossier_exercices, const QStringList& entrees,
                               const QString& illisible);

// A printed list as vek prints it itself: the same RTF lines, each exercise's block kept
// on one page when it fits one.
DocumentImprime document_liste(const QStringList& lignes_rtf, const QString& titre,
                               const QString& mot_page);

// Replaces the temporary document with these lines and opens it. When it cannot be written
// nothing is opened and the error says why; ouverture, when given, tells whether a program
// opened the document.
ErreurFichier imprime_document(const Contexte& ctx, const QStringList& lignes,
                               Ouverture* ouverture = nullptr);

} // namespace vek
