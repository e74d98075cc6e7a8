#pragma once

// Numbers, in the program's text table, of the messages that say a results file or the
// print log could not be read or written.
namespace vek::messages {

inline constexpr int resultats_trop_grands = 881; // the results file is too large to show
inline constexpr int resultats_non_ecrits = 882;  // erasing could not rewrite the file
inline constexpr int journal_non_ecrit = 883;     // the chosen lines could not be added
inline constexpr int sortie_non_ecrite = 884;     // the copy for printing could not be made
inline constexpr int journal_non_efface = 885;    // the print log could not be deleted
inline constexpr int sans_programme_rtf = 903;    // no program opens RTF documents
inline constexpr int fichier_occupe = 940;        // another computer is writing the file
inline constexpr int exercice_illisible = 941;    // missing or unreadable exercise file
inline constexpr int exercice_trop_grand = 942;   // the exercise file is too large
inline constexpr int dossier_bilan = 943;         // the results folder takes no file
inline constexpr int impression_echouee = 753;    // the printer or the PDF file refused
inline constexpr int journal_illisible = 754;     // the print log cannot be read to print it
inline constexpr int journal_change = 755;        // the log changed otherwise while printing

} // namespace vek::messages
