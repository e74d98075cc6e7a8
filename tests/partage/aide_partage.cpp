// A stand-in for one classroom PC: it drives vek's own file routines on a shared folder, so
// that the tests can run many of them at once, or kill one in the middle of a write.
//
//   aide_partage ajoute <results> <log or -> <id> <n>   n results lines (and log entries)
//   aide_partage efface <results> <id> <n>              erases the lines marked for <id>
//   aide_partage imprime <log> <copies folder> <n>      copies the log, then deletes it
//   aide_partage reecrit <lignes|fiche|copie> <file>    whole-file rewrites until killed
//   aide_partage ajoute_sans_fin <file>                 appends until killed
//   aide_partage nomme <roster> <cell> <name> <go>      reads the roster, says "lu" on its
//                                                       output, waits for the file <go>,
//                                                       then names the cell as it read it:
//                                                       exit 0 named, 3 changed meanwhile
#include "exercise/ligne_bilan.h"
#include "foundation/fichiers.h"
#include "results/journal.h"
#include "results/resultats.h"
#include "signin/classes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// A whole results line whose title says who wrote it: "<marque> <id> <k>".
QString ligne(const QString& marque, const QString& id, int k)
{
    return ligne_bilan(u"09-03-25"_s, marque + u' ' + id + u' ' + QString::number(k),
                       {12, k % 13, 0, 1, k});
}

// Another PC holding the lock is not a failure here: the PC tries again, as a teacher would.
template <typename Action> ErreurFichier avec_reprises(Action&& action)
{
    ErreurFichier e = ErreurFichier::Occupe;
    for (int essai = 0; essai < 50 && e == ErreurFichier::Occupe; ++essai)
        e = action();
    return e;
}

int echec(const char* quoi, int k, ErreurFichier e)
{
    std::fprintf(stderr, "%s %d: error %d\n", quoi, k, int(e));
    return 1;
}

int ajoute(const QString& resultats, const QString& journal, const QString& id, int n)
{
    for (int k = 0; k < n; ++k) {
        const QString l = ligne(u"A"_s, id, k);
        if (const auto e = avec_reprises([&] { return ajoute_lignes(resultats, {l}); });
            e != ErreurFichier::Aucune)
            return echec("append", k, e);
        if (journal == u"-"_s)
            continue;
        const QStringList entree =
            entree_exercice(u"Vek"_s, u"CM1"_s, u"Poste "_s + id, l, u"Date    |Exercice"_s);
        if (const auto e = avec_reprises([&] { return ajoute_au_journal(journal, entree); });
            e != ErreurFichier::Aucune)
            return echec("log", k, e);
    }
    return 0;
}

int efface(const QString& resultats, const QString& id, int n)
{
    for (int k = 0; k < n; ++k) {
        const QString cible = ligne(u"E"_s, id, k);
        const auto e = avec_reprises([&] {
            // As the results screen does: read, sort, choose, erase.
            Resultats r(resultats);
            if (const ErreurFichier lu = r.charge(); lu != ErreurFichier::Aucune)
                return lu;
            r.trie(1);
            const int rang = int(r.lignes().indexOf(cible));
            if (rang < 0)
                return ErreurFichier::Absent;
            return r.efface({rang});
        });
        if (e != ErreurFichier::Aucune)
            return echec("erase", k, e);
    }
    return 0;
}

int imprime(const QString& journal, const QString& copies, int n)
{
    for (int k = 0; k < n; ++k) {
        QThread::msleep(5);
        const QString cible = copies + u"/copie_"_s + QString::number(k) + u".rtf"_s;
        ErreurFichier e = ErreurFichier::Occupe;
        for (int essai = 0; essai < 50 && e == ErreurFichier::Occupe; ++essai)
            e = copie_journal(journal, cible, true).copie;
        if (e != ErreurFichier::Aucune && e != ErreurFichier::Absent)
            return echec("print", k, e);
    }
    return 0;
}

[[noreturn]] void reecrit(const QString& mode, const QString& fichier)
{
    // Two versions of very different sizes, so that a half-written file shows.
    QStringList a, b;
    for (int k = 0; k < 2000; ++k)
        a.append(ligne(u"V1"_s, u"x"_s, k));
    for (int k = 0; k < 700; ++k)
        b.append(ligne(u"V2"_s, u"y"_s, k));
    const QString journal = fichier + u".source"_s;
    for (bool premier = true;; premier = !premier) {
        if (mode == u"fiche"_s)
            ecrit_eleve(fichier, 7, fiche_de(lit_fiches(fichier).value_or(QByteArray()), 7),
                        premier ? u"ANCIEN NOM"_s : u"Zoé Nouveau"_s,
                        premier ? u"123"_s : u"abc"_s);
        else if (mode == u"copie"_s)
            copie_pour_impression(premier ? fichier + u".a"_s : fichier + u".b"_s, fichier);
        else
            ecrit_lignes(fichier, premier ? a : b);
    }
}

[[noreturn]] void ajoute_sans_fin(const QString& fichier)
{
    // Lines of uneven sizes, so that writes cross the 4,096-byte pages.
    for (int k = 0;; ++k)
        ajoute_lignes(fichier, {ligne(u"S"_s, QString(k % 97, u'x'), k)});
}

int nomme(const QString& roster, int cellule, const QString& nom, const QString& depart)
{
    // As the sign-in screen: the grid is read, the pupil types, then the record is written.
    const auto fiches = lit_fiches(roster);
    if (!fiches)
        return echec("read", cellule, ErreurFichier::Absent);
    std::printf("lu\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(depart))
        QThread::msleep(1);
    const ErreurFichier e = avec_reprises(
        [&] { return ecrit_eleve(roster, cellule, fiche_de(*fiches, cellule), nom, QString()); });
    if (e == ErreurFichier::Modifie)
        return 3;
    return e == ErreurFichier::Aucune ? 0 : echec("name", cellule, e);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString commande = a.value(1);
    if (commande == u"ajoute"_s && a.size() == 6)
        return ajoute(a[2], a[3], a[4], a[5].toInt());
    if (commande == u"efface"_s && a.size() == 5)
        return efface(a[2], a[3], a[4].toInt());
    if (commande == u"imprime"_s && a.size() == 5)
        return imprime(a[2], a[3], a[4].toInt());
    if (commande == u"reecrit"_s && a.size() == 4)
        reecrit(a[2], a[3]);
    if (commande == u"ajoute_sans_fin"_s && a.size() == 3)
        ajoute_sans_fin(a[2]);
    if (commande == u"nomme"_s && a.size() == 6)
        return nomme(a[2], a[3].toInt(), a[4], a[5]);
    std::fprintf(stderr, "usage: see the top of aide_partage.cpp\n");
    return 2;
}
