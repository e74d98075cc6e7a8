/*
 * Makes and recognizes temporary file names of the shape "~name.XXXXXX.tmp", with six random
 * letters or digits, and removes the old ones from a folder. est_temporaire checks that shape,
 * then tests the wrapped final name against wildcard patterns. retire_temporaires deletes only the
 * files that pass this test and are older than the given age.
 */
#include "foundation/temporaires.h"

#include "foundation/fichiers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace vek {

namespace {

constexpr QStringView debut_temporaire = u"~";
constexpr QStringView fin_temporaire = u".tmp";
constexpr qsizetype lettres_temporaire = 6;

bool lettre_ou_chiffre(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

} // namespace

QString nom_temporaire(const QString& nom)
{
    static constexpr char16_t alphabet[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tirage;
    for (qsizetype i = 0; i < lettres_temporaire; ++i)
        tirage += QChar(alphabet[QRandomGenerator::global()->bounded(62)]);
    return debut_temporaire.toString() + nom + u'.' + tirage + fin_temporaire.toString();
}

bool est_temporaire(const QString& nom, const QStringList& motifs)
{
    // "~", the final name, a dot, six letters or digits, ".tmp".
    const qsizetype suffixe = 1 + lettres_temporaire + fin_temporaire.size();
    // The size test keeps the final name at least one character long.
    if (!nom.startsWith(debut_temporaire) || !nom.endsWith(fin_temporaire) ||
        nom.size() <= debut_temporaire.size() + suffixe || nom[nom.size() - suffixe] != u'.')
        return false;
    for (qsizetype i = nom.size() - suffixe + 1; i < nom.size() - fin_temporaire.size(); ++i)
        if (!lettre_ou_chiffre(nom[i]))
            return false;
    const QString final =
        nom.mid(debut_temporaire.size(), nom.size() - suffixe - debut_temporaire.size());
    for (const QString& motif : motifs)
        if (!motif.isEmpty() && correspond(final, motif))
            return true;
    return false;
}

int retire_temporaires(const QString& dossier, const QStringList& motifs, std::chrono::seconds age)
{
    const QString reel = resoudre(dossier);
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    int retires = 0;
    const QFileInfoList entrees = QDir(reel).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : entrees) {
        // Files changed after the limit stay, and only successful removals are counted.
        if (!est_temporaire(f.fileName(), motifs) || f.lastModified().toUTC() > limite)
            continue;
        retires += QFile::remove(f.absoluteFilePath());
    }
    return retires;
}

} // namespace vek
