#pragma once

#include <QString>

namespace vek {

class Son;

// texte followed by spaces, or cut, to exactly n characters.
QString cadre_gauche(const QString& texte, int n);
// spaces followed by texte, or its last n characters, to exactly n characters.
QString cadre_droite(const QString& texte, int n);
QString retire_caractere(const QString& texte, QChar c);
// Blank text: empty once spaces are removed at both ends. Only the space character
// counts; CR, LF and tab are content.
bool est_blanc(QStringView texte);
QString sans_espaces(const QString& texte);
// Names in capitals as the family's programs make them on Windows: a character is
// capitalised only when its capital is one Windows-1252 character, so "ß" and "µ" stay
// as they are and the name still names its file and can still be stored.
QString majuscules(QStringView texte);
// Order of display lists for a French reader: letters first, without regard to case or
// accents ("Écrire" before "Zoo"); negative, zero or positive.
int compare_lecteur(const QString& a, const QString& b);

// Braces and backslashes would break an RTF document; they become ( ) and |.
QString texte_rtf(const QString& texte);

// The class password is stored shifted by this offset. Typable characters (32 and above)
// stay above CR and LF; other programs of the family use the same offset.
inline constexpr int decalage_brouille = 14;
// sens non-zero: for storing; 0: for reading.
QString brouille(const QString& texte, int sens);
// A password whose stored form would read as "no password", or that holds a character
// the parameter file cannot store, must be refused where it is typed.
bool mot_de_passe_stockable(const QString& mot_de_passe);

// Plays the sound when the class allows sounds; a missing file plays nothing.
void joue_son(Son& son, int option_son, const QString& fichier);

} // namespace vek
