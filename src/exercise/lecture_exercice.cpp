/*
 * Reads an exercise file into an ExerciceLu. If the lines cannot be read, lire_exercice returns an
 * exercise with only erreur set. Otherwise, parcourt_exercice splits the lines into title, pages,
 * instruction and help, and hands the '@' option lines to the lambda.
 */
#include "exercise/lecture_exercice.h"

using namespace Qt::StringLiterals;

namespace vek {

ExerciceLu exercice_depuis_lignes(const QStringList& lignes)
{
    ExerciceLu exercice;
    LignesExercice lu = parcourt_exercice(lignes, [&exercice](const QString& ligne) {
        const QStringView cle = QStringView(ligne).left(2);
        const int n = chiffre(ligne, 2);
        // An "@T" value above 2 leaves the size unchanged; "@G" means bold unless the line ends in
        // '0'.
        if (cle == u"@P")
            exercice.police = n;
        else if (cle == u"@T" && n <= 2)
            exercice.taille = n;
        else if (cle == u"@G")
            exercice.gras = !ligne.endsWith(u'0');
    });
    exercice.titre = std::move(lu.titre);
    exercice.pages = std::move(lu.pages);
    exercice.nb_items = lu.nb_items;
    exercice.consigne = std::move(lu.consigne);
    exercice.aide = std::move(lu.aide);
    return exercice;
}

ExerciceLu lire_exercice(const QString& chemin)
{
    const Lecture lecture = lit_lignes(chemin);
    if (!lecture.ok()) {
        ExerciceLu vide;
        vide.erreur = lecture.erreur;
        return vide;
    }
    return exercice_depuis_lignes(lecture.lignes);
}

double points_taille(int taille)
{
    // Only sizes 1 and 2 differ; any other value falls back to 8.5 points.
    switch (taille) {
    case 1: return 9.75;
    case 2: return 12.0;
    default: return 8.5;
    }
}

} // namespace vek
