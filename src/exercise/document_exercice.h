#pragma once

#include "foundation/empreinte.h"
#include "foundation/fichiers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The exercise file: a title line, item lines grouped in pages by "-----" lines, and "@"
// directives. The editor writes it and reads it back; the board reads it to play it.
namespace vek {

inline constexpr int lignes_par_page = 12;
inline constexpr int pages_max = 10;
// Line n of page p is [p - 1][n - 1]; an empty cell is an absent line.
using PagesExercice = std::array<std::array<QString, lignes_par_page>, pages_max>;

enum class GenreLigne { Directive, Separateur, Item };
// How a line after the title is taken, decided by its start alone.
GenreLigne genre_ligne(QStringView ligne);

// The digit a directive carries, 0 when the character is missing or not a digit.
int chiffre(QStringView ligne, qsizetype position);

// A help text (the "@A" values, each followed by CR LF) once the file is read: nothing
// when blank, else without its final CR LF. Empty "@A" lines alone are not blank.
std::optional<QString> finit_aide(const QString& tampon);

// What the board and the editor read alike: the title, the pages (12 lines a page and
// 10 pages at most, later lines overwriting the last ones), the item lines counted over
// the whole file, the instruction and the help.
struct LignesExercice {
    QString titre;
    PagesExercice pages;
    int nb_items = 0; // item lines of the whole file, with or without "|"
    QString consigne;
    std::optional<QString> aide;
};
// The "@P", "@G" and "@T" lines, which the two readers take apart, go to reglage in file
// order; other keys are skipped.
LignesExercice parcourt_exercice(const QStringList& lignes,
                                 const std::function<void(const QString& ligne)>& reglage);

// The exercise as the editor holds it and the writer writes it.
struct DocumentExercice {
    QString titre;
    PagesExercice pages;
    QString consigne;
    QString aide;   // lines separated by CR LF
    int police = 0; // the font named by text 377 + police
    bool gras = true;
    int taille = 1; // 0, 1 or 2: small, medium or large item texts

    bool operator==(const DocumentExercice&) const = default;
};

// The lines of the file, in the order the other programs of the family expect.
QStringList lignes_exercice(const DocumentExercice& document);

// An item line that the file cannot hold as an item: starting with "@" or "---", it would
// read back as a setting or a page break. Page and row count from 1.
struct LigneMalRelue {
    int page = 0;
    int rang = 0;
    QString ligne;
};
std::optional<LigneMalRelue> ligne_mal_relue(const DocumentExercice& document);
// Replaces the file whole when it still is what `lue` describes (what the editor read, or no
// file for a new exercise): Modifie, with nothing written, when another PC saved, deleted or
// created it since. A read-only file is refused and left as it was. On success `lue` holds
// what was written.
ErreurFichier ecrit_exercice(const QString& chemin, const DocumentExercice& document,
                             Empreinte& lue);

// In a line of an old list, the first "\" (else the first "/") becomes "|".
QString separateur_importe(QString ligne);

// The editor's reading of lines already decoded: 12 lines a page, 10 pages at most, later
// lines overwrite the last ones; "@P" and "@T" take the line's last character.
DocumentExercice document_depuis_lignes(const QStringList& lignes);

struct DocumentLu {
    ErreurFichier erreur = ErreurFichier::Aucune;
    DocumentExercice document;
    Empreinte lue; // the file as it was read
    bool ok() const { return erreur == ErreurFichier::Aucune; }
};

// Reads a file for the editor. With convertir, the file is an old list in the OEM code page
// whose pairs may be separated by "\" or "/".
DocumentLu lire_fichier_editeur(const QString& chemin, bool convertir);

} // namespace vek
