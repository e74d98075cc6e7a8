#pragma once

#include "foundation/empreinte.h"
#include "foundation/fichiers.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Which exercises a class is offered: the class exercise list in the results folder, or
// every exercise of the exercise folder. Each offer is an exercise row: the title fitted
// to 45 characters, then the file name in capitals.
namespace vek {

struct Globales;
class TableLibelles;

inline constexpr int largeur_titre = 45;

// chemin_appli & text 802, without final separator.
QString dossier_exercices(const Globales& g, const TableLibelles& textes);
QString fichier_liste_classe(const QString& chemin_bilan, const QString& texte802, int classe);

// The row of one exercise file; nothing when the file cannot be read.
std::optional<QString> ligne_exercice(const QString& dossier_exercices, const QString& fichier);
// The exercise file that a row names (characters 46 to the end).
QString fichier_de_ligne(const QString& ligne);

struct ListeClasse {
    int option_son = 0;
    int option_impression = 0;
    QStringList lignes; // rows whose exercise file still exists, in the file's order
};

// Nothing when the class has no list (or it cannot be read). With lue, what was read is
// kept there for a later write.
std::optional<ListeClasse> lit_liste_classe(const QString& chemin, const QString& dossier_exercices,
                                            Empreinte* lue = nullptr);

// The lines of a class exercise list: the option line (sound then printing, one digit each),
// then the rows in order.
QStringList lignes_liste_classe(int option_son, int option_impression, const QStringList& lignes);
// Replaces the class exercise list whole, when it still is what `lue` describes (Modifie,
// and nothing written, when another PC changed it since).
ErreurFichier ecrit_liste_classe(const QString& chemin, int option_son, int option_impression,
                                 const QStringList& lignes, Empreinte& lue);

// The row of every exercise file of the folder that matches the pattern (text 808). With
// etats, the size and last change of each listed file, by its name in capitals, for a screen
// that may later delete it.
QStringList liste_exercices(const QString& dossier_exercices, const QString& motif,
                            QHash<QString, Empreinte>* etats = nullptr);

// For a reader, without regard to case or accents: by title, then by file name.
void trie_lignes(QStringList& lignes);

struct Offre {
    QStringList lignes; // sorted
    bool choix = true;  // false: the single row starts at once
};

// What a pupil of the current class is offered. Reading the class list also sets the
// class's sound and printing options; without a list they keep their values.
Offre exercices_offerts(Globales& g, const TableLibelles& textes);

} // namespace vek
