/*
 * Sets up the program's folders, settings and text tables at startup. demarre builds the
 * application and resource paths from the program's folder and reads the settings file for a
 * language. It loads the VIRN and VEK tables, from the translation folder when there is one, with
 * the top-level tables as fallback. It then checks three texts, keeps the master password
 * fingerprint, makes the class and results folders ready and clears leftover temporaries. The
 * first failure returns its EchecDemarrage value, and the Globales fields after that step stay
 * unset.
 */
#include "foundation/demarrage.h"

#include "foundation/fichiers.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "foundation/temporaires.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// The folder exists and takes files, or is made so.
bool dossier_pret(const QString& chemin)
{
    // An existing writable folder is used as is. After mkpath the probe runs again, because a made
    // folder may still refuse files.
    if (dossier_inscriptible(chemin))
        return true;
    return cree_dossier(chemin) && dossier_inscriptible(chemin);
}

} // namespace

QString dossier_langue(const QString& chemin_ressources, const QString& langue)
{
    // Only letters: the setting names a folder and must not lead out of the resources.
    static const QRegularExpression code(u"^[A-Za-z]{2,3}$"_s);
    // "fr" names the tables at the top of the resource folder, so it counts as no translation; the
    // letters-only check keeps "..", separators and long values out.
    if (!code.match(langue).hasMatch() || langue.compare(u"fr"_s, Qt::CaseInsensitive) == 0)
        return {};
    QString ressources = chemin_ressources;
    if (!ressources.endsWith(separateur()))
        ressources += separateur();
    // resoudre finds the folder whatever its case on disk ("EN" finds "en"). The trailing
    // separator lets callers append file names directly.
    const QString dossier = resoudre(ressources + langue.toLower());
    return QFileInfo(dossier).isDir() ? dossier + separateur() : QString();
}

QString chemin_reglages(const QString& dossier_programme)
{
    QString dossier = dossier_programme;
    if (!dossier.endsWith(separateur()))
        dossier += separateur();
    return resoudre(dossier + u"ressourc"_s + separateur() + QLatin1StringView(fichier_reglages));
}

QString lit_reglage(const QString& chemin, const QString& cle)
{
    // Capped at 64 KiB: a missing or larger file yields no lines, so every key then reads as
    // empty.
    const Lecture lecture = lit_lignes(chemin, 64 * 1024);
    for (const QString& brute : lecture.lignes) {
        const QString ligne = brute.trimmed();
        if (ligne.startsWith(u'#') || ligne.startsWith(u';'))
            continue;
        const qsizetype egal = ligne.indexOf(u'=');
        // egal > 0 skips lines that start with "=". The first matching line wins, the key ignores
        // case and the value is trimmed: " Langue = en " gives "en".
        if (egal > 0 && ligne.left(egal).trimmed().compare(cle, Qt::CaseInsensitive) == 0)
            return ligne.mid(egal + 1).trimmed();
    }
    return {};
}

EchecDemarrage demarre(Globales& g, TableLibelles& textes, const QString& dossier_programme,
                       QStringList* tables_vides)
{
    const QChar sep = separateur();
    g.fin_ligne = u"\r\n"_s;
    g.chemin_appli = dossier_programme;
    if (!g.chemin_appli.endsWith(sep))
        g.chemin_appli += sep;
    g.chemin_ressources = resoudre(g.chemin_appli + u"ressourc"_s) + sep;
    const QString reglages = chemin_reglages(g.chemin_appli);
    const QString traduction =
        dossier_langue(g.chemin_ressources, lit_reglage(reglages, u"langue"_s));
    g.chemin_textes = traduction.isEmpty() ? g.chemin_ressources : traduction;
    // The language is the translation folder's own name in small letters, empty when the top-level
    // tables are used.
    g.langue = traduction.isEmpty() ? QString() : QDir(traduction).dirName().toLower();
    // A file that adds no entry is reported, but only when the caller passed a list.
    const auto charge = [&](const QString& chemin) {
        const qsizetype avant = textes.entrees().size();
        textes.charge_libelles(chemin);
        if (textes.entrees().size() == avant && tables_vides)
            tables_vides->append(resoudre(chemin));
    };
    if (traduction.isEmpty()) {
        charge(g.chemin_ressources + u"VIRN.TXT"_s);
        charge(g.chemin_ressources + u"VEK.TXT"_s);
    } else {
        charge(traduction + u"VIRN.TXT"_s);
        charge(traduction + u"VEK.TXT"_s);
        // Fallback tables fill what the translation lacks; their being empty is not reported.
        textes.charge_secours(g.chemin_ressources + u"VIRN.TXT"_s);
        textes.charge_secours(g.chemin_ressources + u"VEK.TXT"_s);
    }

    // Checked before any folder is made or any temporary removed.
    for (int n : {801, 802, 808})
        if (textes.libelle(n).trimmed().isEmpty())
            return EchecDemarrage::TextesReglages;

    const QString empreinte = lit_reglage(reglages, u"mot_de_passe_maitre"_s);
    // Only a "sha256:" value is kept, without its 7-character prefix and in small letters:
    // "SHA256:AB12" gives "ab12". Any other form leaves it empty.
    g.empreinte_maitre = empreinte.startsWith(u"sha256:"_s, Qt::CaseInsensitive)
                             ? empreinte.mid(7).toLower()
                             : QString();

    // The class folder sits beside the application folder: for "/opt/vek/", dossier_parent gives
    // "/opt/" and the folder is "/opt/_groupes".
    const QString groupes = resoudre(dossier_parent(g.chemin_appli) + u"_groupes"_s);
    if (!dossier_pret(groupes))
        return EchecDemarrage::DossierClasses;
    g.chemin_groupes = groupes + sep;

    const QString bilan = resoudre(g.chemin_appli + u"_bilan"_s);
    if (!dossier_pret(bilan))
        return EchecDemarrage::DossierBilan;
    g.chemin_bilan = bilan + sep;

    // Text 802 names both the exercise folder under the application folder and the prefix of the
    // results temporaries; 808 is the exercise pattern.
    const QString exercices = textes.libelle(802);
    retire_temporaires(g.chemin_groupes, {u"GROUPE*.DAT"_s, u"GROUPE*.PAR"_s});
    retire_temporaires(g.chemin_bilan, {exercices + u"_*.DAT"_s, exercices + u"_*.LST"_s,
                                        u"BILAN.RTF"_s}); // the print log
    retire_temporaires(g.chemin_appli + exercices, {textes.libelle(808)});
    return EchecDemarrage::Aucun;
}

} // namespace vek
