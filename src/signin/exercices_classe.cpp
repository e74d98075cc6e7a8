#include "signin/exercices_classe.h"

#include "foundation/aides.h"
#include "foundation/fichiers.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "signin/classes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

int chiffre(QStringView texte)
{
    return !texte.isEmpty() && texte[0] >= u'0' && texte[0] <= u'9' ? texte[0].digitValue() : 0;
}

// A row names a file of the exercise folder: a name that climbs out of it or reaches into
// another folder is no exercise.
bool nom_simple(const QString& nom)
{
    return !nom.isEmpty() && nom != u"."_s && nom != u".."_s && !nom.contains(u'/') &&
           !nom.contains(u'\\') && !nom.contains(QChar(0));
}

} // namespace

QString dossier_exercices(const Globales& g, const TableLibelles& textes)
{
    return g.chemin_appli + textes.libelle(802);
}

QString fichier_liste_classe(const QString& chemin_bilan, const QString& texte802, int classe)
{
    return chemin_bilan + texte802 + u'_' + deux_chiffres(classe) + u".LST"_s;
}

std::optional<QString> ligne_exercice(const QString& dossier_exercices, const QString& fichier)
{
    if (!nom_simple(fichier))
        return std::nullopt;
    const auto titre = premiere_ligne(dossier_exercices + separateur() + fichier);
    if (!titre)
        return std::nullopt;
    return cadre_gauche(retire_caractere(*titre, u'"'), largeur_titre) + majuscules(fichier);
}

QString fichier_de_ligne(const QString& ligne)
{
    return ligne.mid(largeur_titre);
}

std::optional<ListeClasse> lit_liste_classe(const QString& chemin, const QString& dossier_exercices,
                                            Empreinte* lue)
{
    Empreinte ici;
    const Lecture lecture = lit_lignes_suivies(chemin, lue ? *lue : ici);
    if (!lecture.ok())
        return std::nullopt;
    ListeClasse liste;
    if (!lecture.lignes.isEmpty()) {
        const QString& options = lecture.lignes.first();
        liste.option_son = chiffre(options);
        liste.option_impression = chiffre(QStringView(options).right(1));
    }
    for (qsizetype i = 1; i < lecture.lignes.size(); ++i) {
        const QString& ligne = lecture.lignes[i];
        const QString fichier = fichier_de_ligne(ligne);
        // Rows of deleted exercises, and empty lines, stay in the file but are not offered.
        if (nom_simple(fichier) && fichier_existe(dossier_exercices + separateur() + fichier))
            liste.lignes.append(ligne);
    }
    return liste;
}

QStringList lignes_liste_classe(int option_son, int option_impression, const QStringList& lignes)
{
    return QStringList{QString::number(option_son) + QString::number(option_impression)} + lignes;
}

ErreurFichier ecrit_liste_classe(const QString& chemin, int option_son, int option_impression,
                                 const QStringList& lignes, Empreinte& lue)
{
    return remplace_lignes_si_inchange(chemin, lue,
                                       lignes_liste_classe(option_son, option_impression, lignes));
}

QStringList liste_exercices(const QString& dossier_exercices, const QString& motif,
                            QHash<QString, Empreinte>* etats)
{
    QStringList lignes;
    // The folder is looked up without regard to case once; the names listed in it are
    // spelled as on disk, so no file needs a lookup of its own.
    const QString dossier = resoudre(dossier_exercices);
    const QStringList fichiers = liste_fichiers(dossier, motif);
    for (const QString& fichier : fichiers) {
        const auto ligne = ligne_exercice(dossier, fichier);
        if (!ligne)
            continue;
        lignes.append(*ligne);
        if (etats)
            etats->insert(majuscules(fichier), Empreinte::etat(dossier + separateur() + fichier));
    }
    return lignes;
}

void trie_lignes(QStringList& lignes)
{
    // As a French reader expects ("Écrire" before "Zoo"): by title, then by file name.
    std::stable_sort(lignes.begin(), lignes.end(), [](const QString& a, const QString& b) {
        int c = compare_lecteur(a.left(largeur_titre), b.left(largeur_titre));
        if (c == 0)
            c = compare_lecteur(fichier_de_ligne(a), fichier_de_ligne(b));
        return c != 0 ? c < 0 : a < b;
    });
}

Offre exercices_offerts(Globales& g, const TableLibelles& textes)
{
    const QString dossier = dossier_exercices(g, textes);
    Offre offre;
    const auto liste = lit_liste_classe(
        fichier_liste_classe(g.chemin_bilan, textes.libelle(802), g.classe_courante), dossier);
    if (liste) {
        g.option_son = liste->option_son;
        g.option_impression = liste->option_impression;
        offre.lignes = liste->lignes;
    } else {
        offre.lignes = liste_exercices(dossier, textes.libelle(808));
    }
    if (offre.lignes.size() == 1) {
        offre.choix = false;
        return offre;
    }
    // When none of the chosen exercises is left, the whole folder is offered in the picker,
    // even a single exercise.
    if (offre.lignes.isEmpty())
        offre.lignes = liste_exercices(dossier, textes.libelle(808));
    trie_lignes(offre.lignes);
    return offre;
}

} // namespace vek
