// Times vek's file reading, results sorting and board core beside a floor measured in the
// same run: the least work that gives the same answer (plain POSIX calls for files, the
// bare string work for the board). The ratio vek / floor is what to read: it does not
// depend on the machine's speed, only on how much vek adds to the unavoidable work.
//
//   vek_bench [--dossier FOLDER] [--tours N] [FILTER]
//
// FOLDER: where the sample files are laid (default: a temporary folder), e.g. a network
// share; N: runs per figure; FILTER: only the figures whose name holds it.

#include "mesure.h"

#include "exercise/lecture_exercice.h"
#include "exercise/ligne_bilan.h"
#include "exercise/plateau.h"
#include "foundation/cp1252.h"
#include "foundation/fichiers.h"
#include "foundation/generateur_hasard.h"
#include "foundation/table_libelles.h"
#include "results/resultats.h"
#include "results/tri_bilan.h"
#include "results/vue_classe.h"
#include "signin/classes.h"
#include "signin/exercices_classe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using namespace vek;
using banc::garde;
using banc::par_operation;

namespace {

// --- Sample files ------------------------------------------------------------------------

void ecrit_fichier(const QString& chemin, const QByteArray& octets)
{
    // A failed or short write ends the run with status 1, since the figure would otherwise time a
    // missing or partial sample.
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        std::exit(1);
    }
}

QByteArray en_octets(const QStringList& lignes)
{
    return *encode_lignes(lignes);
}

// An exercise of `pages` pages of 12 pairs, with its instruction and help, as teachers
// write them.
QStringList lignes_exercice(int numero, int pages)
{
    // The title, then pages of lignes_par_page "left|right" rows, then the trailing lines that
    // start with @.
    QStringList lignes{u"Exercice n°%1 : les mots de la même famille"_s.arg(numero)};
    for (int p = 0; p < pages; ++p) {
        // The separator goes between pages only, so 2 pages get one "-----" line.
        if (p > 0)
            lignes << u"-----"_s;
        for (int r = 0; r < lignes_par_page; ++r)
            lignes << u"mot %1 de la page %2|réponse %1.%2"_s.arg(r + 1).arg(p + 1);
    }
    lignes << u"@AChaque mot a une seule réponse."_s << u"@CRelie chaque mot à sa réponse."_s
           << u"@P0"_s << u"@G1"_s << u"@T1"_s;
    return lignes;
}

// A shared exercise folder: n exercise files named as the family names them (some in small
// letters, as copied from elsewhere), and a few files of other kinds that are not listed.
QString dossier_exercices_de(const QString& racine, int n)
{
    // The folder is keyed by n, so the second 1,000-file listing reuses the one the first made
    // instead of writing it again.
    const QString dossier = racine + u"/liste%1/EXO"_s.arg(n);
    if (QDir(dossier).exists())
        return dossier;
    QDir().mkpath(dossier);
    for (int i = 1; i <= n; ++i) {
        // Zero-padded to five digits: i = 7 gives "EX00007.VEK".
        QString nom = u"EX%1.VEK"_s.arg(i, 5, 10, QChar(u'0'));
        // i = 3, 13, 23 and so on: one name in ten is in small letters, e.g. "ex00003.vek".
        if (i % 10 == 3)
            nom = nom.toLower();
        ecrit_fichier(dossier + u'/' + nom, en_octets(lignes_exercice(i, 2)));
        // i = 50, 150, and so on: 1,000 files bring 10 NOTES files, while 10 files bring none.
        if (i % 100 == 50)
            ecrit_fichier(dossier + u"/NOTES%1.TXT"_s.arg(i), "pas un exercice\r\n");
    }
    return dossier;
}

// A pupil's results file of n lines, as years of exercises leave it.
QString fichier_resultats(const QString& racine, int n)
{
    // A fixed seed writes the same file on each run, so figures from separate runs time the same
    // content.
    std::mt19937 tirage(12);
    QStringList lignes;
    lignes.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Days drawn within 3,000 days after the start date.
        const QDate jour = QDate(2015, 9, 1).addDays(int(tirage() % 3000));
        const Comptes c{int(tirage() % 120), int(tirage() % 120), int(tirage() % 10),
                        int(tirage() % 50), int(tirage() % 3600)};
        lignes << ligne_bilan(date_bilan(jour),
                              u"Exercice n°%1 : les mots de la même famille"_s.arg(tirage() % 500),
                              c);
    }
    const QString chemin = racine + u"/EXO_0307.DAT"_s;
    ecrit_fichier(chemin, en_octets(lignes));
    return chemin;
}

QString table_textes(const QString& racine)
{
    QStringList lignes{u"Textes de démonstration : numéro, espace, texte"_s};
    // Entries 1 to 999, each numbered on three digits: "001", "042".
    for (int n = 1; n < 1000; ++n)
        lignes << u"%1 Le texte numéro %1, avec une ligne/et une autre"_s.arg(n, 3, 10,
                                                                              QChar(u'0'));
    const QString chemin = racine + u"/VEK.TXT"_s;
    ecrit_fichier(chemin, en_octets(lignes));
    return chemin;
}

QString fichier_exercice(const QString& racine)
{
    const QString chemin = racine + u"/ANIMAUX.VEK"_s;
    ecrit_fichier(chemin, en_octets(lignes_exercice(1, pages_max)));
    return chemin;
}

QString fichier_eleves(const QString& racine)
{
    // A fixed-size buffer of spaces: 30 records at taille_fiche steps, each with its name at the
    // start and "A1B" at offset taille_nom.
    QByteArray octets(taille_liste_eleves, ' ');
    for (int i = 0; i < 30; ++i) {
        const QByteArray nom = "Eleve " + QByteArray::number(i);
        octets.replace(i * taille_fiche, nom.size(), nom);
        octets.replace(i * taille_fiche + taille_nom, 3, "A1B");
    }
    const QString chemin = racine + u"/GROUPE00.DAT"_s;
    ecrit_fichier(chemin, octets);
    return chemin;
}

// --- Floors ------------------------------------------------------------------------------

// Every byte of a file, in plain calls.
std::size_t lit_posix(const QByteArray& chemin)
{
    // One 64 KiB buffer, kept across calls; the bytes are only counted.
    static std::vector<char> tampon(1 << 16);
    const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened counts as 0 bytes and is not an error.
    if (fd < 0)
        return 0;
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, tampon.data(), tampon.size());
        // Stops at end of file (0) or on a read error (negative).
        if (n <= 0)
            break;
        total += std::size_t(n);
    }
    ::close(fd);
    return total;
}

// The first line of every exercise file of a folder, in plain calls.
std::size_t liste_posix(const QByteArray& dossier)
{
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return 0;
    // The folder prefix is kept and only the name after base is rewritten for each entry.
    std::string chemin = dossier.toStdString() + '/';
    const std::size_t base = chemin.size();
    char tampon[4096];
    std::size_t total = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::size_t l = std::strlen(e->d_name);
        // Case-insensitive ".vek" suffix, so the small-letter names count and the NOTES .TXT files
        // are skipped.
        if (l < 4 || ::strcasecmp(e->d_name + l - 4, ".vek") != 0)
            continue;
        chemin.resize(base);
        chemin += e->d_name;
        const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Only the first 4,096 bytes are read. The count is up to the first newline, or all bytes
        // read when that block holds none.
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        ::close(fd);
        if (n > 0) {
            const void* fin = std::memchr(tampon, '\n', std::size_t(n));
            total += fin ? std::size_t(static_cast<const char*>(fin) - tampon) : std::size_t(n);
        }
    }
    ::closedir(d);
    return total;
}

// --- The board's seams, fixed ------------------------------------------------------------

class HorlogeFixe final : public Horloge {
public:
    // A fixed date and time, so the board's work does not depend on when the bench runs.
    QDate aujourdhui() const override { return QDate(2026, 1, 5); }
    double secondes_minuit() const override { return 36000.25; }
};

// For each left row, the right row of its partner on the page shown.
std::array<int, Plateau::rangs> partenaires(const Plateau& p)
{
    // -1 marks a left row for which no visible right row makes a line of the page.
    std::array<int, Plateau::rangs> droit{};
    droit.fill(-1);
    // A pair matches when "left|right" is one of the page's lines. This is rangs × rangs lookups,
    // done before any timing.
    for (int g = 0; g < Plateau::rangs; ++g)
        for (int d = 0; d < Plateau::rangs; ++d)
            if (p.pointg_visible(g) && p.pointd_visible(d) &&
                p.lignes_page().contains(p.texte_gauche(g) + u'|' + p.texte_droit(d)))
                droit[std::size_t(g)] = d;
    return droit;
}

// --- Figures -----------------------------------------------------------------------------

// autre_casse: the program names the folder in other letters than the disk does, as when
// another program of the family made it.
void listing(banc::Banc& b, const QString& racine, int n, int tours, int fois,
             bool autre_casse = false)
{
    // The C locale with default options groups digits, so 10000 prints as "10,000" in the figure's
    // name.
    QLocale milliers = QLocale::c();
    milliers.setNumberOptions(QLocale::DefaultNumberOptions);
    const std::string nom = "listing " + milliers.toString(n).toStdString() + " exercise files" +
                            (autre_casse ? ", folder in other case" : " into rows");
    // A filtered-out figure returns before its sample folder is written.
    if (!b.retenue(nom))
        return;
    const QString reel = dossier_exercices_de(racine, n);
    const QByteArray natif = QFile::encodeName(reel);
    // ".../EXO" becomes ".../exo": vek is handed a name that differs from the disk only in case,
    // while the floor keeps the real folder.
    const QString dossier = autre_casse ? reel.chopped(3) + u"exo"_s : reel;
    b.mesure(
        nom, tours, [&] { return par_operation(fois, [&] { garde(liste_posix(natif)); }); },
        [&] {
            return par_operation(
                fois, [&] { garde(std::size_t(liste_exercices(dossier, u"*.VEK"_s).size())); });
        });
}

void resultats(banc::Banc& b, const QString& racine)
{
    const std::string prefixe = "results file of 90,000 lines: ";
    // The 90,000-line file is written only if at least one of the three figure kinds is retained.
    if (!b.retenue(prefixe + "load") && !b.retenue(prefixe + "sort") &&
        !b.retenue(prefixe + "erase"))
        return;
    const QString chemin = fichier_resultats(racine, 90000);
    const QByteArray natif = QFile::encodeName(chemin);
    // All three result figures share the floor: reading every byte of a file once.
    const banc::Tour plancher = [&] { return par_operation(1, [&] { garde(lit_posix(natif)); }); };

    // Each run builds its Resultats afresh, so construction and loading are both timed.
    b.mesure(prefixe + "load", 7, plancher, [&] {
        return par_operation(1, [&] {
            Resultats r(chemin);
            garde(std::size_t(r.charge()) + std::size_t(r.lignes().size()));
        });
    });

    // Loaded once, outside any timing; every sort figure starts from a copy of these lines.
    Resultats lus(chemin);
    lus.charge();
    for (int k = 0; k < nombre_colonnes; ++k) {
        // Column names count from 1 while k counts from 0.
        b.mesure(prefixe + "sort on column " + std::to_string(k + 1), 5, plancher, [&] {
            // Each run sorts the lines in the file's order.
            Resultats r = lus;
            return par_operation(1, [&] {
                // Only the sort is inside par_operation; the copy before it is not timed.
                r.trie(k);
                garde(std::size_t(r.lignes().size()));
            });
        });
    }

    // The erase figure works on a copy, leaving the file at chemin unchanged.
    const QString copie = racine + u"/EXO_0308.DAT"_s;
    QFile::copy(chemin, copie);
    const QByteArray natif_copie = QFile::encodeName(copie);
    Resultats a_effacer(copie);
    a_effacer.charge();
    b.mesure(
        prefixe + "erase one line", 5,
        [&] { return par_operation(1, [&] { garde(lit_posix(natif_copie)); }); },
        [&] {
            return par_operation(1, [&] {
                // The index is taken from the current line count at each run, the middle of what
                // is loaded then.
                garde(std::size_t(a_effacer.efface({int(a_effacer.lignes().size() / 2)})));
            });
        });
}

void plateau(banc::Banc& b, const QString& racine)
{
    // The board figures work on lines built in memory and need no files.
    Q_UNUSED(racine);
    const ExerciceLu ex = exercice_depuis_lignes(lignes_exercice(1, pages_max));
    GenerateurHasard hasard;
    const HorlogeFixe horloge;
    // 200 boards per run; the time is then divided by pages_max to give one page.
    constexpr int plateaux = 200;

    // The floor of a page: its twelve pairs split and dealt to the two columns in a drawn
    // order.
    std::minstd_rand tirage(3);
    b.mesure(
        "board: preparing a page of 12 pairs", 9,
        [&] {
            return par_operation(plateaux,
                                 [&] {
                                     std::array<QString, Plateau::rangs> gauches;
                                     std::array<QString, Plateau::rangs> droits;
                                     std::array<int, Plateau::rangs> ordre{};
                                     for (int p = 0; p < pages_max; ++p) {
                                         for (int r = 0; r < Plateau::rangs; ++r)
                                             ordre[std::size_t(r)] = r;
                                         // The same generator goes on across runs, so each run
                                         // deals another order.
                                         std::shuffle(ordre.begin(), ordre.end(), tirage);
                                         for (std::size_t r = 0; r < Plateau::rangs; ++r) {
                                             const QString& ligne = ex.pages[std::size_t(p)][r];
                                             const qsizetype barre = ligne.indexOf(u'|');
                                             // The row's text is split at the bar, and each half
                                             // lands in the slot drawn for the row.
                                             gauches[std::size_t(ordre[r])] = ligne.left(barre);
                                             droits[std::size_t(ordre[r])] = ligne.mid(barre + 1);
                                         }
                                     }
                                     garde(std::size_t(gauches[0].size() + droits[0].size()));
                                 }) /
                   pages_max;
        },
        [&] {
            return par_operation(plateaux,
                                 [&] {
                                     // Construction is inside the timed call, so one Plateau and
                                     // its pages_max pages are charged to each operation.
                                     Plateau p(ex);
                                     for (int page = 0; page < pages_max; ++page)
                                         p.prepare_page(hasard, horloge);
                                     garde(std::size_t(p.texte_gauche(0).size()));
                                 }) /
                   pages_max;
        });

    // A link is two clicks, on a left point then on its partner; only the clicks are timed.
    // Its floor: finding the pair "left|right" among the page's lines without building it.
    b.mesure(
        "board: a link (two clicks) on the core", 9,
        [&] {
            double total = 0;
            // Each board is built, prepared and paired before timing; only the search itself is
            // timed.
            for (int k = 0; k < plateaux; ++k) {
                Plateau p(ex);
                p.prepare_page(hasard, horloge);
                const auto droit = partenaires(p);
                total += par_operation(1, [&] {
                    std::size_t trouves = 0;
                    for (int g = 0; g < Plateau::rangs; ++g) {
                        const QString& a = p.texte_gauche(g);
                        const QString& z = p.texte_droit(droit[std::size_t(g)]);
                        for (const QString& l : p.lignes_page())
                            if (l.size() == a.size() + 1 + z.size() && l.startsWith(a) &&
                                l[a.size()] == u'|' && l.endsWith(z)) {
                                ++trouves;
                                break;
                            }
                    }
                    garde(trouves);
                });
            }
            // Divided by the links made: 200 boards × Plateau::rangs links each, giving seconds
            // per link.
            return total / (plateaux * Plateau::rangs);
        },
        [&] {
            double total = 0;
            for (int k = 0; k < plateaux; ++k) {
                Plateau p(ex);
                p.prepare_page(hasard, horloge);
                const auto droit = partenaires(p);
                // Only the clicks are timed: one left click and its partner's right click per row.
                total += par_operation(1, [&] {
                    for (int g = 0; g < Plateau::rangs; ++g) {
                        p.clic_gauche(g);
                        p.clic_droit(droit[std::size_t(g)]);
                    }
                    garde(std::size_t(p.liens()));
                });
            }
            return total / (plateaux * Plateau::rangs);
        });
}

void petits_fichiers(banc::Banc& b, const QString& racine)
{
    // Each small-file figure uses the same shape: 9 runs of 200 reads, with the floor reading the
    // same file's bytes.
    const auto lecture = [&](const std::string& nom, const QString& chemin, auto&& vek) {
        const QByteArray natif = QFile::encodeName(chemin);
        b.mesure(
            nom, 9, [&] { return par_operation(200, [&] { garde(lit_posix(natif)); }); },
            [&] { return par_operation(200, vek); });
    };
    const QString textes = table_textes(racine);
    lecture("reading a text table of 1,000 lines", textes, [&] {
        TableLibelles t;
        t.charge_libelles(textes);
        garde(std::size_t(t.entrees().size()));
    });
    const QString exercice = fichier_exercice(racine);
    lecture("reading an exercise file (10 pages)", exercice,
            [&] { garde(std::size_t(lire_exercice(exercice).nb_items)); });
    const QString eleves = fichier_eleves(racine);
    // A failed read counts as an empty list, so the sink still receives a value.
    lecture("reading a roster", eleves,
            [&] { garde(std::size_t(lit_eleves(eleves).value_or(QList<Eleve>()).size())); });
}

// A class as years of use leave it: 44 pupils, 200 exercises (half of them in the class
// list), 100,000 results lines over the pupils' files.
SourceVue classe_nombreuse(const QString& racine)
{
    // k % 2 == 0 lists 100 of the 200 exercises.
    constexpr int exercices = 200;
    constexpr int lignes = 100'000;
    const QString ecole = racine + u"/classe"_s;
    SourceVue s{ecole + u"/_groupes/"_s,
                ecole + u"/vek/_bilan/"_s,
                u"EXO"_s,
                ecole + u"/vek/EXO"_s,
                0,
                2026};
    QDir().mkpath(s.chemin_groupes);
    QDir().mkpath(s.chemin_bilan);
    QDir().mkpath(s.dossier_exercices);
    // Names only, for eleves_par_classe pupils, on the same record layout as fichier_eleves.
    QByteArray roster(taille_liste_eleves, ' ');
    for (int i = 0; i < eleves_par_classe; ++i) {
        const QByteArray nom = "Eleve " + QByteArray::number(i);
        roster.replace(i * taille_fiche, nom.size(), nom);
    }
    ecrit_fichier(s.chemin_groupes + u"GROUPE00.DAT"_s, roster);
    QStringList titres;
    // The first line holds "10"; each row is the title, padded or cut to 45 characters, followed
    // by the file name.
    QStringList liste{u"10"_s};
    for (int k = 0; k < exercices; ++k) {
        titres << u"Exercice n°%1 : les mots de la même famille"_s.arg(k);
        const QString fichier = u"EX%1.VEK"_s.arg(k, 5, 10, QChar(u'0'));
        ecrit_fichier(s.dossier_exercices + u'/' + fichier, en_octets({titres.last(), u"a|b"_s}));
        if (k % 2 == 0)
            liste << titres.last().leftJustified(45, u' ', true) + fichier;
    }
    ecrit_fichier(s.chemin_bilan + u"EXO_00.LST"_s, en_octets(liste));
    std::mt19937 tirage(7);
    std::vector<QStringList> par_eleve(eleves_par_classe);
    // Line i goes to pupil i % eleves_par_classe, so pupil files differ by one line at most.
    for (int i = 0; i < lignes; ++i) {
        const QDate jour = QDate(2015, 9, 1).addDays(int(tirage() % 3000));
        const int items = 5 + int(tirage() % 60);
        const Comptes c{items, items - int(tirage() % 3), int(tirage() % 3), int(tirage() % 8),
                        int(tirage() % 900)};
        par_eleve[size_t(i % eleves_par_classe)]
            << ligne_bilan(date_bilan(jour), titres[int(tirage() % exercices)], c);
    }
    // Named by a two-digit pupil number: pupil 5 writes "EXO_0005.DAT".
    for (int e = 0; e < eleves_par_classe; ++e)
        ecrit_fichier(s.chemin_bilan + u"EXO_00%1.DAT"_s.arg(e, 2, 10, QChar(u'0')),
                      en_octets(par_eleve[size_t(e)]));
    return s;
}

// The teacher opens the class overview: every file of the class read and decoded, the grid's
// cells and totals made. Its floor: the bytes of the same files.
void vue_classe(banc::Banc& b, const QString& racine)
{
    const std::string nom = "overview: 44 pupils, 200 exercises, 100,000 lines";
    if (!b.retenue(nom))
        return;
    const SourceVue s = classe_nombreuse(racine);
    // The floor reads the roster, the list, and each pupil's results file.
    QList<QByteArray> fichiers{QFile::encodeName(s.chemin_groupes + u"GROUPE00.DAT"_s),
                               QFile::encodeName(s.chemin_bilan + u"EXO_00.LST"_s)};
    for (int e = 0; e < eleves_par_classe; ++e)
        fichiers << QFile::encodeName(s.chemin_bilan +
                                      u"EXO_00%1.DAT"_s.arg(e, 2, 10, QChar(u'0')));
    b.mesure(
        nom, 5,
        [&] {
            return par_operation(1, [&] {
                std::size_t total = 0;
                for (const QByteArray& f : fichiers)
                    total += lit_posix(f);
                garde(total);
            });
        },
        [&] {
            return par_operation(1, [&] {
                const VueClasse v = VueClasse::lit(s);
                std::size_t faits = 0;
                // The totals are summed into the sink so that the grid's cells and totals are
                // built and used.
                for (int r = 0; r < v.eleves().size(); ++r)
                    faits += std::size_t(v.total_eleve(r).faits);
                for (int k = 0; k < v.exercices().size(); ++k)
                    faits += std::size_t(v.total_exercice(k).essais);
                garde(faits);
            });
        });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString dossier;
    int tours = 0;
    QString filtre;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option given without its value falls through to the dash test and prints the usage.
        if (args[i] == u"--dossier"_s && i + 1 < args.size())
            dossier = args[++i];
        else if (args[i] == u"--tours"_s && i + 1 < args.size())
            tours = args[++i].toInt();
        else if (args[i].startsWith(u'-')) {
            std::fprintf(stderr, "usage: vek_bench [--dossier FOLDER] [--tours N] [FILTER]\n");
            return 2;
        } else
            filtre = args[i];
    }

    // QTemporaryDir fills in the XXXXXX, under --dossier if it was given, otherwise under the
    // system's temporary folder.
    QTemporaryDir temporaire(dossier.isEmpty() ? QDir::tempPath() + u"/vek_bench-XXXXXX"_s
                                               : dossier + u"/vek_bench-XXXXXX"_s);
    if (!temporaire.isValid()) {
        std::fprintf(stderr, "cannot make a folder for the sample files\n");
        return 1;
    }
    const QString racine = temporaire.path();

    QElapsedTimer chrono;
    chrono.start();
    std::printf("vek benchmark: median of several runs after a warm-up; vek and its floor run in\n"
                "turns; ratio = vek / floor. Sample files in %s\n\n",
                qPrintable(QDir::toNativeSeparators(racine)));
    banc::Banc b(filtre.toStdString(), tours);
    b.entete();
    // Arguments are n, runs and calls per run: the smaller the folder, the more listings are timed
    // per run.
    listing(b, racine, 10, 15, 100);
    listing(b, racine, 1000, 15, 3);
    listing(b, racine, 10000, 9, 1);
    // Same 1,000-file folder as above, handed to vek under the other case.
    listing(b, racine, 1000, 15, 3, true);
    resultats(b, racine);
    vue_classe(b, racine);
    plateau(b, racine);
    petits_fichiers(b, racine);
    temporaire.remove();
    // Counts only the figures that were measured, since filtered figures add none.
    std::printf("\n%zu figures in %.1f s\n", b.figures().size(), chrono.elapsed() / 1000.0);
    return 0;
}
