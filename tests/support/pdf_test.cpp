#include "support/pdf_test.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vek::test {

std::optional<QString> texte_pdf(const QString& chemin)
{
    const QString outil = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (outil.isEmpty())
        return std::nullopt;
    QProcess p;
    // In the layout of the page, so that a line of text reads as one line.
    p.start(outil, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, chemin, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool dans_l_ordre(const QString& texte, const QStringList& morceaux)
{
    qsizetype depuis = 0;
    for (const QString& m : morceaux) {
        const qsizetype i = texte.indexOf(m, depuis);
        if (i < 0)
            return false;
        depuis = i + m.size();
    }
    return true;
}

} // namespace vek::test
