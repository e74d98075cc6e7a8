/*
 * Runs the results export without a screen: it starts the deployment into its own Globales and
 * text tables, checks the arguments, reads the class's view and writes it as CSV. The arguments
 * are checked before the startup failure, so bad arguments always give the usage code. Each
 * outcome pairs a SortieCommande with a message.
 */
#include "results/commande_export.h"

#include "foundation/demarrage.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "results/tableau_vue.h"
#include "results/textes_vue.h"
#include "signin/classes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vek {

IssueCommande exporte_resultats(const QStringList& arguments, const QString& dossier_programme,
                                const QDate& aujourdhui)
{
    Globales g;
    TableLibelles textes;
    const EchecDemarrage echec = demarre(g, textes, dossier_programme);
    // Said in the deployment's words when its tables are there, in both languages otherwise.
    const auto texte = [&](int numero, const char16_t* secours) {
        const QString t = textes.libelle(numero);
        return t.isEmpty() ? QString::fromUtf16(secours) : t;
    };

    // One or two digits: "7" and "07" both name class 7, while "123" or "7a" give the usage
    // message.
    static const QRegularExpression numero(u"^\\d{1,2}$"_s);
    if (arguments.size() != 2 || !numero.match(arguments[0]).hasMatch() || arguments[1].isEmpty())
        return {SortieCommande::Usage, texte(textes_vue::usage_commande,
                                             u"vek --export-resultats NN FICHIER.csv (NN: 00-99)")};
    if (echec != EchecDemarrage::Aucun)
        return {SortieCommande::ClasseAbsente,
                texte(585, u"vek ne peut pas démarrer. / vek cannot start.")};

    const int classe = arguments[0].toInt();
    // The current year goes in so that two-digit years in the lines get their century.
    const VueClasse vue = VueClasse::lit(source_vue(g, textes, classe, aujourdhui.year()));
    if (!vue.classe_trouvee())
        return {SortieCommande::ClasseAbsente,
                textes.libelle(textes_vue::classe_absente) + u' ' + deux_chiffres(classe)};

    const QString nom_classe = lit_parametres_classe(g.chemin_groupes, classe, textes).nom;
    // The path is made absolute so that an error message names the full location.
    const QString chemin = QFileInfo(arguments[1]).absoluteFilePath();
    const ErreurFichier erreur =
        ecrit_tableau_csv(tableau_lignes(vue, textes, nom_classe), format_csv(g.langue), chemin);
    if (erreur != ErreurFichier::Aucune)
        return {SortieCommande::NonEcrit, textes.libelle(textes_vue::fichier_non_ecrit) +
                                              u"\r\n"_s + QDir::toNativeSeparators(chemin)};
    // On success the message holds avertissements_vue's warnings about the view, and may be empty.
    return {SortieCommande::Reussie, avertissements_vue(vue, textes)};
}

} // namespace vek
