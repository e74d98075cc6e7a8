#include "results/vue_classe.h"

#include "foundation/aides.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "signin/classes.h"
#include "signin/exercices_classe.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// Titles are matched as the class list writes them: without double quotes (the board
// writes the file's first line as it is) and without the padding at their end.
QString cle_titre(const QString& titre)
{
    QString t = titre.contains(u'"') ? retire_caractere(titre, u'"') : titre;
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

// Whether try a came after try b: the later day, and on one day the later line. A line
// whose date cannot be read comes before every dated one.
bool plus_recent(const Essai& a, const Essai& b)
{
    if (a.date.isValid() != b.date.isValid())
        return a.date.isValid();
    if (a.date.isValid() && a.date != b.date)
        return a.date > b.date;
    return a.rang > b.rang;
}

} // namespace

Issue issue_de(const Comptes& c)
{
    if (!tout_relie(c))
        return Issue::Inacheve;
    return c.faux == 0 && c.aides == 0 ? Issue::SansFaute : Issue::AvecFautes;
}

SourceVue source_vue(const Globales& g, const TableLibelles& textes, int classe,
                     int annee_reference)
{
    return {g.chemin_groupes, g.chemin_bilan, textes.libelle(802), dossier_exercices(g, textes),
            classe,           annee_reference};
}

VueClasse VueClasse::lit(const SourceVue& s)
{
    Lu lu;
    lu.annee_reference = s.annee_reference;
    const QStringList listes = listes_eleves(s.chemin_groupes);
    const auto eleves = s.classe >= 0 && s.classe < listes.size()
                            ? lit_eleves(s.chemin_groupes + listes[s.classe])
                            : std::nullopt;
    if (!eleves) {
        VueClasse vide;
        vide.m_trouvee = false;
        return vide;
    }
    for (const Eleve& e : *eleves)
        lu.noms.append(e.nom);

    const auto liste = lit_liste_classe(fichier_liste_classe(s.chemin_bilan, s.texte802, s.classe),
                                        s.dossier_exercices);
    if (liste)
        for (const QString& ligne : liste->lignes)
            lu.titres_liste.append(ligne.left(largeur_titre));

    // One listing of the results folder finds every pupil's file, whatever its case.
    const QString debut = s.texte802 + u'_' + deux_chiffres(s.classe);
    QList<bool> vu(eleves_par_classe, false);
    for (const QString& nom : liste_fichiers(s.chemin_bilan, debut + u"??.DAT"_s)) {
        bool ok = false;
        const int place = nom.mid(debut.size(), 2).toInt(&ok);
        if (!ok || place < 0 || place >= eleves_par_classe || vu[place] ||
            !nom.at(debut.size()).isDigit())
            continue;
        vu[place] = true;
        lu.fichiers.append({place, nom, lit_lignes(s.chemin_bilan + nom)});
    }
    return depuis(lu);
}

VueClasse VueClasse::depuis(const Lu& lu)
{
    VueClasse v;
    QHash<int, const FichierLu*> par_place;
    for (const FichierLu& f : lu.fichiers)
        if (!par_place.contains(f.place))
            par_place.insert(f.place, &f);

    // The roster's pupils in the order of their cells, then results that no pupil of the
    // roster owns any more: the next pupil put in that cell would inherit them.
    const auto ajoute = [&](int place, const QString& nom) {
        EleveVue e;
        e.place = place;
        e.nom = nom;
        if (const FichierLu* f = par_place.value(place)) {
            e.fichier = f->nom;
            e.erreur = f->lecture.erreur;
            for (qsizetype i = 0; i < f->lecture.lignes.size(); ++i) {
                const QString& ligne = f->lecture.lignes[i];
                if (ligne.isEmpty())
                    continue; // the results screen shows it, but it is no try
                if (auto essai = lit_essai(ligne, lu.annee_reference)) {
                    essai->rang = int(i);
                    e.essais.append(std::move(*essai));
                } else {
                    ++e.illisibles;
                }
            }
        }
        v.m_eleves.append(std::move(e));
    };
    for (int place = 0; place < eleves_par_classe; ++place) {
        const QString nom = sans_espaces(lu.noms.value(place));
        if (!nom.isEmpty())
            ajoute(place, nom);
    }
    for (int place = 0; place < eleves_par_classe; ++place)
        if (sans_espaces(lu.noms.value(place)).isEmpty() && par_place.contains(place))
            ajoute(place, QString());

    // Columns: the class list's exercises in its order, then every other title found in
    // the results, in a reader's order. Each try's title is looked up once: `numero` gives
    // each title a number in the order met, `place` turns it into its column.
    QHash<QString, int> numero;
    QList<int> place;
    const auto numero_de = [&](const QString& cle) {
        const auto it = numero.constFind(cle);
        if (it != numero.cend())
            return it.value();
        numero.insert(cle, int(place.size()));
        place.append(-1);
        return int(place.size()) - 1;
    };
    for (const QString& t : lu.titres_liste) {
        const QString cle = cle_titre(t);
        if (cle.isEmpty() || place[numero_de(cle)] >= 0)
            continue;
        place[numero.value(cle)] = int(v.m_exercices.size());
        v.m_exercices.append({cle, true});
    }
    QList<QList<int>> numeros(v.m_eleves.size());
    for (qsizetype r = 0; r < v.m_eleves.size(); ++r) {
        numeros[r].reserve(v.m_eleves[r].essais.size());
        for (const Essai& essai : std::as_const(v.m_eleves[r].essais))
            numeros[r].append(numero_de(cle_titre(essai.titre)));
    }
    QList<QPair<QString, int>> autres;
    for (auto it = numero.cbegin(); it != numero.cend(); ++it)
        if (place[it.value()] < 0)
            autres.append({it.key(), it.value()});
    std::sort(autres.begin(), autres.end(), [](const auto& a, const auto& b) {
        const int c = compare_lecteur(a.first, b.first);
        return c != 0 ? c < 0 : a.first < b.first;
    });
    for (const auto& [titre, n] : std::as_const(autres)) {
        place[n] = int(v.m_exercices.size());
        v.m_exercices.append({titre, false});
    }

    const qsizetype largeur = v.m_exercices.size();
    v.m_cases.resize(v.m_eleves.size() * largeur);
    for (qsizetype r = 0; r < v.m_eleves.size(); ++r) {
        const EleveVue& e = v.m_eleves[r];
        for (qsizetype i = 0; i < e.essais.size(); ++i) {
            const Essai& essai = e.essais[i];
            CaseVue& c = v.m_cases[r * largeur + place[numeros[r][i]]];
            c.essais.append(int(i));
            if (c.dernier < 0 || plus_recent(essai, e.essais[c.dernier]))
                c.dernier = int(i);
        }
        for (qsizetype k = 0; k < largeur; ++k) {
            CaseVue& c = v.m_cases[r * largeur + k];
            if (c.dernier >= 0)
                c.issue = issue_de(e.essais[c.dernier].comptes);
        }
    }
    return v;
}

const Essai* VueClasse::dernier(int eleve, int exercice) const
{
    const CaseVue& c = case_vue(eleve, exercice);
    return c.dernier < 0 ? nullptr : &m_eleves[eleve].essais[c.dernier];
}

QList<Essai> VueClasse::essais(int eleve, int exercice) const
{
    QList<Essai> liste;
    for (int i : case_vue(eleve, exercice).essais)
        liste.append(m_eleves[eleve].essais[i]);
    return liste;
}

TotalEleve VueClasse::total_eleve(int eleve) const
{
    TotalEleve t;
    for (int k = 0; k < m_exercices.size(); ++k) {
        const CaseVue& c = case_vue(eleve, k);
        if (c.issue == Issue::Jamais)
            continue;
        ++t.essayes;
        if (c.issue != Issue::Inacheve)
            ++t.faits;
    }
    return t;
}

TotalExercice VueClasse::total_exercice(int exercice) const
{
    TotalExercice t;
    for (int r = 0; r < m_eleves.size(); ++r) {
        const CaseVue& c = case_vue(r, exercice);
        if (c.issue == Issue::Jamais)
            continue;
        ++t.essayes;
        if (c.issue != Issue::Inacheve)
            ++t.faits;
        for (int i : c.essais) {
            ++t.essais;
            t.faux += m_eleves[r].essais[i].comptes.faux;
        }
    }
    return t;
}

int VueClasse::lignes() const
{
    int n = 0;
    for (const EleveVue& e : m_eleves)
        n += int(e.essais.size());
    return n;
}

int VueClasse::illisibles() const
{
    int n = 0;
    for (const EleveVue& e : m_eleves)
        n += e.illisibles;
    return n;
}

QList<int> VueClasse::eleves_en_erreur() const
{
    QList<int> rangs;
    for (int r = 0; r < m_eleves.size(); ++r)
        if (m_eleves[r].erreur != ErreurFichier::Aucune)
            rangs.append(r);
    return rangs;
}

} // namespace vek
