#include "exercise/lecture_exercice.h"

using namespace Qt::StringLiterals;

namespace vek {

ExerciceLu exercice_depuis_lignes(const QStringList& lignes)
{
    ExerciceLu exercice;
    if (lignes.isEmpty())
        return exercice;
    exercice.titre = lignes.first();
    int page = 1;
    int rang = 1;
    QString aide;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        switch (genre_ligne(ligne)) {
        case GenreLigne::Separateur:
            if (page < pages_max)
                ++page;
            rang = 1;
            break;
        case GenreLigne::Item:
            exercice.pages[page - 1][rang - 1] = ligne;
            ++exercice.nb_items;
            if (rang < lignes_par_page)
                ++rang;
            break;
        case GenreLigne::Directive: {
            const QStringView cle = QStringView(ligne).left(2);
            if (cle == u"@A") {
                aide += ligne.mid(2) + u"\r\n"_s;
            } else if (cle == u"@C") {
                exercice.consigne = ligne.mid(2);
            } else if (cle == u"@P") {
                exercice.police = chiffre(ligne, 2);
            } else if (cle == u"@G") {
                exercice.gras = !ligne.endsWith(u'0');
            } else if (cle == u"@T") {
                const int n = chiffre(ligne, 2);
                if (n <= 2)
                    exercice.taille = n;
            }
            break;
        }
        }
    }
    exercice.aide = finit_aide(aide);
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
    switch (taille) {
    case 1: return 9.75;
    case 2: return 12.0;
    default: return 8.5;
    }
}

} // namespace vek
