#pragma once

// Numbers, in the program's text table, of the texts of the class overview, its exports
// and its command line.
namespace vek::textes_vue {

inline constexpr int titre = 700;            // "Vue de la classe"
inline constexpr int question = 701;         // asked behind the class password
inline constexpr int conseil_ouvrir = 702;   // tip of the control on the sign-in screen
inline constexpr int issue_sans_faute = 703; // the four kinds of cell, in Issue's order
inline constexpr int resume_case = 707;      // %1 kind, %2 tries, last: %3 of %4 linked...
inline constexpr int eleve = 708;
inline constexpr int exercices_faits = 709;
inline constexpr int faux_par_essai = 710;
inline constexpr int eleves_faits = 711;
inline constexpr int exporter_tableau = 712;
inline constexpr int exporter_lignes = 713;
inline constexpr int conseil_grille = 714;
inline constexpr int conseil_exporter_tableau = 715;
inline constexpr int conseil_exporter_lignes = 716;
inline constexpr int conseil_imprimer = 717;
inline constexpr int conseil_quitter = 718;
inline constexpr int lignes_de = 719; // "Lines of %1 for %2"
inline constexpr int fichier_enregistre = 720;
inline constexpr int ouvrir_maintenant = 721;
inline constexpr int fichier_non_ecrit = 722;
inline constexpr int lignes_abimees = 723;
inline constexpr int fichiers_illisibles = 724;
inline constexpr int titre_enregistrer = 725;
inline constexpr int filtre_csv = 726;
inline constexpr int colonne_case = 727; // headers of the file of every line
inline constexpr int colonne_exercice = 728;
inline constexpr int colonne_elements = 729;
inline constexpr int colonne_liens = 730;
inline constexpr int colonne_aides = 731;
inline constexpr int colonne_faux = 732;
inline constexpr int colonne_secondes = 733;
inline constexpr int case_chiffres = 734; // the numbers under the symbol of a cell
inline constexpr int abreviations = 735;  // what the cells' letters stand for
inline constexpr int usage_commande = 736;
inline constexpr int classe_absente = 737;
inline constexpr int nom_grille = 738; // what a screen reader says for the grid
inline constexpr int exercices_essayes = 739;

inline constexpr int imprimer = 13;            // "Imprimer"
inline constexpr int impression_refusee = 756; // the printer or the PDF file refused
inline constexpr int date = 850;               // the score bar's heading, "Date"
inline constexpr int case_libre = 962;         // "Free cell", and its number
inline constexpr int mot_page = 964;           // "Page", before the page numbers

} // namespace vek::textes_vue
