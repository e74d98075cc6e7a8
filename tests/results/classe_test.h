#pragma once

#include "exercise/ligne_bilan.h"
#include "foundation/cp1252.h"
#include "foundation/demarrage.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"

#include <QByteArray>
#include <QTest>

// A class of a school's disk as the overview reads it: a roster, a class exercise list,
// exercise files and the pupils' results files, laid by hand byte for byte.
namespace vek::test {

using namespace Qt::StringLiterals;

// One results line as the board writes it.
inline QByteArray ligne_resultat(const char* date, const QString& titre, int items, int liens,
                                 int aides, int faux, int secondes)
{
    return *cp1252::encode(ligne_bilan(QString::fromLatin1(date), titre,
                                       Comptes{items, liens, aides, faux, secondes}));
}

// 792 bytes: the names at their records, the rest free.
inline QByteArray roster(const QList<QPair<int, QByteArray>>& noms)
{
    QByteArray octets(792, ' ');
    for (const auto& [place, nom] : noms)
        octets.replace(place * 18, qMin<qsizetype>(nom.size(), 15), nom.left(15));
    return octets;
}

inline QByteArray exercice(const QString& titre)
{
    return *cp1252::encode(titre + u"\r\nun|one\r\ndeux|two\r\n"_s);
}

// Class 00 of a deployment:
// - Léa (record 0): "Les animaux" on 09-03-05 without a mistake, then (lower in the file) on
//   09-03-02 with two wrong links; "Les fruits" left unfinished; "Zèbres", which no class
//   list holds; then a last line cut by a crash.
// - Hugo (record 1): "Les animaux" all linked with help; "Écureuils" with a wrong link;
//   "Abeilles" unfinished, then done; then a line one character too long.
// - record 2 is free but keeps the results of a pupil since deleted: "Les fruits".
// - Zoé (record 3): no results file.
// The class list holds "Les animaux", "Les fruits", and "Les couleurs" that nobody tried.
struct ClasseTest {
    DeploiementTest d{true, false};

    ClasseTest()
    {
        d.ecrit(u"EXO/ANIMAUX.VEK"_s, exercice(u"Les animaux"_s));
        d.ecrit(u"EXO/FRUITS.VEK"_s, exercice(u"\"Les fruits\""_s));
        d.ecrit(u"EXO/COULEURS.VEK"_s, exercice(u"Les couleurs"_s));
        d.ecrit(
            u"../_groupes/GROUPE00.DAT"_s,
            roster({{0, *cp1252::encode(u"Léa"_s)}, {1, "Hugo"}, {3, *cp1252::encode(u"Zoé"_s)}}));
        d.ecrit(u"../_groupes/GROUPE00.PAR"_s, "CM1\r\n-\r\n 0 \r\n");
        d.ecrit(u"_bilan/EXO_00.LST"_s,
                "11\r\n" +
                    *cp1252::encode(u"Les animaux"_s.leftJustified(45) + u"ANIMAUX.VEK\r\n"_s) +
                    *cp1252::encode(u"Les fruits"_s.leftJustified(45) + u"FRUITS.VEK\r\n"_s) +
                    *cp1252::encode(u"Les couleurs"_s.leftJustified(45) + u"COULEURS.VEK\r\n"_s));
        d.ecrit(u"_bilan/EXO_0000.DAT"_s,
                ligne_resultat("09-03-05", u"Les animaux"_s, 5, 5, 0, 0, 60) + "\r\n" +
                    ligne_resultat("09-03-02", u"Les animaux"_s, 5, 5, 0, 2, 95) + "\r\n" +
                    ligne_resultat("09-03-06", u"\"Les fruits\""_s, 8, 3, 1, 4, 200) + "\r\n" +
                    ligne_resultat("09-03-07", u"Zèbres"_s, 4, 4, 0, 0, 30) + "\r\n" +
                    ligne_resultat("09-03-08", u"Les animaux"_s, 5, 5, 0, 0, 40).left(33));
        d.ecrit(u"_bilan/EXO_0001.DAT"_s,
                ligne_resultat("09-03-02", u"Les animaux"_s, 5, 5, 2, 0, 120) + "\r\n" +
                    ligne_resultat("09-03-03", u"Écureuils"_s, 6, 6, 0, 1, 80) + "\r\n" +
                    ligne_resultat("09-03-03", u"Abeilles"_s, 6, 2, 0, 0, 20) + "\r\n" +
                    ligne_resultat("09-03-04", u"Abeilles"_s, 6, 6, 0, 0, 50) + "\r\n" +
                    ligne_resultat("09-03-05", u"Abeilles"_s, 6, 1, 0, 0, 9) + " \r\n");
        d.ecrit(u"_bilan/EXO_0002.DAT"_s,
                ligne_resultat("09-02-27", u"\"Les fruits\""_s, 8, 8, 0, 0, 75) + "\r\n");
    }

    // The deployment started as the program starts it.
    void demarre(ContexteTest& t) const
    {
        QVERIFY(vek::demarre(t.g, t.textes, d.programme()) == EchecDemarrage::Aucun);
    }
};

} // namespace vek::test
