#pragma once

#include "foundation/fichiers.h"
#include "results/essai.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The whole class at a glance: one row per pupil, one column per exercise, each cell the
// pupil's tries at that exercise, read from the pupils' results files. It only reads.
namespace vek {

struct Globales;
class TableLibelles;

// How the last try went, for the colour and the symbol of a cell.
enum class Issue {
    SansFaute,  // every item linked, no wrong link, no help
    AvecFautes, // every item linked, with wrong links or help
    Inacheve,   // left before the end
    Jamais,     // never tried
};
inline constexpr int nombre_issues = 4;

Issue issue_de(const Comptes& c);

struct EleveVue {
    int place = 0;   // the pupil's record in the roster, 0 to 43
    QString nom;     // empty when the record is free: results left by a pupil since deleted
    QString fichier; // the results file, without folder; empty when the pupil has none
    ErreurFichier erreur = ErreurFichier::Aucune; // reading that file
    int illisibles = 0;  // lines that are not whole results lines (cut, wrong length)
    QList<Essai> essais; // every readable line, in file order
    bool inscrit() const { return !nom.isEmpty(); }
};

struct ExerciceVue {
    QString titre;
    bool dans_liste = false; // chosen for the class in its exercise list
};

struct CaseVue {
    QList<int> essais; // indexes into EleveVue::essais, in file order
    int dernier = -1;  // the last try: the latest day, and the later line on the same day
    Issue issue = Issue::Jamais;
    int nombre() const { return int(essais.size()); }
};

struct TotalEleve {
    int essayes = 0; // exercises tried
    int faits = 0;   // exercises whose last try linked every item
};

struct TotalExercice {
    int essayes = 0; // pupils who tried it
    int faits = 0;   // pupils whose last try linked every item
    int essais = 0;  // tries of every pupil
    int faux = 0;    // wrong links over those tries
    // Wrong links per try: high where the class found the exercise hard. Nothing when
    // nobody tried it.
    std::optional<double> faux_par_essai() const
    {
        return essais > 0 ? std::optional<double>(double(faux) / essais) : std::nullopt;
    }
};

// Where a class's files are: the folders and the settings that name its files.
struct SourceVue {
    QString chemin_groupes;
    QString chemin_bilan;
    QString texte802;          // starts every results file name and the class list's name
    QString dossier_exercices; // the class list keeps only rows whose exercise still exists
    int classe = 0;
    int annee_reference = 2000; // the year of today, for the century of "yy" dates
};

SourceVue source_vue(const Globales& g, const TableLibelles& textes, int classe,
                     int annee_reference);

class VueClasse final {
public:
    // Reads the roster (the classe-th roster of the class folder, as the sign-in screen
    // counts them), the class exercise list and every results file of the class. A pupil
    // whose file cannot be read keeps a row, with the error.
    static VueClasse lit(const SourceVue& source);
    // The same from what is already read: the roster's 44 names ("" for a free record),
    // the titles of the class list in its order, and each results file found.
    struct FichierLu {
        int place = 0;
        QString nom; // without folder
        Lecture lecture;
    };
    struct Lu {
        QStringList noms;
        QStringList titres_liste;
        QList<FichierLu> fichiers;
        int annee_reference = 2000;
    };
    static VueClasse depuis(const Lu& lu);

    // False when the class has no roster at that position.
    bool classe_trouvee() const { return m_trouvee; }

    const QList<EleveVue>& eleves() const { return m_eleves; }
    const QList<ExerciceVue>& exercices() const { return m_exercices; }
    const CaseVue& case_vue(int eleve, int exercice) const
    {
        return m_cases[qsizetype(eleve) * m_exercices.size() + exercice];
    }
    // The last try of a cell; nothing when the pupil never tried it.
    const Essai* dernier(int eleve, int exercice) const;
    // The cell's lines, in file order.
    QList<Essai> essais(int eleve, int exercice) const;

    TotalEleve total_eleve(int eleve) const;
    TotalExercice total_exercice(int exercice) const;

    // Readable lines over the whole class, and lines that could not be read.
    int lignes() const;
    int illisibles() const;
    // Pupils whose file could not be read at all (too large, unreadable).
    QList<int> eleves_en_erreur() const;

private:
    bool m_trouvee = true;
    QList<EleveVue> m_eleves;
    QList<ExerciceVue> m_exercices;
    QList<CaseVue> m_cases; // row by row
};

} // namespace vek
