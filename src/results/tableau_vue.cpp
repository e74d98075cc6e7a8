/*
 * Turns a VueClasse into text: pupil names, issue symbols, and each cell's short form or full
 * summary in words. On these it builds two tables: a grid with one column per exercise, or one row
 * per try. The grid and its column layout feed document_vue for printing. Either table feeds
 * ecrit_tableau_csv for a CSV file. avertissements_vue lists the pupils' files that could not be
 * read or held damaged lines. Every label comes from the TableLibelles through the textes_vue
 * numbers.
 */
#include "results/tableau_vue.h"

#include "foundation/table_libelles.h"
#include "results/textes_vue.h"

using namespace Qt::StringLiterals;

namespace vek {

QString nom_vue(const EleveVue& e, const TableLibelles& textes)
{
    // A free cell has no name: it shows the label and its place counted from 1, so place 0 shows
    // as 1.
    return e.inscrit()
               ? e.nom
               : textes.libelle(textes_vue::case_libre) + u' ' + QString::number(e.place + 1);
}

QString texte_issue(Issue issue, const TableLibelles& textes)
{
    // The issue labels stand in Issue order, one after another, from issue_sans_faute.
    return textes.libelle(textes_vue::issue_sans_faute + int(issue));
}

QString symbole_issue(Issue issue)
{
    switch (issue) {
    case Issue::SansFaute: return u"\u2714"_s;  // heavy check mark
    case Issue::AvecFautes: return u"\u26A0"_s; // warning sign
    case Issue::Inacheve: return u"\u25D0"_s;   // half-filled circle
    case Issue::Jamais: return u"\u25CB"_s;     // empty circle
    }
    // Reached only by a value outside the four Issue cases.
    return {};
}

QString case_abregee(const VueClasse& vue, int eleve, int exercice, const TableLibelles& textes,
                     const QString& entre)
{
    const CaseVue& c = vue.case_vue(eleve, exercice);
    const Essai* d = vue.dernier(eleve, exercice);
    // With no try there are no numbers, so only the empty circle shows.
    if (!d)
        return symbole_issue(Issue::Jamais);
    const Comptes& n = d->comptes;
    // The first line holds the symbol, then links out of items, such as "✔ 5/6", plus "  ×3" after
    // three tries.
    QString premiere =
        symbole_issue(c.issue) + u' ' + QString::number(n.liens) + u'/' + QString::number(n.items);
    if (c.nombre() > 1)
        premiere += u"  \u00D7"_s + QString::number(c.nombre());
    // The second line fills the case_chiffres text with wrong answers, help and seconds of the
    // last try; entre joins the two lines ("\n" in the grid, two spaces in tables).
    return premiere + entre +
           textes.libelle(textes_vue::case_chiffres)
               .arg(QString::number(n.faux), QString::number(n.aides), QString::number(n.secondes));
}

QString titre_vue(const ExerciceVue& e)
{
    // An untitled exercise shows an em dash so its heading is never blank.
    return e.titre.isEmpty() ? u"\u2014"_s : e.titre;
}

QString resume_essai(const QString& issue, int essais, const Comptes& n,
                     const TableLibelles& textes)
{
    return textes.libelle(textes_vue::resume_case)
        .arg(issue, QString::number(essais), QString::number(n.liens), QString::number(n.items),
             QString::number(n.faux), QString::number(n.aides), QString::number(n.secondes));
}

QString resume_case(const VueClasse& vue, int eleve, int exercice, const TableLibelles& textes)
{
    const CaseVue& c = vue.case_vue(eleve, exercice);
    const Essai* d = vue.dernier(eleve, exercice);
    if (!d)
        return texte_issue(Issue::Jamais, textes);
    const Comptes& n = d->comptes;
    // The count of tries is the cell's; every other number comes from the last try.
    return resume_essai(texte_issue(c.issue, textes), c.nombre(), n, textes);
}

TableauVue tableau_vue(const VueClasse& vue, const TableLibelles& textes, const QString& nom_classe,
                       QChar decimale, Cellules cellules)
{
    TableauVue t;
    t.titre = textes.libelle(textes_vue::titre) + u" : "_s + nom_classe;
    t.entetes.append(textes.libelle(textes_vue::eleve));
    for (const ExerciceVue& e : vue.exercices())
        t.entetes.append(titre_vue(e));
    t.entetes << textes.libelle(textes_vue::exercices_faits)
              << textes.libelle(textes_vue::exercices_essayes);

    const int colonnes = int(vue.exercices().size());
    // Each pupil row holds the name, one cell per exercise (in words or abbreviated), then faits
    // and essayes.
    for (int r = 0; r < vue.eleves().size(); ++r) {
        QStringList rang{nom_vue(vue.eleves()[r], textes)};
        for (int k = 0; k < colonnes; ++k)
            rang.append(cellules == Cellules::EnMots ? resume_case(vue, r, k, textes)
                                                     : case_abregee(vue, r, k, textes, u"  "_s));
        const TotalEleve total = vue.total_eleve(r);
        rang << QString::number(total.faits) << QString::number(total.essayes);
        t.rangs.append(rang);
    }

    // Two total rows follow the pupils: the mean wrong answers per try (empty when there is no
    // mean) and faits per exercise.
    QStringList faux{textes.libelle(textes_vue::faux_par_essai)};
    QStringList faits{textes.libelle(textes_vue::eleves_faits)};
    for (int k = 0; k < colonnes; ++k) {
        const TotalExercice total = vue.total_exercice(k);
        const auto moyenne = total.faux_par_essai();
        faux.append(moyenne ? nombre_csv(*moyenne, 1, decimale) : QString());
        faits.append(QString::number(total.faits));
    }
    // Two empty cells pad the total rows to the width of the headings, under the pupils' total
    // columns.
    faux << QString() << QString();
    faits << QString() << QString();
    t.rangs << faux << faits;
    return t;
}

TableauVue tableau_lignes(const VueClasse& vue, const TableLibelles& textes,
                          const QString& nom_classe)
{
    TableauVue t;
    t.titre = textes.libelle(textes_vue::titre) + u" : "_s + nom_classe;
    t.entetes = {textes.libelle(textes_vue::eleve),
                 textes.libelle(textes_vue::colonne_case),
                 textes.libelle(textes_vue::date),
                 textes.libelle(textes_vue::colonne_exercice),
                 textes.libelle(textes_vue::colonne_elements),
                 textes.libelle(textes_vue::colonne_liens),
                 textes.libelle(textes_vue::colonne_aides),
                 textes.libelle(textes_vue::colonne_faux),
                 textes.libelle(textes_vue::colonne_secondes)};
    for (const EleveVue& e : vue.eleves()) {
        const QString nom = nom_vue(e, textes);
        for (const Essai& essai : e.essais) {
            const Comptes& n = essai.comptes;
            // One row per try: the place counted from 1, and the date in ISO form or empty when it
            // is invalid.
            t.rangs.append({nom, QString::number(e.place + 1),
                            essai.date.isValid() ? essai.date.toString(Qt::ISODate) : QString(),
                            essai.titre, QString::number(n.items), QString::number(n.liens),
                            QString::number(n.aides), QString::number(n.faux),
                            QString::number(n.secondes)});
        }
    }
    return t;
}

DocumentImprime document_vue(const TableauVue& tableau, const TableLibelles& textes, int par_table)
{
    DocumentImprime d;
    d.titre = tableau.titre;
    d.page = textes.libelle(textes_vue::mot_page);
    d.paysage = true; // a grid is wider than tall
    d.blocs.append(bloc_paragraphe(tableau.titre, {{}, Famille::SansEmpattement, 14, true}));
    const StyleTexte petit{{}, Famille::SansEmpattement, 9};
    QList<Morceau> legende;
    for (int i = 0; i < nombre_issues; ++i)
        legende.append(
            {symbole_issue(Issue(i)) + u' ' + texte_issue(Issue(i), textes) + u"     "_s, petit});
    d.blocs.append(bloc_paragraphe(legende, Alignement::Gauche, 120));
    d.blocs.append(bloc_paragraphe(textes.libelle(textes_vue::abreviations), petit));

    // Columns: the pupil, the exercises, then the pupils' two totals.
    const qsizetype exercices = std::max<qsizetype>(0, tableau.entetes.size() - 3);
    par_table = std::max(1, par_table);
    // The grid is cut into tables of par_table exercises; debut == 0 still makes one table when
    // there are no exercises. With 7 exercises and par_table 3, the tables take exercises 0–2, 3–5
    // and 6.
    for (qsizetype debut = 0; debut == 0 || debut < exercices; debut += par_table) {
        const qsizetype fin = std::min(exercices, debut + par_table);
        // The pupil column heads every table.
        QList<qsizetype> prises{0};
        for (qsizetype k = debut; k < fin; ++k)
            prises.append(1 + k);
        // Only the last table gets the pupils' two total columns, here 8 and 9 in the 7-exercise
        // case.
        if (fin == exercices)
            prises << exercices + 1 << exercices + 2;
        Tableau t;
        t.style = petit;
        for (qsizetype k : prises) {
            t.entetes.append(tableau.entetes.value(k));
            t.alignements.append(k == 0 ? Alignement::Gauche : Alignement::Centre);
        }
        for (const QStringList& rang : tableau.rangs) {
            QStringList cellules;
            for (qsizetype k : prises)
                cellules.append(rang.value(k));
            t.rangees.append(cellules);
        }
        d.blocs.append(bloc_paragraphe(QString(), petit)); // a line between the tables
        d.blocs.append(bloc_tableau(t));
    }
    return d;
}

QString avertissements_vue(const VueClasse& vue, const TableLibelles& textes)
{
    QStringList illisibles;
    QStringList abimes;
    for (const EleveVue& e : vue.eleves()) {
        // An unreadable file is listed with its pupil; a readable one with damaged lines is listed
        // with their count.
        if (e.erreur != ErreurFichier::Aucune)
            illisibles.append(e.fichier + u" ("_s + nom_vue(e, textes) + u')');
        else if (e.illisibles > 0)
            abimes.append(e.fichier + u" ("_s + nom_vue(e, textes) + u") : "_s +
                          QString::number(e.illisibles));
    }
    QStringList parties;
    if (!illisibles.isEmpty())
        parties.append(textes.libelle(textes_vue::fichiers_illisibles) + u"\r\n"_s +
                       illisibles.join(u"\r\n"_s));
    if (!abimes.isEmpty())
        parties.append(textes.libelle(textes_vue::lignes_abimees) + u"\r\n"_s +
                       abimes.join(u"\r\n"_s));
    // Sections are joined with a blank line in CRLF; the result is empty when there is nothing to
    // report.
    return parties.join(u"\r\n\r\n"_s);
}

QList<QStringList> rangs_csv(const TableauVue& t)
{
    // The headings become the first CSV row, above every table row.
    QList<QStringList> rangs{t.entetes};
    rangs.append(t.rangs);
    return rangs;
}

ErreurFichier ecrit_tableau_csv(const TableauVue& t, const FormatCsv& format, const QString& chemin)
{
    return ecrit_csv(chemin, document_csv(rangs_csv(t), format.separateur));
}

} // namespace vek
