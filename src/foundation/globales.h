#pragma once

#include <QString>

namespace vek {

// The application-wide variables through which the screens hand data to one another.
struct Globales {
    QString chemin_appli;      // program folder, ending in the separator
    QString chemin_ressources; // text tables, logo, sounds, welcome page
    QString chemin_groupes;    // class folder, beside the program folder
    QString chemin_bilan;      // results, class exercise lists, print log
    QString fin_ligne = QStringLiteral("\r\n");
    int classe_courante = 0;
    QString nom_eleve;
    QString fichier_bilan;
    QString mot_de_passe;
    int mode_mot_de_passe = 0; // 0 none, 1 teacher password, 2 and a code for each pupil
    int option_son = 0;
    int option_impression = 0;
    QString reponse;
    QString demande_fichier;
    // The deployment's master password, kept only as a digest.
    QString empreinte_maitre;
    // The current class's name as the sign-in screen shows it (print headings).
    QString nom_classe;
    // The folder of the text tables in use: chemin_ressources, or its language folder.
    QString chemin_textes;
    // The language of those tables when they are a translation ("en"); empty for French.
    QString langue;
};

} // namespace vek
