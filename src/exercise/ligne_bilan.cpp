/*
 * Builds one 80-character results line: the date cut or padded to 8, the title to 45, then five
 * counts right-aligned in 4, each field closed by "|".
 */
#include "exercise/ligne_bilan.h"

#include "foundation/aides.h"

using namespace Qt::StringLiterals;

namespace vek {

QString date_bilan(const QDate& jour)
{
    return jour.toString(u"yy-MM-dd"_s);
}

QString ligne_bilan(const QString& date, const QString& titre, const Comptes& comptes)
{
    QString ligne = cadre_gauche(date, 8) + u'|' + cadre_gauche(titre, 45) + u'|';
    for (int n : {comptes.items, comptes.liens, comptes.aides, comptes.faux, comptes.secondes})
        ligne += cadre_droite(QString::number(n), 4) + u'|';
    return ligne;
}

} // namespace vek
