#include "foundation/temporaires.h"

#include "foundation/fichiers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace vek {

bool est_temporaire(const QString& nom, const QStringList& motifs)
{
    // QSaveFile's temporary: the final name, a dot and six letters or digits.
    constexpr qsizetype suffixe = 7;
    if (nom.size() <= suffixe || nom[nom.size() - suffixe] != u'.')
        return false;
    for (qsizetype i = nom.size() - suffixe + 1; i < nom.size(); ++i) {
        const char16_t c = nom[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    const QString final = nom.left(nom.size() - suffixe);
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
        if (!est_temporaire(f.fileName(), motifs) || f.lastModified().toUTC() > limite)
            continue;
        retires += QFile::remove(f.absoluteFilePath());
    }
    return retires;
}

} // namespace vek
