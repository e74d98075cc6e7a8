#pragma once

#include "editor/pages_editeur.h"

#include <QList>
#include <QString>

// Pasting word lists copied from a spreadsheet: lines of two columns separated by a tab
// (as spreadsheets copy them), a bar or a semicolon.
namespace vek {

struct PaireCollee {
    QString gauche;
    QString droite;
    bool operator==(const PaireCollee&) const = default;
};

struct TexteColle {
    enum Genre {
        Texte,  // plain text, pasted into the focused box
        Paires, // one pair a line, pasted into the rows
        Refuse, // a character the exercise file cannot hold: nothing is pasted
    };
    Genre genre = Texte;
    QString texte;             // Texte: what goes into the box
    QList<PaireCollee> paires; // Paires: in clipboard order
    int incompletes = 0;       // Paires: lines without a word on each side, not pasted
    QString refuse;            // Refuse: the first character the file cannot hold
};

// How a clipboard text is pasted. dans_une_ligne: the focused box is one of the 24 entry
// boxes, where lines of two columns become pairs: several lines, or cells split by tabs; a
// single line without a tab is text for the box even with a bar or a semicolon. une_seule_ligne:
// the box holds one line, so line breaks and tabs of a plain text become spaces.
TexteColle analyse_collage(const QString& presse_papiers, bool dans_une_ligne,
                           bool une_seule_ligne);

struct PlacementPaires {
    // The pairs for the rows of the page shown, from the focused row on: (row 0..11, pair).
    QList<std::pair<int, PaireCollee>> visibles;
    int pages_remplies = 0; // pages after the one shown that received pairs
    int laissees = 0;       // pairs left out because page 10 was full
};

// Places the pairs from row rang (0..11) of the page shown: the rest of that page is for the
// window's boxes, the following pages (never past page 10) are stored at once, row after
// row, over what they held, by the storing rule of a row.
PlacementPaires place_paires(const QList<PaireCollee>& paires, int page, int rang,
                             PagesEditeur& lignes);

} // namespace vek
