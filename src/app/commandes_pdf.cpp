/*
 * Makes the three command-line PDFs: a worksheet, the results journal and a class overview.
 * `execute_commande_pdf` starts the deployment with `demarre`, then picks the command from the
 * second argument. Each command checks its own arguments and returns 2 when it cannot understand
 * them, then reads its source and builds a printed document. It hands that document to `ecrit`,
 * which writes the PDF and turns a failed write into status 1. Every message goes to the error
 * output through `dit`; only the seed printed after a worksheet goes to the standard output.
 */
#include "app/commandes_pdf.h"

#include "exercise/fiche.h"
#include "foundation/demarrage.h"
#include "foundation/fichiers.h"
#include "foundation/generateur_hasard.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "impression/rendu.h"
#include "results/journal.h"
#include "results/tableau_vue.h"
#include "results/textes_vue.h"
#include "signin/classes.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstring>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// Indexes into the text table for the messages of these commands; they are read through `libelle`
// in the deployment's language.
constexpr int texte_usage_fiche = 780;
constexpr int texte_usage_journal = 781;
constexpr int texte_pdf = 782;
constexpr int texte_sans_journal = 783;
constexpr int texte_graine = 784;
constexpr int texte_melange = 743;
constexpr int texte_illisible = 770;
constexpr int texte_journal_illisible = 754;

// One message, followed by a line end, on the error output; the commands use it for every failure
// and usage text.
void dit(const QString& texte)
{
    QTextStream(stderr) << texte << Qt::endl;
}

QString chemin_affiche(const QString& chemin)
{
    return QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath());
}

// Writes to the absolute path; on any write error the message names the native absolute path and
// the status is 1, otherwise 0.
int ecrit(const DocumentImprime& document, const QString& sortie, const TableLibelles& textes)
{
    if (ecrit_pdf(document, QFileInfo(sortie).absoluteFilePath()) != ErreurFichier::Aucune) {
        dit(textes.libelle(texte_pdf) + u'\n' + chemin_affiche(sortie));
        return 1;
    }
    return 0;
}

// The arguments are the program, `--pdf-journal` and the output file, so exactly three. A missing
// journal and an unreadable one both give status 1, with the resolved path shown.
int pdf_journal(const QStringList& arguments, const Globales& g, const TableLibelles& textes)
{
    if (arguments.size() != 3) {
        dit(textes.libelle(texte_usage_journal));
        return 2;
    }
    const QString journal = chemin_journal(g);
    if (!fichier_existe(journal)) {
        dit(textes.libelle(texte_sans_journal) + u'\n' + chemin_affiche(resoudre(journal)));
        return 1;
    }
    // The read is capped at `taille_max_journal`; an empty result means the read failed.
    const auto octets = lit_octets(journal, taille_max_journal);
    if (!octets) {
        dit(textes.libelle(texte_journal_illisible) + u'\n' + chemin_affiche(resoudre(journal)));
        return 1;
    }
    return ecrit(document_journal(*octets, textes.libelle(800) + u" \u2014 "_s + textes.libelle(40),
                                  textes.libelle(964)),
                 arguments[2], textes);
}

int fiche(const QStringList& arguments, const TableLibelles& textes)
{
    QStringList fichiers;
    OptionsFiche options;
    std::optional<quint32> graine;
    // Parsing starts after the program and the command, and options may come anywhere among the
    // file names. For example, "vek --fiche a.vek b.pdf --graine 12" gives the files {a.vek,
    // b.pdf} and the seed 12.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--corrige"_s) {
            options.corrige = true;
        } else if (a == u"--aide"_s) {
            options.aide = true;
        } else if (a == u"--graine"_s) {
            bool ok = false;
            // With no value after `--graine`, `ok` stays false, so a missing value, a non-number
            // and a value above `melange_max` all give the seed message and status 2.
            const uint n = i + 1 < arguments.size() ? arguments[i + 1].toUInt(&ok) : 0;
            if (!ok || n > melange_max) {
                dit(textes.libelle(texte_graine));
                return 2;
            }
            graine = n;
            ++i;
        } else if (a.startsWith(u"--"_s)) {
            dit(textes.libelle(texte_usage_fiche));
            return 2;
        } else {
            fichiers.append(a);
        }
    }
    if (fichiers.size() != 2) {
        dit(textes.libelle(texte_usage_fiche));
        return 2;
    }
    const ExerciceLu exercice = lire_exercice(QFileInfo(fichiers[0]).absoluteFilePath());
    if (exercice.erreur != ErreurFichier::Aucune) {
        dit(textes.libelle(texte_illisible) + u'\n' + chemin_affiche(fichiers[0]));
        return 1;
    }
    // With no seed given, one is drawn from a random generator and the system clock.
    if (!graine) {
        GenerateurHasard hasard;
        HorlogeSysteme horloge;
        graine = tire_melange(hasard, horloge);
    }
    const int statut = ecrit(document_fiches({prepare_fiche(exercice, *graine)}, textes, options),
                             fichiers[1], textes);
    // The number to give again for the key of these sheets.
    if (statut == 0)
        QTextStream(stdout) << textes.libelle(texte_melange) << u' ' << *graine << Qt::endl;
    return statut;
}

// The class overview of class NN, as its screen prints it.
int pdf_vue(const QStringList& arguments, const Globales& g, const TableLibelles& textes)
{
    // A class number has one or two digits, and the arguments are exactly four: program, command,
    // NN and output. For example, "7" and "07" both give class 7, while "123" is refused.
    static const QRegularExpression numero(u"^\\d{1,2}$"_s);
    if (arguments.size() != 4 || !numero.match(arguments[2]).hasMatch()) {
        dit(textes.libelle(textes_vue::usage_commande));
        return 2;
    }
    const int classe = arguments[2].toInt();
    const VueClasse vue =
        VueClasse::lit(source_vue(g, textes, classe, QDate::currentDate().year()));
    if (!vue.classe_trouvee()) {
        dit(textes.libelle(textes_vue::classe_absente) + u' ' + deux_chiffres(classe));
        return 1;
    }
    // Files or lines that could not be read are left out of the grid: said, not fatal.
    if (const QString avis = avertissements_vue(vue, textes); !avis.isEmpty())
        dit(QString(avis).replace(u"\r\n"_s, u"\n"_s));
    // The class's name from the groups file, passed to the grid.
    const QString nom = lit_parametres_classe(g.chemin_groupes, classe, textes).nom;
    return ecrit(document_vue(tableau_vue(vue, textes, nom, format_csv(g.langue).decimale,
                                          Cellules::Abregees),
                              textes),
                 arguments[3], textes);
}

} // namespace

// Compares the raw `argv` before any Qt application exists, so `main` can still choose the
// offscreen platform.
bool commande_pdf(int argc, char** argv)
{
    return argc >= 2 &&
           (std::strcmp(argv[1], "--pdf-journal") == 0 || std::strcmp(argv[1], "--fiche") == 0 ||
            std::strcmp(argv[1], "--pdf-vue") == 0);
}

int execute_commande_pdf(const QStringList& arguments, const QString& dossier_programme)
{
    Globales g;
    TableLibelles textes;
    const EchecDemarrage echec = demarre(g, textes, dossier_programme);
    if (arguments.value(1) == u"--fiche"_s) {
        // A worksheet needs the texts alone, not the class or results folder.
        if (echec == EchecDemarrage::TextesReglages) {
            dit(textes.libelle(585));
            return 1;
        }
        return fiche(arguments, textes);
    }
    // For the journal and the overview, any start failure stops the command with text 585 and
    // status 1.
    if (echec != EchecDemarrage::Aucun) {
        dit(textes.libelle(585));
        return 1;
    }
    if (arguments.value(1) == u"--pdf-vue"_s)
        return pdf_vue(arguments, g, textes);
    // Any second argument other than the two above runs the journal command.
    return pdf_journal(arguments, g, textes);
}

} // namespace vek
