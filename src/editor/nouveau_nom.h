#pragma once

#include <QString>

// The name the editor makes up for a new exercise: a consonant, a vowel, a consonant and a
// vowel, then "." and the exercise extension, never the name of a file already in the
// exercise folder.
namespace vek {

class Hasard;

// Four letters from four draws, as the other programs of the family draw them: the alphabets
// end with a second P and a second A, and each position is rounded half to even.
QString quatre_lettres(Hasard& hasard);

// Draws until the name is free in the folder. The caller seeds the generator first.
QString nouveau_nom(Hasard& hasard, const QString& dossier, const QString& extension);

// A name typed for Save as, with the exercise extension when it lacks it (whatever its case),
// so that the lists of exercise files show it: "CRIS" becomes "CRIS.VEK", "CRIS." "CRIS.VEK".
QString avec_extension(const QString& nom, const QString& extension);

} // namespace vek
