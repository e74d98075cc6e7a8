/*
 * Turns an exercise into paper sheets that match the board. prepare_fiche runs a Plateau page by
 * page with a generator seeded from the shuffle number and a clock that never moves. It records
 * each page's visible items and its pairs as index pairs. document_fiches then lays each page out
 * as a group of printable blocks, as a sheet or as a key depending on the options. tire_melange
 * draws the number that a new print uses.
 */
#include "exercise/fiche.h"

#include "exercise/plateau.h"
#include "foundation/aides.h"
#include "foundation/generateur_hasard.h"
#include "foundation/table_libelles.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// Texts of the worksheets.
constexpr int texte_nom = 740;
constexpr int texte_date = 741;
constexpr int texte_corrige = 742;
constexpr int texte_melange = 743;
constexpr int texte_aide = 744;
constexpr int texte_reponses = 745;
constexpr int texte_fiche = 746;
constexpr int texte_page = 964;

// The board seeds its generator from the clock before each column; a sheet's generator is
// seeded from its number alone, so the clock stands still.
class HorlogeArretee final : public Horloge {
public:
    // Both answers are constant, an invalid date and zero seconds, so whatever the board takes
    // from the clock is the same on every run.
    QDate aujourdhui() const override { return {}; }
    double secondes_minuit() const override { return 0; }
};

// Titles, names and notes are always sans serif; only the items take the exercise's font family.
StyleTexte style(double points, bool gras = false, bool italique = false)
{
    return {{}, Famille::SansEmpattement, points, gras, italique};
}

// A blank to write on.
QString blanc(int n)
{
    return QString(n, u'_');
}

} // namespace

Fiche prepare_fiche(const ExerciceLu& exercice, quint32 melange)
{
    Fiche fiche;
    fiche.titre = exercice.titre;
    fiche.consigne = exercice.consigne;
    fiche.aide = exercice.aide;
    fiche.police = exercice.police;
    fiche.gras = exercice.gras;
    fiche.melange = melange;

    // The generator's state depends only on melange, which is what lets a key reprinted later
    // repeat the sheet's shuffle.
    GenerateurHasard hasard(melange);
    const HorlogeArretee horloge;
    Plateau plateau(exercice);
    do {
        PageFiche page;
        page.numero = plateau.page_courante();
        plateau.prepare_page(hasard, horloge);
        // Only rows whose dot is visible are listed, top to bottom, so the indices match the
        // printed columns.
        for (int r = 0; r < Plateau::rangs; ++r) {
            if (plateau.pointg_visible(r))
                page.gauches.append(plateau.texte_gauche(r));
            if (plateau.pointd_visible(r))
                page.droits.append(plateau.texte_droit(r));
        }
        // Each line with a '|' names a pair as left text, then right text, split at the first bar.
        // For example, "chat|cat" with gauches [chien, chat] and droits [cat, dog] gives (1, 0). A
        // text that is not found gives -1, and a repeated pair is kept once.
        for (const QString& ligne : plateau.lignes_page()) {
            const qsizetype barre = ligne.indexOf(u'|');
            if (barre < 0)
                continue;
            const QPair<int, int> paire(int(page.gauches.indexOf(ligne.left(barre))),
                                        int(page.droits.indexOf(ligne.mid(barre + 1))));
            if (!page.paires.contains(paire))
                page.paires.append(paire);
        }
        fiche.pages.append(page);
    } while (plateau.encore_pages());
    return fiche;
}

quint32 tire_melange(Hasard& hasard, const Horloge& horloge)
{
    hasard.amorce(horloge.secondes_minuit());
    // Scales the draw to 1000 to 9999: a draw of 0.5 gives 1000 + 4500 = 5500, and the clamp keeps
    // a draw of 1.0 or more at 9999.
    return 1000 + std::clamp(quint32(hasard.tire() * 9000), quint32(0), quint32(8999));
}

DocumentImprime document_fiches(const QList<Fiche>& fiches, const TableLibelles& textes,
                                OptionsFiche options)
{
    DocumentImprime d;
    d.page = textes.libelle(texte_page);
    QStringList titres;
    QStringList melanges;
    // Counts sheets across all exercises, from 1; each sheet's blocks get this number in ensemble
    // below.
    int feuille = 0;
    for (const Fiche& fiche : fiches) {
        titres.append(fiche.titre.trimmed());
        const QString melange =
            textes.libelle(texte_melange) + u' ' + QString::number(fiche.melange);
        // Each distinct number is listed once, so two exercises shuffled with 4321 give a single
        // footer entry.
        if (!melanges.contains(melange))
            melanges.append(melange);
        // The font the board gives the items: text 377, 378 or 379.
        const int police = std::clamp(fiche.police, 0, 2);
        StyleTexte items{textes.libelle(377 + police), Famille::SansEmpattement, 12, fiche.gras};
        if (police == 1)
            items.famille = Famille::Empattement;
        else if (police == 2)
            items.famille = Famille::Fixe;

        for (const PageFiche& page : fiche.pages) {
            // Adds a page break between sheets, never before the first.
            if (!d.blocs.isEmpty())
                d.blocs.append(saut_de_page());
            ++feuille;
            const qsizetype debut = d.blocs.size();

            Bloc titre = bloc_paragraphe(fiche.titre.trimmed(), style(18, true));
            // The counter appears only for exercises with more than one page, as text 964, the
            // page number, " / " and the page count.
            if (fiche.pages.size() > 1)
                titre.paragraphe.a_droite.append({textes.libelle(texte_page) + u' ' +
                                                      QString::number(page.numero) + u" / "_s +
                                                      QString::number(fiche.pages.size()),
                                                  style(12)});
            // The key label follows the counter, with three spaces between them only when a
            // counter is present.
            if (options.corrige)
                titre.paragraphe.a_droite.append(
                    {(titre.paragraphe.a_droite.isEmpty() ? QString() : u"   "_s) +
                         textes.libelle(texte_corrige),
                     style(12, true)});
            d.blocs.append(titre);

            Bloc nom = bloc_paragraphe(textes.libelle(texte_nom) + u' ' + blanc(30), style(12),
                                       Alignement::Gauche, 300);
            nom.paragraphe.a_droite = {{textes.libelle(texte_date) + u' ' + blanc(14), style(12)}};
            d.blocs.append(nom);

            if (!est_blanc(fiche.consigne))
                d.blocs.append(bloc_paragraphe(fiche.consigne.trimmed(), style(13, false, true),
                                               Alignement::Gauche, 300));
            // An empty paragraph spaces the instruction from the items.
            d.blocs.append(bloc_paragraphe(QString(), style(14)));

            Appariement a;
            a.gauches = page.gauches;
            a.droits = page.droits;
            a.liens = page.paires;
            a.traits = options.corrige;
            a.style = items;
            d.blocs.append(bloc_appariement(a));

            // The pairs in words, for the teacher who marks; the sheet keeps their room.
            QList<Morceau> paires{{textes.libelle(texte_reponses) + u' ', style(10, true)}};
            QStringList liste;
            // QList::value returns an empty string for -1, so a side that was not found prints
            // blank.
            for (const auto& [g, dr] : page.paires)
                liste.append(page.gauches.value(g) + u" \u2192 "_s + page.droits.value(dr));
            paires.append({liste.join(u"   \u2022   "_s), style(10)});
            Bloc bloc_paires = bloc_paragraphe(paires, Alignement::Gauche, 240);
            // The pair list is added to sheets too, but hidden, so a sheet and its key keep the
            // same layout; a page without pairs gets none.
            bloc_paires.visible = options.corrige;
            if (!page.paires.isEmpty())
                d.blocs.append(bloc_paires);

            if (options.aide && fiche.aide && !est_blanc(*fiche.aide))
                d.blocs.append(
                    bloc_paragraphe({{textes.libelle(texte_aide) + u' ', style(10, true)},
                                     {*fiche.aide, style(10, false, true)}},
                                    Alignement::Gauche, 240));

            for (qsizetype k = debut; k < d.blocs.size(); ++k)
                d.blocs[k].ensemble = feuille;
        }
    }
    // Footer and document title name the key or the sheets, then list the shuffle numbers and
    // titles, joined with commas.
    d.pied = (options.corrige ? textes.libelle(texte_corrige) + u" \u2014 "_s : QString()) +
             melanges.join(u", "_s);
    d.titre = (options.corrige ? textes.libelle(texte_corrige) : textes.libelle(texte_fiche)) +
              u" \u2014 "_s + titres.join(u", "_s);
    return d;
}

} // namespace vek
