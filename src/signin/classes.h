#pragma once

#include "foundation/empreinte.h"
#include "foundation/fichiers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The files of a class: its roster and its parameters in the class folder, and the name of
// each pupil's results file. The other programs of the family read and write the same files,
// so every byte of them is fixed here.
namespace vek {

class TableLibelles;

inline constexpr int eleves_par_classe = 44;
inline constexpr int taille_fiche = 18; // name 15, code 3
inline constexpr int taille_nom = 15;
inline constexpr int taille_code = 3;
inline constexpr int taille_liste_eleves = eleves_par_classe * taille_fiche; // 792
inline constexpr int longueur_saisie_nom = 14;
inline constexpr int classe_max = 99;

struct Eleve {
    QString nom;
    QString code;
    bool operator==(const Eleve&) const = default;
};

// n in two digits, as every class file name writes it.
QString deux_chiffres(int n);

// The rosters of the class folder, in name order: class n is the one at position n.
QStringList listes_eleves(const QString& chemin_groupes);
QString fichier_liste_eleves(const QString& chemin_groupes, int n);
QString fichier_parametres(const QString& chemin_groupes, int n);

// The lowest number that no roster name carries; -1 when 00 to 99 are all taken.
int numero_nouvelle_classe(const QStringList& listes);

// A new roster of 44 free records; class 00 starts with the five sample pupils (texts 200
// to 204). An existing roster is never replaced: Modifie when there is one, also one that
// another PC made at the same moment.
ErreurFichier cree_fichier_classe(const QString& chemin_groupes, int n,
                                  const TableLibelles& textes);

// The 18 bytes of a record; nothing when a character cannot be held in Windows-1252.
std::optional<QByteArray> fiche_eleve(const QString& nom, const QString& code);
// The 792 bytes of a roster's 44 records; nothing when it cannot be opened. A roster cut
// short by hand reads its missing bytes as spaces; bytes beyond the records are left out.
std::optional<QByteArray> lit_fiches(const QString& chemin_liste);
// The 44 records of those bytes.
QList<Eleve> eleves_de(const QByteArray& fiches);
// Record i (18 bytes) of those bytes.
QByteArray fiche_de(const QByteArray& fiches, int i);
// The 44 records of a roster; nothing when it cannot be opened.
std::optional<QList<Eleve>> lit_eleves(const QString& chemin_liste);
// Writes record i in place, when it still holds `lue`, the 18 bytes the screen read there:
// Modifie when another PC changed that record since, and nothing is written. A roster
// shorter than 792 bytes is first filled up with spaces, so that no record ever lands beyond
// the end of the file.
ErreurFichier ecrit_eleve(const QString& chemin_liste, int i, const QByteArray& lue,
                          const QString& nom, const QString& code);

struct ParametresClasse {
    QString nom;
    QString mot_de_passe;  // in clear
    int mode_mot_de_passe; // 0 none, 1 teacher password, 2 and a code for each pupil
};

// The class name and password as the sign-in screen reads them; a missing file, or a file
// cut short, gives the defaults for what is missing. With lue, what was read is kept there
// for a later write.
ParametresClasse lit_parametres_classe(const QString& chemin_groupes, int n,
                                       const TableLibelles& textes, Empreinte* lue = nullptr);
// Text 110, a space and n + 1 in two digits.
QString nom_classe_par_defaut(const TableLibelles& textes, int n);

// The three lines of a parameter file: the name (the default one when it is blank), the
// password scrambled for storing or "-" when there is none, then " 1 " or " 0 " for pupils'
// codes ("0" whenever there is no password).
QStringList lignes_parametres(const TableLibelles& textes, int n, const QString& nom,
                              const std::optional<QString>& mot_de_passe, bool codes);
// The name under which the class list shows the roster at position p.
QString nom_dans_liste(const QString& chemin_groupes, const QString& liste_eleves, int p,
                       const TableLibelles& textes);

// The results file of pupil i of class n, without folder: text 802 & "_" & nn & ii & ".DAT".
QString nom_fichier_bilan(const QString& texte802, int classe, int eleve);
// The results files of a pupil, as deleting the pupil finds them (names without folder).
QStringList fichiers_bilan_eleve(const QString& chemin_bilan, const QString& texte802, int classe,
                                 int eleve);

} // namespace vek
