#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A printed document as vek itself lays it out: paragraphs, tables and matching pages, in
// order, cut into pages by impression/mise_en_page and painted on a printer or a PDF. The
// model holds no font metrics, so every content builder (print log, printed lists,
// worksheets, the class overview) stays in the logic library. Font sizes are in points,
// lengths in twips (1/1440 inch), as everywhere in the program.
namespace vek {

enum class Famille { SansEmpattement, Empattement, Fixe };

struct StyleTexte {
    QString police; // a font name ("Arial"); empty: the family's usual one
    Famille famille = Famille::SansEmpattement;
    double points = 11;
    bool gras = false;
    bool italique = false;

    bool operator==(const StyleTexte&) const = default;
};

// Text of one style.
struct Morceau {
    QString texte;
    StyleTexte style;

    bool operator==(const Morceau&) const = default;
};

enum class Alignement { Gauche, Centre, Droite };

struct Paragraphe {
    QList<Morceau> morceaux; // none: an empty line as high as style_vide
    StyleTexte style_vide;
    // Set on the first line at the right margin (a date beside a name line, "Answer key"
    // beside a title).
    QList<Morceau> a_droite;
    double retrait = 0; // left indent, twips
    Alignement alignement = Alignement::Gauche;
    double avant = 0; // room above, twips

    bool operator==(const Paragraphe&) const = default;
};

// Rows under column headings; the headings come again at the top of every page and a row is
// never cut between two pages.
struct Tableau {
    QStringList entetes; // none: no heading row
    QList<QStringList> rangees;
    QList<Alignement> alignements; // by column; left when missing
    StyleTexte style{{}, Famille::SansEmpattement, 10};

    bool operator==(const Tableau&) const = default;
};

// One page of a matching exercise on paper: the left items, each beside its dot, and the
// right items beside theirs, in the order given. It takes the room its sheet leaves it,
// the items as large as fits. With traits, a line joins the dots of each pair of liens
// (index of a left item, index of a right item): the answer key.
struct Appariement {
    QStringList gauches;
    QStringList droits;
    QList<QPair<int, int>> liens;
    bool traits = false;
    StyleTexte style; // font and weight of the items; the size is chosen to fit
    double points_max = 22;
    double points_min = 9;

    bool operator==(const Appariement&) const = default;
};

struct Bloc {
    enum class Genre { Paragraphe, Tableau, Appariement, SautDePage };
    Genre genre = Genre::Paragraphe;
    Paragraphe paragraphe;
    Tableau tableau;
    Appariement appariement;
    // Consecutive blocks of one non-zero number stay on one page when a page can hold them.
    int ensemble = 0;
    // Takes its room and draws nothing: a worksheet keeps the place its answer key fills,
    // so the two match line for line.
    bool visible = true;

    bool operator==(const Bloc&) const = default;
};

struct DocumentImprime {
    QString titre; // the print job's name
    QList<Bloc> blocs;
    QString pied; // at the foot of every page, on the left
    QString page; // the word before "n / N" at the foot of every page; empty: no numbers
    bool paysage = false;

    bool operator==(const DocumentImprime&) const = default;
};

Bloc bloc_paragraphe(const QString& texte, const StyleTexte& style = {},
                     Alignement alignement = Alignement::Gauche, double avant = 0);
Bloc bloc_paragraphe(const QList<Morceau>& morceaux, Alignement alignement = Alignement::Gauche,
                     double avant = 0);
Bloc bloc_tableau(const Tableau& tableau);
Bloc bloc_appariement(const Appariement& appariement);
Bloc saut_de_page();

// A document of one table under a title: what a grid of results needs to be printed.
// mot_page is the word before the page numbers (text 964).
DocumentImprime document_tableau(const QString& titre, const QStringList& entetes,
                                 const QList<QStringList>& rangees, const QString& mot_page);

// Every text of the document in order, one paragraph, table row or item a line, for
// checking what a document says.
QString texte_imprime(const DocumentImprime& document);

} // namespace vek
