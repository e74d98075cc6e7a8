#!/usr/bin/env python3
"""Build the demo deployment content of vek: the two text tables, the sample
exercises and the local welcome page.

Texts are kept here as UTF-8 strings and written as Windows-1252 with CR LF;
encoding is strict so a character the code page cannot hold stops the build.
Run:  python3 tools/demo_texts.py      (writes demo/, then checks it)
"""

import os
import re
import sys

HERE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "demo")
RES = os.path.join(HERE, "ressourc")
EXO = os.path.join(HERE, "EXO")
RES_EN = os.path.join(RES, "en")          # ressourc/en/: the English tables
EXO_EN = os.path.join(HERE, "en", "EXO")  # English samples, laid into EXO by an English install
CRLF = "\r\n"

# ---------------------------------------------------------------------------
# Text tables
# ---------------------------------------------------------------------------
# A str entry is a comment line (must start with a letter); a tuple is
# (number, text). "/" inside a text is the line break of the table format.

# Column heading laid over the 80-character results line.
TITRE_830 = "Date    |" + "Exercice".ljust(45) + "| Nb.|Lien|Aide|Faux|Sec.|"

VIRN = [
    "VIRN.TXT - textes communs de la famille VIRN",
    "Format : numero sur trois chiffres, un espace, puis le texte.",
    "Une barre oblique dans un texte donne un retour a la ligne.",
    "Toute ligne qui commence par une lettre est un commentaire.",
    "Boutons communs",
    (10, "OK"),
    (11, "Annuler"),
    (16, "OK"),
    "Fenetre des bilans a imprimer (fin de seance)",
    (40, "Bilans à imprimer"),
    (41, "Imprimer les bilans, puis les effacer"),
    (42, "Imprimer les bilans et les garder"),
    (43, "Ne rien faire pour l'instant"),
    (44, "Effacer les bilans sans les imprimer"),
    (45, "Des résultats attendent d'être imprimés./"
         "Que voulez-vous en faire ?"),
    (46, "Imprimer les bilans, puis les effacer ?"),
    (47, "Imprimer les bilans et les garder ?"),
    (48, "Effacer les bilans sans les imprimer ?"),
    "Classes et mot de passe",
    (110, "Classe"),
    (120, "Tapez le mot de passe de l'enseignant :"),
    "Ecran des prenoms : conseils",
    (142, "Case libre : clique ici pour écrire ton prénom, puis appuie sur Entrée."),
    (143, "Clique sur ton prénom pour le choisir."),
    (144, "Clique encore sur ton prénom pour commencer un exercice "
          "(clic droit : tes résultats)."),
    (146, "Classe suivante"),
    (147, "Classe précédente"),
    (148, "Quitter le programme"),
    (149, "À propos de ce programme"),
    (150, "Réglages de la classe (réservés à l'enseignant)"),
    "Ecran des prenoms : questions et messages",
    (153, "Supprimer cet élève de la classe ?"),
    (156, "Créer une nouvelle classe ?"),
    (158, "Cet élève a des résultats enregistrés./"
          "Faut-il effacer aussi ses résultats ?"),
    (159, "Tape ton code secret :"),
    (161, "Choisis ton code secret :/3 lettres ou chiffres au plus"),
    (162, "Afficher le code secret de cet élève ?"),
    (164, "Ouvrir les réglages de la classe ?"),
    (167, "Effacer le code secret de cet élève ?"),
    (168, "Cette classe n'a pas de mot de passe : il n'y a pas de code secret "
          "à effacer./Le mot de passe se choisit dans les réglages de la classe."),
    (169, "Cette classe n'a pas de mot de passe : il n'y a pas de code secret "
          "à afficher./Le mot de passe se choisit dans les réglages de la classe."),
    "Eleves d'exemple de la premiere classe (14 caracteres au plus)",
    (200, "Léa"),
    (201, "Hugo"),
    (202, "Chloé"),
    (203, "Nathan"),
    (204, "Inès"),
    "Choix de l'exercice et resultats",
    (300, "Exercices"),
    (301, "Clique sur l'exercice que tu veux faire."),
    (302, "Revenir sans choisir d'exercice"),
    (310, "Tu n'as encore aucun résultat : termine d'abord un exercice."),
    (313, "Résultats"),
    (315, "Trier la liste selon cette colonne"),
    (317, "Aucune ligne n'est sélectionnée : il faut d'abord cliquer sur "
          "une ligne de la liste."),
    (318, "Effacer les lignes sélectionnées ?"),
    (320, "Cliquer sur une ligne pour la sélectionner (Ctrl+clic : plusieurs lignes)"),
    (321, "Ajouter les lignes sélectionnées aux bilans à imprimer"),
    (322, "Effacer les lignes sélectionnées (mot de passe de l'enseignant)"),
    (323, "Fermer les résultats (Échap)"),
    "Messages du systeme",
    (585, "Le dossier des classes « _groupes » ne peut pas être créé ou modifié./"
          "Vérifiez qu'il n'est pas protégé en écriture, puis relancez le programme."),
    (587, "Le document n'a pas pu être ouvert./"
          "Vérifiez le programme associé aux fichiers RTF."),
    "En-tete des colonnes de resultats (80 caracteres, aligne sur les lignes)",
    (830, TITRE_830),
]

VEK = [
    "VEK.TXT - textes propres au programme Vek (exercices a relier)",
    "Format : numero sur trois chiffres, un espace, puis le texte.",
    "Une barre oblique dans un texte donne un retour a la ligne.",
    "Toute ligne qui commence par une lettre est un commentaire.",
    "Boutons de l'exercice, des resultats et des reglages",
    (12, "Terminer"),
    (13, "Imprimer"),
    (15, "Quitter"),
    (17, "Aide"),
    (19, "Effacer"),
    (20, "Suite"),
    (23, "Imprimer la sélection"),
    (24, "Imprimer la liste"),
    "Reglages de la classe",
    (240, "Réglages de la classe"),
    (242, "Nom de la classe"),
    (243, "Le nom de la classe, tel qu'il apparaît dans la liste des classes"),
    (245, "Enregistrer les réglages et fermer (Échap : fermer sans enregistrer)"),
    (250, "Exercices disponibles"),
    (251, "Exercices de la classe"),
    (257, "Sons"),
    (258, "Protéger la classe par un mot de passe"),
    (259, "Exercices non proposés à la classe. Double-clic : modifier l'exercice"),
    (260, "Exercices proposés aux élèves. Double-clic : voir l'exercice"),
    (261, "Chaque élève a aussi un code secret personnel"),
    (262, "Demander un mot de passe avant les actions réservées à l'enseignant"),
    (263, "Chaque élève choisit un code secret de 3 caractères, demandé avant "
          "chaque exercice"),
    (264, "Jouer des sons pendant les exercices"),
    (265, "Ajouter à la classe les exercices sélectionnés en haut"),
    (266, "Retirer de la classe les exercices sélectionnés en bas"),
    (267, "Garder le bilan de chaque exercice terminé pour l'imprimer"),
    (268, "Chaque exercice terminé s'ajoute aux bilans proposés à l'impression "
          "en fin de séance"),
    (270, "Créer un nouvel exercice avec l'éditeur"),
    (271, "Imprimer la liste des exercices disponibles"),
    (272, "Imprimer le contenu des exercices sélectionnés dans la liste du haut"),
    "Fenetre d'aide de l'exercice",
    (325, "Aide"),
    "Editeur d'exercices",
    (330, "Éditeur d'exercices"),
    (331, "Aide :"),
    (332, "Consultation"),
    (333, "Consigne"),
    (334, "Texte d'aide"),
    (335, "Titre"),
    (336, "Nouveau"),
    (337, "Nom du fichier :"),
    (338, "Choisir un fichier"),
    (339, "Ancien fichier DOS"),
    (341, "Les modifications non enregistrées de l'exercice affiché seront perdues./"
          "Voulez-vous continuer ?"),
    (342, "existe déjà./Voulez-vous le remplacer ?"),
    (343, "Impossible de créer un fichier sous ce nom./Choisissez un autre nom."),
    (344, "Supprimer les fichiers des exercices sélectionnés dans la liste du haut"),
    (345, "Les exercices sélectionnés dans la liste du haut vont être supprimés "
          "définitivement./Voulez-vous continuer ?"),
    (346, "Ce fichier est protégé en écriture : il n'a pas été supprimé"),
    (347, "Ce fichier est protégé en écriture : il ne peut pas être enregistré./"
          "Choisissez « Enregistrer sous » pour lui donner un autre nom."),
    (348, "Fichier protégé"),
    "Menus de l'editeur",
    (350, "Fichier"),
    (351, "Nouveau"),
    (352, "Enregistrer"),
    (353, "Enregistrer sous"),
    (354, "Quitter"),
    (355, "Importer"),
    (356, "Ouvrir"),
    (360, "Édition"),
    (361, "Couper"),
    (362, "Copier"),
    (363, "Coller"),
    (365, "Couper la page"),
    (366, "Copier la page"),
    (367, "Coller la page"),
    (370, "Police"),
    (371, "Petits caractères"),
    (372, "Caractères moyens"),
    (373, "Grands caractères"),
    (374, "Clavier allemand (ß)"),
    (375, "Clavier espagnol (á ñ ¿)"),
    (376, "Clavier français (œ « »)"),
    "Noms des trois polices (aussi les choix du menu Police)",
    (377, "Arial"),
    (378, "Times New Roman"),
    (379, "Courier New"),
    (380, "Gras"),
    "Sons de l'exercice (fichiers du dossier ressourc)",
    (405, "juste.wav"),
    (406, "deja.wav"),
    (407, "choix.wav"),
    (408, "faux.wav"),
    "Resultats et bilans a imprimer : fichiers qui ne peuvent pas etre lus ou ecrits",
    (881, "Le fichier des résultats est trop grand pour être affiché."),
    (882, "Les lignes n'ont pas été effacées : le fichier des résultats ne peut pas être enregistré./Vérifiez qu'il n'est pas protégé en écriture."),
    (883, "Les lignes n'ont pas été ajoutées aux bilans à imprimer : le fichier des bilans ne peut pas être écrit./Vérifiez qu'il n'est pas protégé en écriture."),
    (884, "Les bilans n'ont pas pu être préparés pour l'impression : le fichier ci-dessous ne peut pas être écrit./Les bilans n'ont pas été effacés."),
    (885, "Le fichier des bilans n'a pas pu être effacé./Vérifiez qu'il n'est pas protégé en écriture."),
    "Reglages de la classe : mot de passe, dossier des exercices, fichiers",
    (930, "Ce mot de passe ne peut pas être enregistré : un mot de passe fait du seul "
          "caractère « ; » se lirait comme « pas de mot de passe »./Choisissez-en un autre."),
    (931, "Le dossier des exercices est introuvable : la liste des exercices disponibles "
          "est vide./Vérifiez que le dossier ci-dessous existe."),
    (932, "Attention : d'autres classes ont peut-être choisi ces exercices ; "
          "ils disparaîtront aussi de leurs listes."),
    (933, "Ce fichier n'a pas pu être lu."),
    (934, "Le document à imprimer n'a pas pu être préparé : le fichier ci-dessous ne peut "
          "pas être écrit./Il est peut-être ouvert dans un autre programme."),
    (935, "Les réglages de la classe n'ont pas été enregistrés : le fichier ci-dessous ne "
          "peut pas être écrit./Vérifiez qu'il n'est pas protégé en écriture."),
    (936, "Afficher ou cacher le mot de passe"),
    (937, "Ce fichier n'a pas pu être supprimé."),
    "Fichiers partages entre plusieurs ordinateurs, fichiers illisibles",
    (940, "Un autre ordinateur est en train d'écrire ce fichier : rien n'a été changé./Réessayez dans un instant."),
    (941, "Cet exercice ne peut pas être ouvert : le fichier ci-dessous est introuvable ou illisible."),
    (942, "Cet exercice ne peut pas être ouvert : le fichier ci-dessous est trop grand pour être un exercice."),
    (943, "Le dossier des résultats ne peut pas être créé ou n'accepte pas de fichier :"),
    "Titre du programme et reglages du deploiement",
    (800, "Vek - Relier les mots"),
    (801, "VEK"),
    (802, "EXO"),
    (807, "IMPORT"),
    (808, "*.VEK"),
    "En-tetes de la barre des scores (colonnes etroites)",
    (850, "Date"),
    (851, "Élève"),
    (852, "Titre"),
    (853, "Total"),
    (854, "Liens"),
    (855, "Aide"),
    (856, "Faux"),
    (857, "Temps"),
    "Message de l'exercice quand son resultat ne peut pas etre garde",
    (860, "Le résultat de cet exercice n'a pas pu être enregistré dans le dossier "
          "des résultats « _bilan »./"
          "Vérifiez que ce dossier n'est pas protégé en écriture et que le disque "
          "n'est pas plein."),
    "Messages ajoutes : prenoms, resultats d'un eleve, impression",
    (900, "Le résultat de cet exercice est enregistré, mais il n'a pas pu être ajouté "
          "aux bilans à imprimer : le fichier ci-dessous ne peut pas être écrit./"
          "Vérifiez qu'il n'est pas protégé en écriture."),
    (901, "Cet élève a un code secret : changer son prénom effacera ce code./"
          "Changer le prénom de cet élève ?"),
    (902, "L'élève a été retiré de la classe, mais ses résultats n'ont pas tous pu être "
          "effacés : les fichiers ci-dessous ne peuvent pas être supprimés./"
          "Vérifiez qu'ils ne sont pas protégés en écriture."),
    (903, "Aucun programme de cet ordinateur n'ouvre les documents RTF : les bilans n'ont "
          "pas été imprimés./Ils sont gardés dans le fichier ci-dessous."),
    "Noms dits par un lecteur d'ecran (points de l'exercice, cases vides des eleves)",
    (960, "point de gauche de"),
    (961, "point de droite de"),
    (962, "Case libre"),
    (963, "Cadenas"),
    (964, "Page"),
    (965, "va avec"),
    (966, "Rangée"),
    (967, "à gauche"),
    (968, "à droite"),
    (969, "Fichiers"),
    (970, "Dossiers"),
    (971, "Disques"),
    (972, "Modèle des noms de fichiers"),
    "Explications de l'editeur",
    (870, "Écrivez à gauche un mot ou une expression, à droite ce qui lui correspond."),
    (871, "12 lignes par page, 10 pages au plus. Une ligne incomplète n'est pas gardée."),
    (872, "Exercice en consultation : il ne peut pas être modifié ici."),
    "Editeur : fichiers d'exercices qui ne peuvent pas etre ecrits ou lus",
    (920, "L'exercice n'a pas été enregistré : le fichier ci-dessous ne peut pas être écrit./"
          "Vérifiez que son dossier existe, qu'il n'est pas protégé en écriture et que le "
          "disque n'est pas plein. L'exercice reste affiché."),
    (921, "L'exercice n'a pas été enregistré : un fichier d'exercice ne peut pas garder ce "
          "caractère. Remplacez-le, puis enregistrez de nouveau :"),
    (922, "Ce fichier est trop grand pour être un exercice : il n'a pas été ouvert."),
    (980, "L'exercice n'a pas été enregistré : une ligne qui commence par « @ » ou par "
          "« --- » serait relue comme un réglage ou une fin de page, et la paire serait perdue. "
          "Changez le début de cette ligne, puis enregistrez de nouveau :"),
    (981, "Aucun programme de cet ordinateur n'ouvre les documents RTF : la liste n'a pas "
          "été imprimée./Elle est gardée dans le fichier ci-dessous."),
    "Editeur : coller une liste de paires",
    (925, "Rien n'a été collé : un fichier d'exercice ne peut pas garder ce caractère :"),
    (926, "Paires non collées, faute de place après la page 10 :"),
    (927, "Lignes non collées, faute d'un mot à gauche et d'un mot à droite :"),
    "Vue de la classe : resultats de tous les eleves, exports CSV, ligne de commande",
    (700, "Vue de la classe"),
    (701, "Ouvrir la vue de la classe, avec les résultats de tous les élèves ?"),
    (702, "Vue de la classe : les résultats de tous les élèves (F7, réservée à l'enseignant)"),
    (703, "Tout relié, sans faute ni aide"),
    (704, "Tout relié, avec des fautes ou de l'aide"),
    (705, "Pas terminé"),
    (706, "Jamais essayé"),
    (707, "%1 : %2 essai(s), le dernier : %3 liens trouvés sur %4, %5 faux, %6 aide(s), "
          "%7 secondes"),
    (708, "Élève"),
    (709, "Exercices faits"),
    (710, "Liens faux par essai"),
    (711, "Élèves qui l'ont fait"),
    (712, "Exporter le tableau"),
    (713, "Exporter toutes les lignes"),
    (714, "Flèches : changer de case. Entrée : voir les lignes de la case."),
    (715, "Enregistrer ce tableau pour un tableur (fichier CSV)"),
    (716, "Enregistrer toutes les lignes de résultats de la classe pour un tableur "
          "(fichier CSV)"),
    (717, "Imprimer ce tableau"),
    (718, "Fermer la vue de la classe (Échap)"),
    (719, "Lignes de %1 pour « %2 »"),
    (720, "Le fichier ci-dessous est enregistré."),
    (721, "L'ouvrir maintenant ?"),
    (722, "Le fichier n'a pas été enregistré : il ne peut pas être écrit à cet endroit. "
          "Vérifiez que le dossier existe et n'est pas protégé en écriture, ou choisissez-en "
          "un autre."),
    (723, "Des lignes de résultats sont abîmées ou incomplètes : elles ne sont pas comptées."),
    (724, "Ces fichiers de résultats ne peuvent pas être lus (trop grands ou illisibles) :"),
    (725, "Enregistrer au format CSV"),
    (726, "Fichiers CSV"),
    (727, "Case"),
    (728, "Exercice"),
    (729, "Éléments"),
    (730, "Liens trouvés"),
    (731, "Aides"),
    (732, "Liens faux"),
    (733, "Secondes"),
    (734, "F %1  A %2  %3 s"),
    (735, "F : liens faux    A : aides    ×2 : deux essais"),
    (736, "Utilisation : vek --export-resultats NN FICHIER.csv, ou vek --pdf-vue NN FICHIER.pdf "
          "(NN : numéro de la classe, de 00 à 99)"),
    (737, "Cette classe n'existe pas :"),
    (738, "Résultats de la classe : un élève par ligne, un exercice par colonne"),
    (739, "Exercices essayés"),
    "Impression par Vek : fiches d'exercice, corriges, choix de l'impression",
    (740, "Nom :"),
    (741, "Date :"),
    (742, "Corrigé"),
    (743, "Mélange n°"),
    (744, "Aide :"),
    (745, "Réponses :"),
    (746, "Fiche"),
    (750, "Comment imprimer ce document ?"),
    (751, "Avec Vek : imprimante ou PDF"),
    (752, "Avec le traitement de texte"),
    (753, "Les bilans n'ont pas été imprimés : l'imprimante ou le fichier PDF a refusé le "
          "document./Ils sont gardés dans le fichier ci-dessous."),
    (754, "Les bilans n'ont pas été imprimés : le fichier ci-dessous ne peut pas être lu."),
    (755, "Les bilans ont été imprimés, mais le fichier ci-dessous a été changé entre-temps "
          "sur un autre ordinateur : il n'a pas été effacé."),
    (756, "Le document n'a pas été imprimé : l'imprimante ou le fichier PDF l'a refusé./"
          "Vérifiez l'imprimante, ou choisissez un autre dossier pour le fichier PDF."),
    (760, "Fiches d'exercice"),
    (761, "Fiche de l'élève"),
    (762, "Corrigé, avec les traits entre les points"),
    (763, "Texte d'aide en bas de chaque fiche"),
    (764, "Numéro de mélange"),
    (765, "Le même numéro redonne la même fiche et le même corrigé."),
    (766, "Imprimer les fiches et les corrigés des exercices sélectionnés, dans l'une ou "
          "l'autre liste"),
    (767, "Fiches"),
    (768, "Imprimer une fiche..."),
    (769, "Aucun exercice n'est sélectionné : cliquez d'abord sur un exercice de l'une des "
          "deux listes."),
    (770, "La fiche de cet exercice n'a pas été imprimée : le fichier ci-dessous est "
          "introuvable ou illisible."),
    (780, "Utilisation : vek --fiche FICHIER.VEK SORTIE.pdf [--corrige] [--aide] [--graine N]"),
    (781, "Utilisation : vek --pdf-journal FICHIER.pdf"),
    (782, "Le fichier PDF ne peut pas être écrit :"),
    (783, "Il n'y a pas de bilans à imprimer :"),
    (784, "Le numéro de mélange (--graine) est un nombre de 0 à 999999."),
    "Travail perdu d'une touche, fichiers introuvables, messages trompeurs",
    (660, "Quitter l'exercice sans enregistrer le résultat ?/"
          "Les liens déjà faits seront perdus."),
    (661, "Fermer Vek sur cet ordinateur ?/"
          "Les élèves ne pourront plus s'y inscrire tant que le programme ne sera pas relancé."),
    (662, "Les réglages de la classe ont été modifiés./"
          "Voulez-vous les enregistrer avant de fermer ?"),
    (663, "L'exercice n'a pas été enregistré : un « | » dans le mot de gauche serait relu "
          "comme la séparation des deux mots, et la paire serait changée. Enlevez-le de ce "
          "mot, puis enregistrez de nouveau :"),
    (664, "Les réglages de la classe n'ont pas été enregistrés : le nom du fichier d'exercice "
          "ci-dessous contient un caractère que la liste des exercices de la classe ne peut "
          "pas garder :"),
    (665, "Retirez cet exercice de la classe, ou donnez à son fichier un nom sans ce caractère."),
    (666, "Le résultat de cet exercice n'a pas pu être enregistré : un autre ordinateur "
          "écrivait dans le fichier des résultats de cet élève pendant tout le temps d'attente."),
    (667, "Notez ces nombres avant de fermer ce message :"),
    (668, "Le résultat de cet exercice est enregistré, mais il n'a pas été ajouté aux bilans "
          "à imprimer : un autre ordinateur écrivait dans le fichier ci-dessous pendant tout "
          "le temps d'attente."),
    (669, "Rien n'a été imprimé : le nom du fichier d'exercice ci-dessous contient un caractère "
          "que le document à imprimer ne peut pas garder :"),
    (670, "Donnez à ce fichier un nom sans ce caractère, puis imprimez de nouveau."),
    "Fichiers changes sur un autre ordinateur depuis leur lecture",
    (630, "Les réglages de cette classe ont été modifiés sur un autre ordinateur depuis "
          "l'ouverture de cet écran : rien n'a été enregistré, pour ne pas défaire ces "
          "modifications./L'écran montre maintenant les réglages enregistrés ; refaites vos "
          "changements si besoin, puis enregistrez de nouveau. Fichier modifié :"),
    (631, "Cette case a été changée sur un autre ordinateur depuis l'affichage des prénoms : "
          "rien n'a été enregistré./La grille montre maintenant les prénoms enregistrés."),
    (632, "Cet exercice a été modifié sur un autre ordinateur depuis que vous l'avez ouvert./"
          "Le remplacer par le vôtre ? Non : rien n'est enregistré ; « Enregistrer sous » "
          "garde votre exercice sous un autre nom."),
    (633, "Cet exercice a été supprimé sur un autre ordinateur depuis que vous l'avez ouvert./"
          "L'enregistrer de nouveau ? Non : rien n'est enregistré."),
    (634, "Un exercice de ce nom a été enregistré sur un autre ordinateur depuis que vous avez "
          "commencé le vôtre./Le remplacer par le vôtre ? Non : rien n'est enregistré ; "
          "« Enregistrer sous » garde votre exercice sous un autre nom."),
    (635, "Seuls le nom et le mot de passe de la classe ont été enregistrés : les exercices "
          "choisis et les options son et impression ne l'ont pas été, car le fichier "
          "ci-dessous ne peut pas être écrit./Vérifiez qu'il n'est pas protégé en écriture."),
    (636, "Ces exercices ont été modifiés sur un autre ordinateur depuis l'affichage de la "
          "liste : ils n'ont pas été supprimés./La liste les montre maintenant tels qu'ils "
          "sont ; vérifiez-les avant de recommencer."),
]

# ---------------------------------------------------------------------------
# English tables (ressourc/en/), keyed by number
# ---------------------------------------------------------------------------
# Every number of VIRN and VEK above needs its English here, in the same order; a
# French text without English stops the build. Texts that name files or fonts (377-379,
# 405-408, 801, 802, 808) stay identical, so both languages share the class folder and
# the exercise folder. English comment lines come from COMMENTAIRES_EN.

TITRE_830_EN = "Date    |" + "Exercise".ljust(45) + "| No.|Link|Help|Err.|Sec.|"

EN = {
    # Common buttons
    10: "OK",
    11: "Cancel",
    16: "OK",
    # Results waiting to be printed (end of the session)
    40: "Results to print",
    41: "Print the results, then delete them",
    42: "Print the results and keep them",
    43: "Do nothing for now",
    44: "Delete the results without printing them",
    45: "Some results are waiting to be printed./What would you like to do with them?",
    46: "Print the results, then delete them?",
    47: "Print the results and keep them?",
    48: "Delete the results without printing them?",
    # Classes and password
    110: "Class",
    120: "Please type the teacher's password:",
    # Name screen: tips
    142: "Empty box: click here to write your name, then press Enter.",
    143: "Click on your name to choose it.",
    144: "Click on your name again to start an exercise "
         "(right click: see your results).",
    146: "Next class",
    147: "Previous class",
    148: "Leave the program",
    149: "About this program",
    150: "Class settings (for the teacher only)",
    # Name screen: questions and messages
    153: "Remove this pupil from the class?",
    156: "Create a new class?",
    158: "This pupil has saved results./Delete those results as well?",
    159: "Type your secret code:",
    161: "Choose your secret code:/up to 3 letters or numbers",
    162: "Show this pupil's secret code?",
    164: "Open the class settings?",
    167: "Clear this pupil's secret code?",
    168: "This class has no password, so there is no secret code to clear./"
         "You can set a password in the class settings.",
    169: "This class has no password, so there is no secret code to show./"
         "You can set a password in the class settings.",
    # Sample pupils of the first class (14 characters at most)
    200: "Amy",
    201: "Oliver",
    202: "Grace",
    203: "Jack",
    204: "Ruby",
    # Choosing an exercise and results
    300: "Exercises",
    301: "Click on the exercise you want to do.",
    302: "Go back without choosing an exercise",
    310: "You have no results yet: finish an exercise first.",
    313: "Results",
    315: "Sort the list by this column",
    317: "No line is selected: click on a line of the list first.",
    318: "Delete the selected lines?",
    320: "Click on a line to select it (Ctrl+click: several lines)",
    321: "Add the selected lines to the results to print",
    322: "Delete the selected lines (teacher's password)",
    323: "Close the results (Esc)",
    # System messages
    585: "The class folder \"_groupes\" cannot be created or changed./"
         "Check that it is not write-protected, then start the program again.",
    587: "The document could not be opened./"
         "Check which program opens RTF files on this computer.",
    # Results column headings (80 characters, lined up with the results lines)
    830: TITRE_830_EN,
    # Buttons of the exercise, results and settings screens
    12: "Finish",
    13: "Print",
    15: "Quit",
    17: "Help",
    19: "Delete",
    20: "Next",
    23: "Print selection",
    24: "Print list",
    # Class settings
    240: "Class settings",
    242: "Class name",
    243: "The name of the class, as it appears in the list of classes",
    245: "Save the settings and close (Esc: close without saving)",
    250: "Exercises available",
    251: "Exercises for this class",
    257: "Sounds",
    258: "Protect the class with a password",
    259: "Exercises not given to the class. Double-click: edit the exercise",
    260: "Exercises the pupils can choose. Double-click: look at the exercise",
    261: "Each pupil also has a personal secret code",
    262: "Ask for a password before the teacher's actions",
    263: "Each pupil chooses a secret code of 3 characters, asked for before "
         "every exercise",
    264: "Play sounds during the exercises",
    265: "Give the class the exercises selected at the top",
    266: "Take away from the class the exercises selected at the bottom",
    267: "Keep a report of each finished exercise for printing",
    268: "Each finished exercise is added to the results offered for printing "
         "at the end of the session",
    270: "Create a new exercise with the editor",
    271: "Print the list of available exercises",
    272: "Print the contents of the exercises selected in the top list",
    # Help window of the exercise
    325: "Help",
    # Exercise editor
    330: "Exercise editor",
    331: "Help:",
    332: "View only",
    333: "Instructions",
    334: "Help text",
    335: "Title",
    336: "New",
    337: "File name:",
    338: "Choose a file",
    339: "Old DOS file",
    341: "Unsaved changes to this exercise will be lost./Do you want to carry on?",
    342: "already exists./Do you want to replace it?",
    343: "A file cannot be created with this name./Please choose another name.",
    344: "Delete the files of the exercises selected in the top list",
    345: "The exercises selected in the top list will be deleted for good./"
         "Do you want to carry on?",
    346: "This file is write-protected: it has not been deleted",
    347: "This file is write-protected, so it cannot be saved./"
         "Choose \"Save as\" to give it another name.",
    348: "Protected file",
    # Editor menus
    350: "File",
    351: "New",
    352: "Save",
    353: "Save as",
    354: "Quit",
    355: "Import",
    356: "Open",
    360: "Edit",
    361: "Cut",
    362: "Copy",
    363: "Paste",
    365: "Cut page",
    366: "Copy page",
    367: "Paste page",
    370: "Font",
    371: "Small letters",
    372: "Medium letters",
    373: "Large letters",
    374: "German keyboard (ß)",
    375: "Spanish keyboard (á ñ ¿)",
    376: "French keyboard (œ « »)",
    # The three fonts (file-naming settings: identical in every language)
    377: "Arial",
    378: "Times New Roman",
    379: "Courier New",
    380: "Bold",
    # Sounds of the exercise (files of the ressourc folder: identical in every language)
    405: "juste.wav",
    406: "deja.wav",
    407: "choix.wav",
    408: "faux.wav",
    # Results and print log: files that cannot be read or written
    881: "The results file is too large to show.",
    882: "The lines have not been deleted: the results file cannot be saved./"
         "Check that it is not write-protected.",
    883: "The lines have not been added to the results to print: the print file "
         "cannot be written./Check that it is not write-protected.",
    884: "The results could not be made ready for printing: the file below cannot "
         "be written./The results have not been deleted.",
    885: "The file of results to print could not be deleted./"
         "Check that it is not write-protected.",
    # Class settings: password, exercise folder, files
    930: "This password cannot be saved: a password made of the single character \";\" "
         "would read as \"no password\"./Please choose another one.",
    931: "The exercise folder cannot be found, so the list of available exercises is "
         "empty./Check that the folder below exists.",
    932: "Note: other classes may have chosen these exercises; they will disappear from "
         "their lists too.",
    933: "This file could not be read.",
    934: "The document to print could not be made ready: the file below cannot be "
         "written./It may be open in another program.",
    935: "The class settings have not been saved: the file below cannot be written./"
         "Check that it is not write-protected.",
    936: "Show or hide the password",
    937: "This file could not be deleted.",
    # Files shared by several computers, unreadable files
    940: "Another computer is writing to this file, so nothing has been changed./"
         "Please try again in a moment.",
    941: "This exercise cannot be opened: the file below is missing or cannot be read.",
    942: "This exercise cannot be opened: the file below is too large to be an exercise.",
    943: "The results folder cannot be created or will not take any files:",
    # Program title and deployment settings (801, 802, 808: identical in every language)
    800: "Vek - Match the words",
    801: "VEK",
    802: "EXO",
    807: "IMPORT",
    808: "*.VEK",
    # Headings of the score bar (narrow columns)
    850: "Date",
    851: "Pupil",
    852: "Title",
    853: "Total",
    854: "Links",
    855: "Help",
    856: "Wrong",
    857: "Time",
    # Exercise message when its result cannot be kept
    860: "The result of this exercise could not be saved in the results folder "
         "\"_bilan\"./"
         "Check that this folder is not write-protected and that the disk "
         "is not full.",
    900: "The result of this exercise has been saved, but it could not be added to the "
         "results to print: the file below cannot be written./"
         "Check that it is not write-protected.",
    901: "This pupil has a secret code: changing their name will clear the code./"
         "Change this pupil's name?",
    902: "The pupil has been removed from the class, but not all of their results could "
         "be deleted: the files below cannot be removed./"
         "Check that they are not write-protected.",
    903: "No program on this computer opens RTF documents, so the results have not been "
         "printed./They are kept in the file below.",
    # Names said by a screen reader
    960: "left point of",
    961: "right point of",
    962: "Free cell",
    963: "Padlock",
    964: "Page",
    965: "goes with",
    966: "Row",
    967: "left",
    968: "right",
    969: "Files",
    970: "Folders",
    971: "Drives",
    972: "File name pattern",
    # Editor explanations
    870: "Write a word or phrase on the left, and what goes with it on the right.",
    871: "12 lines per page, 10 pages at most. A line with only one side is not kept.",
    872: "This exercise is open to look at only: it cannot be changed here.",
    # Editor: exercise files that cannot be written or read
    920: "The exercise has not been saved: the file below cannot be written./"
         "Check that its folder exists, that it is not write-protected and that the disk "
         "is not full. The exercise is still on screen.",
    921: "The exercise has not been saved: an exercise file cannot hold this character. "
         "Replace it, then save again:",
    922: "This file is too large to be an exercise: it has not been opened.",
    980: "The exercise has not been saved: a line that starts with \"@\" or \"---\" would be "
         "read back as a setting or a page break, and the pair would be lost. Change the start "
         "of this line, then save again:",
    981: "No program on this computer opens RTF documents, so the list has not been "
         "printed./It is kept in the file below.",
    # Work lost with one key, files that cannot be found, misleading messages
    660: "Leave the exercise without saving the result?/"
         "The links made so far will be lost.",
    661: "Close Vek on this computer?/"
         "Pupils will not be able to sign in on it until the program is started again.",
    662: "The class settings have been changed./"
         "Do you want to save them before closing?",
    663: "The exercise has not been saved: a \"|\" in the left word would be read back as the "
         "split between the two words, and the pair would change. Take it out of this word, "
         "then save again:",
    664: "The class settings have not been saved: the name of the exercise file below holds "
         "a character that the class's list of exercises cannot hold:",
    665: "Take this exercise out of the class, or give its file a name without this character.",
    666: "The result of this exercise could not be saved: another computer was writing to "
         "this pupil's results file for the whole time vek waited.",
    667: "Write down these numbers before closing this message:",
    668: "The result of this exercise has been saved, but it has not been added to the results "
         "to print: another computer was writing to the file below for the whole time vek "
         "waited.",
    669: "Nothing has been printed: the name of the exercise file below holds a character "
         "that the document to print cannot hold:",
    670: "Give this file a name without this character, then print again.",
    # Editor: pasting a list of pairs
    925: "Nothing was pasted: an exercise file cannot hold this character:",
    926: "Pairs not pasted, for lack of room after page 10:",
    927: "Lines not pasted, for want of a word on the left and a word on the right:",
    # Class overview: every pupil's results, CSV exports, command line
    700: "Class overview",
    701: "Open the class overview, with every pupil's results?",
    702: "Class overview: every pupil's results (F7, for the teacher only)",
    703: "All linked, no mistake, no help",
    704: "All linked, with mistakes or help",
    705: "Not finished",
    706: "Never tried",
    707: "%1 (tries: %2; last try: %3 of %4 links found, %5 wrong, %6 help, %7 seconds)",
    708: "Pupil",
    709: "Exercises done",
    710: "Wrong links per try",
    711: "Pupils who did it",
    712: "Export the table",
    713: "Export every line",
    714: "Arrows: move between cells. Enter: see the lines of the cell.",
    715: "Save this table for a spreadsheet (CSV file)",
    716: "Save every results line of the class for a spreadsheet (CSV file)",
    717: "Print this table",
    718: "Close the class overview (Esc)",
    719: "Lines of %1 for \"%2\"",
    720: "The file below has been saved.",
    721: "Open it now?",
    722: "The file has not been saved: it cannot be written there. Check that the folder "
         "exists and is not write-protected, or choose another one.",
    723: "Some results lines are damaged or incomplete, so they are not counted.",
    724: "These results files cannot be read (too large or unreadable):",
    725: "Save as CSV",
    726: "CSV files",
    727: "Cell",
    728: "Exercise",
    729: "Items",
    730: "Links found",
    731: "Help views",
    732: "Wrong links",
    733: "Seconds",
    734: "W %1  H %2  %3 s",
    735: "W: wrong links    H: help views    ×2: two tries",
    736: "Usage: vek --export-resultats NN FILE.csv, or vek --pdf-vue NN FILE.pdf (NN: class "
         "number, 00 to 99)",
    737: "There is no such class:",
    738: "Class results: one pupil per row, one exercise per column",
    739: "Exercises tried",
    # Printing by Vek: worksheets, answer keys, the choice of how to print
    740: "Name:",
    741: "Date:",
    742: "Answer key",
    743: "Shuffle no.",
    744: "Help:",
    745: "Answers:",
    746: "Worksheet",
    750: "How do you want to print this document?",
    751: "With Vek: printer or PDF",
    752: "With the word processor",
    753: "The results have not been printed: the printer or the PDF file refused the "
         "document./They are kept in the file below.",
    754: "The results have not been printed: the file below cannot be read.",
    755: "The results have been printed, but the file below was changed meanwhile on "
         "another computer: it has not been deleted.",
    756: "The document has not been printed: the printer or the PDF file refused it./"
         "Check the printer, or choose another folder for the PDF file.",
    760: "Worksheets",
    761: "Pupil's worksheet",
    762: "Answer key, with the lines between the dots",
    763: "Help text at the foot of each sheet",
    764: "Shuffle number",
    765: "The same number gives the same sheet and the same key again.",
    766: "Print the worksheets and answer keys of the exercises selected in either list",
    767: "Worksheets",
    768: "Print worksheet...",
    769: "No exercise is selected: click an exercise in either list first.",
    770: "The worksheet of this exercise has not been printed: the file below is missing "
         "or cannot be read.",
    780: "Usage: vek --fiche FILE.VEK OUTPUT.pdf [--corrige] [--aide] [--graine N]",
    781: "Usage: vek --pdf-journal FILE.pdf",
    782: "The PDF file cannot be written:",
    783: "There are no results waiting to be printed:",
    784: "The shuffle number (--graine) is a number from 0 to 999999.",
    # Files changed on another computer since they were read
    630: "The settings of this class were changed on another computer after this screen "
         "opened, so nothing has been saved: saving would have undone those changes./The "
         "screen now shows the saved settings; make your changes again if they are still "
         "needed, then save again. File changed:",
    631: "This name cell was changed on another computer after the names were shown, so "
         "nothing has been saved./The grid now shows the names as they are saved.",
    632: "This exercise was changed on another computer after you opened it./Replace it "
         "with yours? No: nothing is saved; \"Save as\" keeps your exercise under another "
         "name.",
    633: "This exercise was deleted on another computer after you opened it./Save it "
         "again? No: nothing is saved.",
    634: "An exercise of this name was saved on another computer after you started yours./"
         "Replace it with yours? No: nothing is saved; \"Save as\" keeps your exercise under "
         "another name.",
    635: "Only the class name and password have been saved: the chosen exercises and the "
         "sound and printing options have not, because the file below cannot be written./"
         "Check that it is not write-protected.",
    636: "These exercises were changed on another computer after the list was shown, so "
         "they have not been deleted./The list now shows them as they are; check them "
         "before trying again.",
}

# English for the comment lines of the tables; a comment without one stays as it is.
COMMENTAIRES_EN = {
    "Vue de la classe : resultats de tous les eleves, exports CSV, ligne de commande":
        "Class overview: every pupil's results, CSV exports, command line",
    "Noms dits par un lecteur d'ecran (points de l'exercice, cases vides des eleves)":
        "Names said by a screen reader (points of the exercise, empty pupil cells)",
    "Editeur : fichiers d'exercices qui ne peuvent pas etre ecrits ou lus":
        "Editor: exercise files that cannot be written or read",
    "VIRN.TXT - textes communs de la famille VIRN":
        "VIRN.TXT - texts shared by the VIRN family of programs",
    "VEK.TXT - textes propres au programme Vek (exercices a relier)":
        "VEK.TXT - texts of the Vek program (matching exercises)",
    "Editeur : coller une liste de paires":
        "Editor: pasting a list of pairs",
    "Impression par Vek : fiches d'exercice, corriges, choix de l'impression":
        "Printing by Vek: worksheets, answer keys, the choice of how to print",
    "Travail perdu d'une touche, fichiers introuvables, messages trompeurs":
        "Work lost with one key, files that cannot be found, misleading messages",
    "Format : numero sur trois chiffres, un espace, puis le texte.":
        "Format: a three-digit number, a space, then the text.",
    "Une barre oblique dans un texte donne un retour a la ligne.":
        "A slash in a text starts a new line.",
    "Toute ligne qui commence par une lettre est un commentaire.":
        "Any line that starts with a letter is a comment.",
    "Boutons communs": "Common buttons",
    "Fenetre des bilans a imprimer (fin de seance)":
        "Results waiting to be printed (end of the session)",
    "Classes et mot de passe": "Classes and password",
    "Ecran des prenoms : conseils": "Name screen: tips",
    "Ecran des prenoms : questions et messages": "Name screen: questions and messages",
    "Eleves d'exemple de la premiere classe (14 caracteres au plus)":
        "Sample pupils of the first class (14 characters at most)",
    "Choix de l'exercice et resultats": "Choosing an exercise and results",
    "Messages du systeme": "System messages",
    "En-tete des colonnes de resultats (80 caracteres, aligne sur les lignes)":
        "Results column headings (80 characters, lined up with the results lines)",
    "Boutons de l'exercice, des resultats et des reglages":
        "Buttons of the exercise, results and settings screens",
    "Reglages de la classe": "Class settings",
    "Reglages de la classe : mot de passe, dossier des exercices, fichiers":
        "Class settings: password, exercise folder, files",
    "Fenetre d'aide de l'exercice": "Help window of the exercise",
    "Editeur d'exercices": "Exercise editor",
    "Menus de l'editeur": "Editor menus",
    "Noms des trois polices (aussi les choix du menu Police)":
        "Names of the three fonts (also the choices of the Font menu); "
        "keep them as they are",
    "Sons de l'exercice (fichiers du dossier ressourc)":
        "Sounds of the exercise (files of the ressourc folder); keep them as they are",
    "Resultats et bilans a imprimer : fichiers qui ne peuvent pas etre lus ou ecrits":
        "Results and print log: files that cannot be read or written",
    "Titre du programme et reglages du deploiement":
        "Program title and settings; 801, 802 and 808 name files: keep them as they are",
    "En-tetes de la barre des scores (colonnes etroites)":
        "Headings of the score bar (narrow columns)",
    "Message de l'exercice quand son resultat ne peut pas etre garde":
        "Exercise message when its result cannot be kept",
    "Explications de l'editeur": "Editor explanations",
    "Fichiers partages entre plusieurs ordinateurs, fichiers illisibles":
        "Files shared by several computers, unreadable files",
    "Fichiers changes sur un autre ordinateur depuis leur lecture":
        "Files changed on another computer since they were read",
}

# Texts that name files, folders or fonts: one class folder and one exercise folder serve
# every language, so these never change with the language.
MEMES_EN_TOUTES_LANGUES = [377, 378, 379, 405, 406, 407, 408, 801, 802, 808]

# Every number the program looks up.
REQUIRED = sorted(set(
    [10, 11, 12, 13, 15, 16, 17, 19, 20, 23, 24]
    + list(range(40, 49)) + [110, 120, 142, 143, 144]
    + list(range(146, 151)) + [153, 156, 158, 159, 161, 162, 164, 167, 168, 169]
    + list(range(200, 205)) + [240, 242, 243, 245, 250, 251]
    + list(range(257, 269)) + [270, 271, 272]
    + [300, 301, 302, 310, 313, 315, 317, 318, 320, 321, 322, 323, 325]
    + list(range(330, 340)) + [341, 342, 343, 344, 345, 346, 347, 348]
    + list(range(350, 357)) + list(range(360, 364)) + list(range(365, 368))
    + list(range(370, 381)) + list(range(405, 409)) + [585, 587]
    + list(range(881, 886))  # file messages of the results screen
    + list(range(930, 938))  # class settings: password, folders, files
    + list(range(940, 944))  # shared files, unreadable files
    + [800, 801, 802, 807, 808, 830] + list(range(850, 858)) + [860, 870, 871, 872]
    + list(range(960, 973))  # accessible names
    + [900]  # the print-log entry of a finished exercise could not be written
    + [901, 902]  # renaming a pupil who has a code; results files left after a deletion
    + [903]  # printing found no program for RTF documents
    + [920, 921, 922]  # file messages of the editor
    + [980]  # a pair that the file would read back as a setting or a page break
    + [981]  # a printed list found no program for RTF documents
    + [925, 926, 927]  # pasting a list of pairs in the editor
    + list(range(700, 740))  # class overview, its CSV exports and command line
    + list(range(740, 747)) + list(range(750, 757))  # printing by vek, worksheets
    + list(range(760, 771)) + list(range(780, 785))  # worksheet window, command line
    + list(range(660, 671))  # questions before losing work; names, bars and busy files
    + list(range(630, 637))  # files changed on another computer since they were read
))

# ---------------------------------------------------------------------------
# Sample exercises
# ---------------------------------------------------------------------------
# pages: list of pages, each a list of (left, right); help: list of lines.

EXERCICES = {
    "MOTS.VEK": dict(
        title="Vocabulaire : le mot et sa définition",
        pages=[
            [("une ruche", "la maison des abeilles"),
             ("un verger", "des arbres fruitiers"),
             ("un berger", "il garde les moutons"),
             ("une bibliothèque", "on y emprunte des livres"),
             ("un potager", "un jardin de légumes"),
             ("une falaise", "une côte haute et raide")],
            [("chuchoter", "parler tout bas"),
             ("grelotter", "trembler de froid"),
             ("minuscule", "très, très petit"),
             ("un pédiatre", "le médecin des enfants"),
             ("un vétérinaire", "le médecin des animaux"),
             ("une île", "une terre entourée d'eau")],
        ],
        help=["Lis bien chaque définition jusqu'au bout.",
              "Si tu hésites, cherche le mot dans le dictionnaire de la classe."],
        instruction="Relie chaque mot à sa définition.",
        font=0, bold=False, size=1),
    "ANIMAUX.VEK": dict(
        title="Les animaux et leurs petits",
        pages=[
            [("la vache", "le veau"),
             ("la chèvre", "le chevreau"),
             ("la poule", "le poussin"),
             ("la brebis", "l'agneau"),
             ("la truie", "le porcelet"),
             ("la cane", "le caneton")],
            [("le cheval", "le poulain"),
             ("la jument", "le poulain"),
             ("le chat", "le chaton"),
             ("la chienne", "le chiot"),
             ("la lapine", "le lapereau")],
            [("l'ourse", "l'ourson"),
             ("la lionne", "le lionceau"),
             ("la biche", "le faon"),
             ("l'éléphant", "l'éléphanteau"),
             ("la baleine", "le baleineau"),
             ("la renarde", "le renardeau")],
        ],
        help=["Pense aux animaux de la ferme.",
              "",
              "Un petit peut avoir deux parents."],
        instruction="Associe chaque animal à son petit.",
        font=1, bold=True, size=2),
    "CONTRAIR.VEK": dict(
        title="Les contraires",
        pages=[
            [("lourd", "léger"),
             ("propre", "sale"),
             ("plein", "vide"),
             ("ouvert", "fermé"),
             ("jeune", "vieux"),
             ("facile", "difficile"),
             ("rapide", "lent")],
            [("monter", "descendre"),
             ("entrer", "sortir"),
             ("rire", "pleurer"),
             ("allumer", "éteindre"),
             ("gagner", "perdre"),
             ("commencer", "finir"),
             ("acheter", "vendre"),
             ("se lever", "se coucher")],
        ],
        help=[],
        instruction="Relie chaque mot à son contraire.",
        font=2, bold=False, size=2),
    "CAPITALE.VEK": dict(
        title="Les capitales d'Europe",
        pages=[
            [("la France", "Paris"),
             ("l'Espagne", "Madrid"),
             ("l'Italie", "Rome"),
             ("l'Allemagne", "Berlin"),
             ("le Portugal", "Lisbonne"),
             ("la Belgique", "Bruxelles"),
             ("la Suisse", "Berne"),
             ("les Pays-Bas", "Amsterdam")],
            [("le Royaume-Uni", "Londres"),
             ("l'Irlande", "Dublin"),
             ("la Grèce", "Athènes"),
             ("l'Autriche", "Vienne"),
             ("la Pologne", "Varsovie"),
             ("la Suède", "Stockholm"),
             ("la Norvège", "Oslo"),
             ("le Danemark", "Copenhague")],
            [("la Finlande", "Helsinki"),
             ("la Hongrie", "Budapest"),
             ("la Roumanie", "Bucarest"),
             ("la Tchéquie", "Prague"),
             ("la Croatie", "Zagreb"),
             ("le Luxembourg", "Luxembourg"),
             ("l'Islande", "Reykjavik"),
             ("la Bulgarie", "Sofia")],
        ],
        help=["La capitale est la ville où siège le gouvernement du pays.",
              "Si tu hésites, regarde la carte de l'Europe affichée en classe."],
        instruction="Relie chaque pays à sa capitale.",
        font=0, bold=True, size=1),
    "TABLES.VEK": dict(
        title="Tables de multiplication de 6 à 9",
        pages=[
            [("6 x 3", "18"),
             ("6 x 4", "24"),
             ("6 x 6", "36"),
             ("6 x 7", "42"),
             ("6 x 8", "48"),
             ("6 x 9", "54"),
             ("3 x 8", "24"),
             ("8 x 6", "48")],
            [("7 x 3", "21"),
             ("7 x 4", "28"),
             ("7 x 6", "42"),
             ("7 x 7", "49"),
             ("7 x 8", "56"),
             ("7 x 9", "63"),
             ("8 x 7", "56"),
             ("9 x 7", "63")],
            [("8 x 3", "24"),
             ("8 x 4", "32"),
             ("8 x 5", "40"),
             ("8 x 8", "64"),
             ("8 x 9", "72"),
             ("9 x 3", "27"),
             ("9 x 4", "36"),
             ("9 x 5", "45"),
             ("9 x 6", "54"),
             ("9 x 8", "72"),
             ("9 x 9", "81"),
             ("4 x 9", "36")],
        ],
        help=["Une multiplication peut se retourner : 7 x 8 = 8 x 7.",
              "Plusieurs calculs peuvent donner le même résultat."],
        instruction="Relie chaque multiplication à son résultat.",
        font=2, bold=True, size=2),
    "ANGLAIS.VEK": dict(
        title="Anglais - français : premiers mots",
        pages=[
            [("the dog", "le chien"),
             ("the cat", "le chat"),
             ("the bird", "l'oiseau"),
             ("the horse", "le cheval"),
             ("the fish", "le poisson"),
             ("the mouse", "la souris")],
            [("red", "rouge"),
             ("blue", "bleu"),
             ("green", "vert"),
             ("yellow", "jaune"),
             ("black", "noir"),
             ("white", "blanc"),
             ("pink", "rose"),
             ("brown", "marron")],
            [("a pencil", "un crayon"),
             ("a book", "un livre"),
             ("a rubber", "une gomme"),
             ("a ruler", "une règle"),
             ("a schoolbag", "un cartable"),
             ("a chair", "une chaise")],
        ],
        help=["Le mot anglais est à gauche, le mot français à droite.",
              "Dis le mot anglais à voix basse avant de chercher."],
        instruction="Relie chaque mot anglais à sa traduction.",
        font=1, bold=False, size=1),
    "FEMININ.VEK": dict(
        title="Masculin et féminin",
        pages=[
            [("un boulanger", "une boulangère"),
             ("un acteur", "une actrice"),
             ("un chanteur", "une chanteuse"),
             ("un lion", "une lionne"),
             ("un roi", "une reine"),
             ("un prince", "une princesse"),
             ("un coq", "une poule"),
             ("un cousin", "une cousine"),
             ("un directeur", "une directrice"),
             ("un danseur", "une danseuse"),
             ("un neveu", "une nièce"),
             ("un oncle", "une tante")],
        ],
        help=[],
        instruction="Relie chaque nom masculin à son féminin.",
        font=0, bold=False, size=0),
    "HOMOPHON.VEK": dict(
        title="Homophones : a ou à, et ou est, on ou ont",
        pages=[
            [("Léo ___ un vélo rouge.", "a"),
             ("Il va ___ l'école.", "à"),
             ("Elle ___ froid aux mains.", "a"),
             ("Je pense ___ toi.", "à"),
             ("Tom ___ gagné la course.", "a"),
             ("Nous jouons ___ cache-cache.", "à")],
            [("Le ciel ___ tout bleu.", "est"),
             ("Papa ___ maman chantent.", "et"),
             ("Il ___ parti très tôt.", "est"),
             ("Du pain ___ du lait.", "et"),
             ("Le chat ___ noir.", "est"),
             ("Un stylo ___ une gomme.", "et")],
            [("___ va à la piscine.", "on"),
             ("Ils ___ très faim.", "ont"),
             ("Elles ___ fini leur dessin.", "ont"),
             ("À midi, ___ mange tôt.", "on"),
             ("___ dirait qu'il pleut.", "on"),
             ("Les enfants ___ ri.", "ont")],
        ],
        help=["Astuce : essaie de remplacer le mot par un autre.",
              "« a » se remplace par « avait », « est » par « était »,",
              "« ont » par « avaient ». Si la phrase garde son sens, c'est le bon mot !",
              "« on » se remplace par « il »."],
        instruction="Relie chaque phrase au mot qui manque.",
        font=0, bold=True, size=1),
}

# English samples, laid into ressourc's sibling exercise folder of an English deployment.
# Their file names differ from the French ones, so a school can keep both sets in its one
# exercise folder (text 802 is the same in both languages).
EXERCISES_EN = {
    "WORDS.VEK": dict(
        title="Vocabulary: words and what they mean",
        pages=[
            [("a hive", "where bees live"),
             ("an orchard", "a field of fruit trees"),
             ("a shepherd", "looks after sheep"),
             ("a library", "where you borrow books"),
             ("an allotment", "a garden to grow vegetables"),
             ("a cliff", "a steep rock face by the sea")],
            [("to whisper", "to speak very quietly"),
             ("to shiver", "to shake with cold"),
             ("tiny", "very, very small"),
             ("a dentist", "looks after your teeth"),
             ("a vet", "a doctor for animals"),
             ("an island", "land with water all round")],
        ],
        help=["Read each meaning right to the end.",
              "If you are not sure, look the word up in the class dictionary."],
        instruction="Match each word to its meaning.",
        font=0, bold=False, size=1),
    "BABIES.VEK": dict(
        title="Animals and their young",
        pages=[
            [("a cow", "a calf"),
             ("a goat", "a kid"),
             ("a hen", "a chick"),
             ("a sheep", "a lamb"),
             ("a pig", "a piglet"),
             ("a duck", "a duckling")],
            [("a horse", "a foal"),
             ("a donkey", "a foal"),
             ("a cat", "a kitten"),
             ("a dog", "a puppy"),
             ("a rabbit", "a kit")],
            [("a bear", "a cub"),
             ("a lion", "a cub"),
             ("a deer", "a fawn"),
             ("a frog", "a tadpole"),
             ("a swan", "a cygnet"),
             ("a kangaroo", "a joey")],
        ],
        help=["Think about the animals on a farm.",
              "",
              "Two different animals can have babies with the same name."],
        instruction="Match each animal to its baby.",
        font=1, bold=True, size=2),
    "OPPOSITE.VEK": dict(
        title="Opposites",
        pages=[
            [("heavy", "light"),
             ("clean", "dirty"),
             ("full", "empty"),
             ("open", "closed"),
             ("young", "old"),
             ("easy", "hard"),
             ("fast", "slow")],
            [("up", "down"),
             ("in", "out"),
             ("laugh", "cry"),
             ("switch on", "switch off"),
             ("win", "lose"),
             ("start", "finish"),
             ("buy", "sell"),
             ("get up", "go to bed")],
        ],
        help=[],
        instruction="Match each word to its opposite.",
        font=2, bold=False, size=2),
    "CAPITALS.VEK": dict(
        title="Capital cities of Europe",
        pages=[
            [("France", "Paris"),
             ("Spain", "Madrid"),
             ("Italy", "Rome"),
             ("Germany", "Berlin"),
             ("Portugal", "Lisbon"),
             ("Belgium", "Brussels"),
             ("Switzerland", "Bern"),
             ("the Netherlands", "Amsterdam")],
            [("England", "London"),
             ("Scotland", "Edinburgh"),
             ("Wales", "Cardiff"),
             ("Northern Ireland", "Belfast"),
             ("Ireland", "Dublin"),
             ("Greece", "Athens"),
             ("Austria", "Vienna"),
             ("Poland", "Warsaw")],
            [("Sweden", "Stockholm"),
             ("Norway", "Oslo"),
             ("Denmark", "Copenhagen"),
             ("Finland", "Helsinki"),
             ("Hungary", "Budapest"),
             ("Czechia", "Prague"),
             ("Iceland", "Reykjavik"),
             ("Luxembourg", "Luxembourg")],
        ],
        help=["The capital is the city where the country's government meets.",
              "If you are stuck, look at the map of Europe on the classroom wall."],
        instruction="Match each country to its capital city.",
        font=0, bold=True, size=1),
    "TIMES.VEK": dict(
        title="Times tables from 6 to 9",
        pages=[
            [("6 x 3", "18"),
             ("6 x 4", "24"),
             ("6 x 6", "36"),
             ("6 x 7", "42"),
             ("6 x 8", "48"),
             ("6 x 9", "54"),
             ("3 x 8", "24"),
             ("8 x 6", "48")],
            [("7 x 3", "21"),
             ("7 x 4", "28"),
             ("7 x 6", "42"),
             ("7 x 7", "49"),
             ("7 x 8", "56"),
             ("7 x 9", "63"),
             ("8 x 7", "56"),
             ("9 x 7", "63")],
            [("8 x 3", "24"),
             ("8 x 4", "32"),
             ("8 x 5", "40"),
             ("8 x 8", "64"),
             ("8 x 9", "72"),
             ("9 x 3", "27"),
             ("9 x 4", "36"),
             ("9 x 5", "45"),
             ("9 x 6", "54"),
             ("9 x 8", "72"),
             ("9 x 9", "81"),
             ("4 x 9", "36")],
        ],
        help=["You can swap the numbers round: 7 x 8 = 8 x 7.",
              "Different sums can have the same answer."],
        instruction="Match each multiplication to its answer.",
        font=2, bold=True, size=2),
    "FRENCH.VEK": dict(
        title="French - English: first words",
        pages=[
            [("le chien", "the dog"),
             ("le chat", "the cat"),
             ("l'oiseau", "the bird"),
             ("le cheval", "the horse"),
             ("le poisson", "the fish"),
             ("la souris", "the mouse")],
            [("rouge", "red"),
             ("bleu", "blue"),
             ("vert", "green"),
             ("jaune", "yellow"),
             ("noir", "black"),
             ("blanc", "white"),
             ("rose", "pink"),
             ("marron", "brown")],
            [("un crayon", "a pencil"),
             ("un livre", "a book"),
             ("une gomme", "a rubber"),
             ("une règle", "a ruler"),
             ("un cartable", "a school bag"),
             ("une chaise", "a chair")],
        ],
        help=["The French word is on the left, the English word on the right.",
              "Say the French word quietly before you look."],
        instruction="Match each French word to its English meaning.",
        font=1, bold=False, size=1),
    "PLURALS.VEK": dict(
        title="One and more than one",
        pages=[
            [("a child", "children"),
             ("a mouse", "mice"),
             ("a foot", "feet"),
             ("a tooth", "teeth"),
             ("a man", "men"),
             ("a woman", "women"),
             ("a goose", "geese"),
             ("a leaf", "leaves"),
             ("a knife", "knives"),
             ("a baby", "babies"),
             ("a box", "boxes"),
             ("a sheep", "sheep")],
        ],
        help=[],
        instruction="Match each word to its plural.",
        font=0, bold=False, size=0),
    "THEIR.VEK": dict(
        title="Homophones: there, their or they're",
        pages=[
            [("Put the book over ___.", "there"),
             ("The children ate ___ lunch.", "their"),
             ("___ going to the park.", "they're"),
             ("Is ___ any milk left?", "there"),
             ("They washed ___ hands.", "their"),
             ("I think ___ late again.", "they're")],
            [("I would like ___ apples.", "two"),
             ("We are going ___ school.", "to"),
             ("Can I come ___?", "too"),
             ("It is ___ hot today.", "too"),
             ("She has ___ cats.", "two"),
             ("Give it ___ me, please.", "to")],
        ],
        help=["Tip: try swapping the word for another one.",
              "\"They're\" is short for \"they are\". \"Their\" means it belongs to them.",
              "\"Two\" is a number, \"too\" means \"as well\" or \"very\"."],
        instruction="Match each sentence to the missing word.",
        font=0, bold=True, size=1),
}

# ---------------------------------------------------------------------------
# Welcome page
# ---------------------------------------------------------------------------

INDEX_HTM = """<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="windows-1252">
<title>Vek - Relier les mots</title>
<style>
  body { font-family: Arial, Helvetica, sans-serif; background: #e8f4f4;
         color: #202040; margin: 0; }
  .page { max-width: 46em; margin: 2em auto; background: #ffffff;
          border: 2px solid #008080; border-radius: 10px; padding: 1.5em 2.5em; }
  h1 { color: #000080; margin-top: 0; }
  h1 span { color: #008080; font-size: 60%; display: block; font-weight: normal; }
  h2 { color: #008080; border-bottom: 1px solid #c0c0c0; padding-bottom: 0.2em; }
  .exemple { font-family: "Courier New", monospace; background: #f0f0f0;
             border-left: 4px solid #008080; padding: 0.5em 1em; }
  kbd { border: 1px solid #808080; border-radius: 3px; padding: 0 0.3em;
        background: #f8f8f8; font-size: 90%; }
  .note { font-size: 90%; color: #505050; }
</style>
</head>
<body>
<div class="page">

<h1>Vek - Relier les mots<span>Des exercices d'association pour la classe</span></h1>

<p>Bienvenue ! Vek propose aux élèves des exercices <b>à relier</b> :
chaque page montre jusqu'à douze éléments dans une colonne de gauche et leurs
partenaires, mélangés, dans une colonne de droite. L'élève clique sur le point
placé à côté d'un élément, puis sur le point de son partenaire. Une bonne réponse
trace un trait et est comptée ; une erreur est comptée, sans trait.</p>

<div class="exemple">la vache &nbsp;&bull; &nbsp;&nbsp;&nbsp;&nbsp;&bull;&nbsp; le poussin<br>
la poule &nbsp;&bull; &nbsp;&nbsp;&nbsp;&nbsp;&bull;&nbsp; le veau</div>

<p>Pendant l'exercice, Vek compte les liens trouvés, les erreurs, les appels à
l'aide et le temps passé. Quand l'élève quitte l'exercice, ces résultats sont
enregistrés.</p>

<h2>Comment l'élève se connecte</h2>
<ol>
<li>Choisir sa classe dans la liste, en haut de l'écran (ou avec les flèches).</li>
<li>Cliquer sur son prénom : la case change de couleur. Un nouvel élève clique
    sur une case grise, tape son prénom puis appuie sur <kbd>Entrée</kbd>.</li>
<li>Cliquer une seconde fois sur son prénom pour commencer : l'élève choisit
    alors un exercice parmi ceux que vous avez retenus pour la classe.</li>
<li>Un clic droit sur le prénom choisi affiche ses résultats.</li>
</ol>
<p>Si vous l'avez demandé dans les réglages, chaque élève choisit un petit
<b>code secret</b> (trois caractères au plus) à sa première connexion ; il le
tape ensuite avant chaque exercice.</p>

<h2>Les réglages de la classe (pour l'enseignant)</h2>
<p>Cliquez sur le petit bouton carré placé à droite de la flèche de la classe
suivante. Si la classe a un mot de passe, Vek vous le demande. Vous pouvez alors :</p>
<ul>
<li>donner un nom à la classe et la protéger par un mot de passe ;</li>
<li>choisir les exercices proposés à la classe, avec les deux flèches entre
    la liste des exercices disponibles et celle des exercices de la classe ;</li>
<li>créer un nouvel exercice, ou en modifier un par un double-clic, dans
    l'éditeur d'exercices ;</li>
<li>activer ou couper les sons, et garder le bilan de chaque exercice pour l'imprimer.</li>
</ul>
<p>Sur l'écran des prénoms, quelques touches vous sont réservées (avec le mot de
passe) : <kbd>Suppr</kbd> retire l'élève choisi, <kbd>F5</kbd> montre son code
secret, <kbd>F6</kbd> l'efface.</p>

<h2>Imprimer les résultats</h2>
<p>Les résultats de chaque élève peuvent être triés par colonne, et les lignes
choisies ajoutées aux <b>bilans à imprimer</b>. Si l'option est cochée dans les
réglages, chaque exercice terminé s'y ajoute aussi tout seul.</p>
<p>En fin de séance, quand vous quittez Vek, une petite fenêtre vous propose
d'imprimer ces bilans, de les garder pour plus tard ou de les effacer. Les bilans
s'ouvrent dans votre traitement de texte habituel, d'où vous les imprimez.</p>

<p class="note">Vek fait partie de la famille de programmes VIRN : les classes
et les élèves que vous créez sont partagés par tous les programmes de la famille
installés dans le même dossier.</p>

</div>
</body>
</html>
"""


# The welcome page of an English deployment (ressourc/en/index.htm): the same page, in
# English, with the French page's style.
INDEX_HTM_EN = INDEX_HTM[:INDEX_HTM.index("<body>")].replace(
    '<html lang="fr">', '<html lang="en">').replace(
    "<title>Vek - Relier les mots</title>", "<title>Vek - Match the words</title>") + """<body>
<div class="page">

<h1>Vek - Match the words<span>Matching exercises for the classroom</span></h1>

<p>Welcome! Vek gives pupils <b>matching</b> exercises: each page shows up to
twelve items in a left-hand column and their partners, mixed up, in a right-hand
column. The pupil clicks the dot beside an item, then the dot beside its partner.
A right answer draws a line and is counted; a mistake is counted, with no line.</p>

<div class="exemple">a cow &nbsp;&bull; &nbsp;&nbsp;&nbsp;&nbsp;&bull;&nbsp; a chick<br>
a hen &nbsp;&bull; &nbsp;&nbsp;&nbsp;&nbsp;&bull;&nbsp; a calf</div>

<p>During the exercise, Vek counts the links found, the mistakes, the times help
was asked for and the time taken. When the pupil leaves the exercise, these
results are saved.</p>

<h2>How pupils sign in</h2>
<ol>
<li>Choose their class from the list at the top of the screen (or with the arrows).</li>
<li>Click on their name: the box changes colour. A new pupil clicks on a grey box,
    types their name and presses <kbd>Enter</kbd>.</li>
<li>Click on their name a second time to start: the pupil then chooses an exercise
    from the ones you have picked for the class.</li>
<li>A right click on the chosen name shows that pupil's results.</li>
</ol>
<p>If you have asked for it in the settings, each pupil chooses a short
<b>secret code</b> (three characters at most) the first time they sign in, and
types it before each exercise after that.</p>

<h2>Class settings (for the teacher)</h2>
<p>Click the small square button to the right of the next-class arrow. If the class
has a password, Vek asks you for it. You can then:</p>
<ul>
<li>give the class a name and protect it with a password;</li>
<li>choose the exercises offered to the class, with the two arrows between the
    list of available exercises and the class's list;</li>
<li>create a new exercise, or change one by double-clicking it, in the exercise
    editor;</li>
<li>turn sounds on or off, and keep a report of each exercise for printing.</li>
</ul>
<p>On the name screen a few keys are kept for you (with the password):
<kbd>Delete</kbd> removes the chosen pupil, <kbd>F5</kbd> shows their secret
code, <kbd>F6</kbd> clears it.</p>

<h2>Printing results</h2>
<p>Each pupil's results can be sorted by column, and chosen lines added to the
<b>results to print</b>. If the option is ticked in the settings, each finished
exercise is added there automatically too.</p>
<p>At the end of the session, when you close Vek, a small window offers to print
these results, keep them for later or delete them. The results open in your usual
word processor, and you print them from there.</p>

<p class="note">Vek belongs to the VIRN family of programs: the classes and pupils
you create are shared by every program of the family installed in the same folder.</p>

</div>
</body>
</html>
"""


# ---------------------------------------------------------------------------
# Writers
# ---------------------------------------------------------------------------

def write_lines(path, lines):
    data = "".join(line + CRLF for line in lines).encode("cp1252", errors="strict")
    with open(path, "wb") as f:
        f.write(data)


def table_lines(entries):
    out = []
    for e in entries:
        if isinstance(e, str):
            out.append(e)
        else:
            n, text = e
            out.append("%03d %s" % (n, text))
    return out


def exercise_lines(ex):
    """Lines exactly as the editor's writer lays out an exercise."""
    out = [ex["title"].strip(" ")]
    for page in ex["pages"]:
        rows = [(l.lstrip(" ") + "|" + r.strip(" ")) for l, r in page
                if l.strip(" ") and r.strip(" ")]
        out.extend(rows)
        if rows:
            out.append("-----")
    help_text = CRLF.join(ex["help"])
    if help_text.strip(" "):
        for piece in (help_text + CRLF).split(CRLF)[:-1]:
            out.append("@A" + piece)
    if ex["instruction"].strip(" "):
        out.append("@C" + ex["instruction"].strip(" "))
    out.append("@P%d" % ex["font"])
    out.append("@G1" if ex["bold"] else "@G0")
    out.append("@T%d" % ex["size"])
    return out


def html_crlf(text):
    return text.replace("\r\n", "\n").split("\n")


def english(entries):
    """The English table laid out as the French one: same order, English comments."""
    out = []
    for e in entries:
        if isinstance(e, str):
            out.append(COMMENTAIRES_EN.get(e, e))
        elif e[0] in EN:
            out.append((e[0], EN[e[0]]))
        else:
            fail("text %03d has no English: add it to EN in tools/demo_texts.py" % e[0])
    return out


def english_settings():
    """The English deployment's VEK.INI: the French one's settings, English comments."""
    master = [l for l in read_crlf(os.path.join(RES, "VEK.INI"))
              if l.startswith("mot_de_passe_maitre=")]
    return [
        "# Settings of this Vek deployment",
        "# Language of the texts (ressourc/en/) and of the Yes, No and Cancel buttons.",
        "langue=en",
        "#",
        "# Master password: it opens every teacher action in every class.",
        "# Only the SHA-256 digest of its upper-case form is kept:",
        "#   printf %s NEWPASSWORD | sha256sum",
        "# Without this line only each class's own password is accepted.",
    ] + master + [
        "#",
        "# Screen zoom: auto (the largest that fits the screen) or a number (1 = original size).",
        "zoom=auto",
    ]


def write_folder(folder, exercises):
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name not in exercises:
            os.remove(os.path.join(folder, name))
    for name, ex in exercises.items():
        write_lines(os.path.join(folder, name), exercise_lines(ex))


def build():
    os.makedirs(RES, exist_ok=True)
    os.makedirs(RES_EN, exist_ok=True)
    write_lines(os.path.join(RES, "VIRN.TXT"), table_lines(VIRN))
    write_lines(os.path.join(RES, "VEK.TXT"), table_lines(VEK))
    write_lines(os.path.join(RES_EN, "VIRN.TXT"), table_lines(english(VIRN)))
    write_lines(os.path.join(RES_EN, "VEK.TXT"), table_lines(english(VEK)))
    french = {e[0] for e in VIRN + VEK if not isinstance(e, str)}
    for n in sorted(set(EN) - french):
        fail("English text %03d has no French text in VIRN or VEK" % n)
    write_folder(EXO, EXERCICES)
    write_folder(EXO_EN, EXERCISES_EN)
    write_lines(os.path.join(HERE, "en", "VEK.INI"), english_settings())
    lines = html_crlf(INDEX_HTM)
    if lines and lines[-1] == "":
        lines.pop()
    write_lines(os.path.join(RES, "index.htm"), lines)
    lines = html_crlf(INDEX_HTM_EN)
    if lines and lines[-1] == "":
        lines.pop()
    write_lines(os.path.join(RES_EN, "index.htm"), lines)


# ---------------------------------------------------------------------------
# Checks (read the written bytes back, as the program would)
# ---------------------------------------------------------------------------

problems = []
doubts = []


def fail(msg):
    problems.append(msg)


def read_crlf(path):
    raw = open(path, "rb").read()
    if not raw.endswith(b"\r\n"):
        fail("%s: last line does not end with CR LF" % path)
    body = raw[:-2] if raw.endswith(b"\r\n") else raw
    lines = body.split(b"\r\n")
    for i, l in enumerate(lines, 1):
        if b"\r" in l or b"\n" in l:
            fail("%s line %d: stray CR or LF" % (path, i))
    try:
        text = [l.decode("cp1252", errors="strict") for l in lines]
    except UnicodeDecodeError as e:
        fail("%s: not Windows-1252: %s" % (path, e))
        text = [l.decode("cp1252", errors="replace") for l in lines]
    return text


def table_number(line):
    """Number of a text-table line, read as the program reads it."""
    digits = ""
    for ch in line[:3]:
        if ch == " ":
            continue
        if ch.isdigit() and ch in "0123456789":
            digits += ch
        else:
            break
    return int(digits) if digits else 0


def check_tables(res):
    seen = {}
    for fname in ("VIRN.TXT", "VEK.TXT"):
        path = os.path.join(res, fname)
        for i, line in enumerate(read_crlf(path), 1):
            n = table_number(line)
            if n <= 0:
                if line and not line[0].isalpha():
                    fail("%s line %d: comment does not start with a letter" % (fname, i))
                continue
            if not re.match(r"^\d{3} ", line):
                fail("%s line %d: number not written as three digits and a space" % (fname, i))
            text = line[3:].lstrip(" ")
            if text != line[4:]:
                fail("%s line %d: text starts with a space (would be dropped)" % (fname, i))
            if text.endswith(" "):
                fail("%s line %d: text %03d ends with a space" % (fname, i, n))
            if n in seen:
                fail("text %03d appears twice (%s and %s)" % (n, seen[n], fname))
            seen[n] = fname
            if "/" in text and n not in LINE_BREAK_OK:
                fail("text %03d holds a '/' it does not mean as a line break" % n)
            for forbidden in "\\{}":
                if n in (800, 830) and forbidden in text:
                    fail("text %03d holds %r, which breaks the RTF print log" % (n, forbidden))
    missing = [n for n in REQUIRED if n not in seen]
    if missing:
        fail("missing text numbers: %s" % missing)
    extra = sorted(n for n in seen if n not in REQUIRED)
    if extra:
        doubts.append("numbers present but not looked up by the program: %s" % extra)
    return seen


# Texts whose "/" is a deliberate line break (the table format has no other way).
LINE_BREAK_OK = {45, 158, 161, 168, 169, 317, 341, 342, 343, 345, 347, 585, 587, 860,
                 660, 661, 662,
                 882, 883, 884, 885, 900, 901, 902, 903, 920, 981, 930, 931, 934, 935, 940,
                 753, 756,
                 630, 631, 632, 633, 634, 635, 636}


def all_texts():
    d = {}
    for e in VIRN + VEK:
        if not isinstance(e, str):
            d[e[0]] = e[1]
    return d


def check_values(t):
    expect = {801: "VEK", 802: "EXO", 808: "*.VEK", 807: "IMPORT",
              405: "juste.wav", 406: "deja.wav", 407: "choix.wav", 408: "faux.wav",
              377: "Arial", 378: "Times New Roman", 379: "Courier New"}
    for n, v in expect.items():
        if t.get(n) != v:
            fail("text %03d is %r, expected %r" % (n, t.get(n), v))
    if not re.fullmatch(r"[A-Z]{3}", t[802]):
        fail("text 802 must be exactly three letters")
    if len(t[800]) > 22:
        fail("text 800 is %d characters (banner holds about 22)" % len(t[800]))
    for n in range(200, 205):
        if not (0 < len(t[n]) <= 14):
            fail("sample pupil %03d is %d characters" % (n, len(t[n])))
    h = t[830]
    if len(h) != 80:
        fail("text 830 is %d characters, not 80" % len(h))
    bars = [i + 1 for i, c in enumerate(h) if c == "|"]
    if bars != [9, 55, 60, 65, 70, 75, 80]:
        fail("text 830 has '|' at %s" % bars)
    for n in range(850, 858):
        if len(t[n]) > 6:
            doubts.append("score heading %03d %r may be wide for its column" % (n, t[n]))
    for n in (12, 15, 17, 20):
        if len(t[n]) > 10:
            doubts.append("board button %03d %r may be wide" % (n, t[n]))
    for n in (153, 156, 162, 164, 167, 318, 46, 47, 48, 158, 341, 342, 345, 901):
        if not t[n].endswith("?"):
            fail("question %03d does not end with '?'" % n)
    french = all_texts()
    for n in MEMES_EN_TOUTES_LANGUES:
        if t[n] != french[n]:
            fail("text %03d names a file or font and must not be translated" % n)
    # The sample results line of the results format, to show the alignment.
    sample = ("09-03-25|" + "Les animaux et leurs petits".ljust(45) +
              "|   5|   5|   1|   2| 143|")
    return h, sample


def check_exercises(exo, exercises):
    names = sorted(os.listdir(exo))
    if len(names) != 8:
        fail("expected 8 exercise files, found %d" % len(names))
    for name in names:
        if not re.fullmatch(r"[A-Z]{1,8}\.VEK", name):
            fail("exercise file name %s is not up to 8 capitals + .VEK" % name)
        lines = read_crlf(os.path.join(exo, name))
        if lines != exercise_lines(exercises[name]):
            fail("%s: bytes do not round-trip to the writer's lines" % name)
        title = lines[0]
        if len(title) > 45:
            fail("%s: title longer than 45 characters" % name)
        if '"' in title:
            fail("%s: title holds a double quote" % name)
        pages, page, directives = [], [], []
        stage = 0  # 0 items, 1 @A, 2 @C, 3 @P, 4 @G, 5 @T
        order = {"@A": 1, "@C": 2, "@P": 3, "@G": 4, "@T": 5}
        for l in lines[1:]:
            if l.startswith("@"):
                key = l[:2]
                if key not in order:
                    fail("%s: unknown directive %r" % (name, l))
                    continue
                if order[key] < stage or (order[key] == stage and key != "@A"):
                    fail("%s: directive %r out of the writer's order" % (name, l))
                stage = order[key]
                directives.append(l)
            elif l.startswith("---"):
                if stage:
                    fail("%s: separator after the directives" % name)
                if l != "-----":
                    fail("%s: separator written as %r" % (name, l))
                pages.append(page)
                page = []
            else:
                if stage:
                    fail("%s: item line after the directives" % name)
                if "|" not in l:
                    fail("%s: item line without '|': %r" % (name, l))
                page.append(l)
        if page:
            fail("%s: last page not closed by a separator" % name)
        if not 1 <= len(pages) <= 10:
            fail("%s: %d pages" % (name, len(pages)))
        for p, items in enumerate(pages, 1):
            if not 1 <= len(items) <= 12:
                fail("%s page %d: %d items" % (name, p, len(items)))
            lefts, rights = set(), set()
            for it in items:
                left, right = it.split("|", 1)
                if "|" in right or "/" in it:
                    fail("%s: odd character in %r" % (name, it))
                if left != left.strip(" ") or right != right.strip(" "):
                    fail("%s: blank at an edge in %r" % (name, it))
                for s in (left, right):
                    if len(s) > 28:
                        fail("%s: item %r is %d characters" % (name, s, len(s)))
                lefts.add(left)
                rights.add(right)
            if len(set(items)) != len(items):
                fail("%s page %d: a pair is repeated" % (name, p))
        keys = [d[:2] for d in directives]
        for k in ("@C", "@P", "@G", "@T"):
            if keys.count(k) != 1:
                fail("%s: %s written %d times" % (name, k, keys.count(k)))
    # Coverage the brief asks for.
    exs = exercises.values()
    if not any(len(e["pages"]) >= 2 for e in exs):
        fail("no multi-page exercise")
    if not any("" in e["help"] for e in exs):
        fail("no exercise with an empty @A line")
    if {e["font"] for e in exs} != {0, 1, 2} or {e["size"] for e in exs} != {0, 1, 2}:
        fail("fonts or sizes not all used")
    if {e["bold"] for e in exs} != {True, False}:
        fail("bold not varied")
    shared = False
    for e in exs:
        for page in e["pages"]:
            rights = [r for _, r in page]
            if len(set(rights)) < len(rights):
                shared = True
    if not shared:
        fail("no page with a shared right text")


def check_index(res):
    path = os.path.join(res, "index.htm")
    lines = read_crlf(path)
    text = "\n".join(lines)
    if 'charset="windows-1252"' not in text:
        fail("index.htm does not declare windows-1252")
    for bad in ("http:", "https:", "<script", "<img", "src=", "//"):
        if bad in text.lower():
            fail("index.htm holds %r" % bad)


def main():
    build()
    check_tables(RES)
    check_tables(RES_EN)
    head, sample = check_values(all_texts())
    check_values(EN)
    check_exercises(EXO, EXERCICES)
    check_exercises(EXO_EN, EXERCISES_EN)
    if set(EXERCICES) & set(EXERCISES_EN):
        fail("English and French samples share file names: %s"
             % sorted(set(EXERCICES) & set(EXERCISES_EN)))
    check_index(RES)
    check_index(RES_EN)
    print("Files written:")
    for folder in (RES, RES_EN, EXO, EXO_EN):
        for name in sorted(os.listdir(folder)):
            p = os.path.join(folder, name)
            if os.path.isdir(p):
                continue
            print("  %-40s %6d bytes" % (os.path.relpath(p, HERE), os.path.getsize(p)))
    t = all_texts()
    for n in (800, 801, 802, 807, 808):
        print("text %03d = %r" % (n, t[n]))
    print("text 830 (%d chars):" % len(head))
    print("  " + head)
    print("  " + sample + "   <- sample results line")
    print("Numbers defined: %d, required: %d" % (len(t), len(REQUIRED)))
    for d in doubts:
        print("DOUBT: " + d)
    if problems:
        print("PROBLEMS:")
        for p in problems:
            print("  " + p)
        return 1
    print("All checks passed.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
