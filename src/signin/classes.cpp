#include "signin/classes.h"

#include "foundation/aides.h"
#include "foundation/cp1252.h"
#include "foundation/table_libelles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// The number at the start of a text as the other programs write and read it: spaces
// first, an optional sign, then digits; anything else reads as 0.
int nombre_en_tete(const QString& texte)
{
    qsizetype i = 0;
    while (i < texte.size() && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    int signe = 1;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+')) {
        signe = texte[i] == u'-' ? -1 : 1;
        ++i;
    }
    int n = 0;
    for (; i < texte.size() && texte[i].isDigit() && texte[i].unicode() < 128 && n < 100000; ++i)
        n = n * 10 + texte[i].digitValue();
    return signe * n;
}

QString nom_par_defaut(const TableLibelles& textes, const QString& numero)
{
    return textes.libelle(110) + u' ' + numero;
}

} // namespace

std::optional<QByteArray> fiche_eleve(const QString& nom, const QString& code)
{
    return cp1252::encode(cadre_gauche(nom, taille_nom) + cadre_gauche(code, taille_code));
}

QString deux_chiffres(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QStringList listes_eleves(const QString& chemin_groupes)
{
    return liste_fichiers(chemin_groupes, u"GROUPE*.DAT"_s);
}

QString fichier_liste_eleves(const QString& chemin_groupes, int n)
{
    return chemin_groupes + u"GROUPE"_s + deux_chiffres(n) + u".DAT"_s;
}

QString fichier_parametres(const QString& chemin_groupes, int n)
{
    return chemin_groupes + u"GROUPE"_s + deux_chiffres(n) + u".PAR"_s;
}

int numero_nouvelle_classe(const QStringList& listes)
{
    // The number stands in the two characters before ".DAT". Taking the lowest number that
    // no name carries, rather than the first gap in name order, never lands on an existing
    // roster when hand-made names break the order.
    QSet<int> pris;
    for (const QString& nom : listes) {
        if (nom.size() < 6)
            continue;
        const QString chiffres = nom.mid(nom.size() - 6, 2);
        if (chiffres[0].isDigit() && chiffres[1].isDigit() && chiffres[0].unicode() < 128 &&
            chiffres[1].unicode() < 128)
            pris.insert(chiffres.toInt());
    }
    for (int n = 0; n <= classe_max; ++n)
        if (!pris.contains(n))
            return n;
    return -1;
}

ErreurFichier cree_fichier_classe(const QString& chemin_groupes, int n, const TableLibelles& textes)
{
    const QString chemin = fichier_liste_eleves(chemin_groupes, n);
    if (QFileInfo::exists(resoudre(chemin)))
        return ErreurFichier::Modifie;
    QByteArray octets(taille_liste_eleves, ' ');
    if (n == 0) {
        for (int i = 0; i < 5; ++i) {
            const auto f = fiche_eleve(textes.libelle(200 + i), QString());
            if (f)
                octets.replace(i * taille_fiche, taille_fiche, *f);
        }
    }
    // Two PCs may create the same new class at once: the second one finds the first's roster.
    Empreinte aucune;
    return remplace_si_inchange(chemin, aucune, octets);
}

std::optional<QByteArray> lit_fiches(const QString& chemin_liste)
{
    const QString reel = resoudre(chemin_liste);
    if (!QFileInfo(reel).isFile())
        return std::nullopt;
    LectureNative lu = lit_natif(reel, taille_liste_eleves);
    if (lu.erreur != ErreurFichier::Aucune)
        return std::nullopt;
    // Only the 44 records count: bytes beyond them are left alone, bytes missing are free.
    QByteArray octets = std::move(lu.octets);
    if (octets.size() < taille_liste_eleves)
        octets.append(QByteArray(taille_liste_eleves - octets.size(), ' '));
    return octets;
}

QByteArray fiche_de(const QByteArray& fiches, int i)
{
    return fiches.mid(qsizetype(i) * taille_fiche, taille_fiche)
        .leftJustified(taille_fiche, ' ', true);
}

QList<Eleve> eleves_de(const QByteArray& fiches)
{
    QList<Eleve> eleves;
    eleves.reserve(eleves_par_classe);
    for (int i = 0; i < eleves_par_classe; ++i) {
        const QString fiche = cp1252::decode(fiche_de(fiches, i));
        eleves.append({sans_espaces(fiche.left(taille_nom)), sans_espaces(fiche.mid(taille_nom))});
    }
    return eleves;
}

std::optional<QList<Eleve>> lit_eleves(const QString& chemin_liste)
{
    const auto fiches = lit_fiches(chemin_liste);
    if (!fiches)
        return std::nullopt;
    return eleves_de(*fiches);
}

ErreurFichier ecrit_eleve(const QString& chemin_liste, int i, const QByteArray& lue,
                          const QString& nom, const QString& code)
{
    if (i < 0 || i >= eleves_par_classe || lue.size() != taille_fiche)
        return ErreurFichier::Ecriture;
    const auto octets = fiche_eleve(nom, code);
    if (!octets)
        return ErreurFichier::CaractereInvalide;
    // The teacher and the pupils may name pupils of one class from several PCs at once: a
    // cell filled elsewhere since this screen read it keeps that pupil, whose results are
    // filed under this cell.
    return ecrit_fiche_si_inchangee(chemin_liste, qint64(i) * taille_fiche, lue, *octets,
                                    taille_liste_eleves, ' ');
}

QString nom_classe_par_defaut(const TableLibelles& textes, int n)
{
    return nom_par_defaut(textes, deux_chiffres(n + 1));
}

QStringList lignes_parametres(const TableLibelles& textes, int n, const QString& nom,
                              const std::optional<QString>& mot_de_passe, bool codes)
{
    const QString propre = sans_espaces(nom);
    QStringList lignes{propre.isEmpty() ? nom_classe_par_defaut(textes, n) : propre};
    if (mot_de_passe) {
        lignes << brouille(*mot_de_passe, 1) << (codes ? u" 1 "_s : u" 0 "_s);
    } else {
        lignes << u"-"_s << u" 0 "_s;
    }
    return lignes;
}

ParametresClasse lit_parametres_classe(const QString& chemin_groupes, int n,
                                       const TableLibelles& textes, Empreinte* lue)
{
    ParametresClasse p{nom_classe_par_defaut(textes, n), QString(), 0};
    Empreinte ici;
    const Lecture lecture =
        lit_lignes_suivies(fichier_parametres(chemin_groupes, n), lue ? *lue : ici);
    if (!lecture.ok())
        return p;
    const QStringList& lignes = lecture.lignes;
    if (!lignes.isEmpty() && !sans_espaces(lignes[0]).isEmpty())
        p.nom = lignes[0];
    // A missing line 2 reads as "-" (no password), a missing line 3 as " 0 " (no codes).
    if (lignes.size() < 2 || lignes[1] == u"-"_s)
        return p;
    p.mot_de_passe = brouille(lignes[1], 0);
    const int codes = lignes.size() >= 3 ? nombre_en_tete(lignes[2]) : 0;
    p.mode_mot_de_passe = codes != 0 ? 2 : 1;
    return p;
}

QString nom_dans_liste(const QString& chemin_groupes, const QString& liste_eleves, int p,
                       const TableLibelles& textes)
{
    const qsizetype point = liste_eleves.indexOf(u'.');
    const QString parametres = (point < 0 ? liste_eleves : liste_eleves.left(point)) + u".PAR"_s;
    const auto ligne = premiere_ligne(chemin_groupes + parametres);
    if (ligne && !sans_espaces(*ligne).isEmpty())
        return *ligne;
    return nom_par_defaut(textes, QString::number(p + 1));
}

QString nom_fichier_bilan(const QString& texte802, int classe, int eleve)
{
    return texte802 + u'_' + deux_chiffres(classe) + deux_chiffres(eleve) + u".DAT"_s;
}

QStringList fichiers_bilan_eleve(const QString& chemin_bilan, const QString& texte802, int classe,
                                 int eleve)
{
    QStringList noms = liste_fichiers(chemin_bilan, u"????"_s + deux_chiffres(classe) +
                                                        deux_chiffres(eleve) + u".DAT"_s);
    // The pattern finds the pupil's file only when text 802 has three characters; the
    // file's own name finds it whatever its length.
    const QString propre = nom_fichier_bilan(texte802, classe, eleve);
    const bool deja = std::any_of(noms.cbegin(), noms.cend(), [&](const QString& nom) {
        return nom.compare(propre, Qt::CaseInsensitive) == 0;
    });
    if (!deja && fichier_existe(chemin_bilan + propre))
        noms.append(nom_fichier(resoudre(chemin_bilan + propre)));
    return noms;
}

} // namespace vek
