#pragma once

#include "exercise/document_exercice.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

// The editor's page store. Row r of page p is lignes_pages(r, p); rows 1..12 of pages 1..10
// are the exercise, page 11 is the spill page of the page commands, page 12 the page
// clipboard. Row 0 and pages 0 and 13 hold nothing. An entry is "" (an empty row) or the
// left item, "|" and the right item. A bar typed inside a left item is held as barre_gauche,
// so the row shows again as it was typed; the file could not keep it (the first bar splits a
// pair), so Save refuses such a row and the store hands out only file entries.
namespace vek {

class PagesEditeur {
public:
    static constexpr int rangs = 12;               // rows 1..12 of a page
    static constexpr int pages = 10;               // pages 1..10 of the exercise
    static constexpr int page_debord = 11;         // spill page of the page commands
    static constexpr int page_presse_papiers = 12; // kept through New, Open and Import
    // Never typed, pasted nor read: the validators and the file's code page refuse it.
    static constexpr QChar barre_gauche = QChar(0xE000);
    // Row 0..12 of one page; row 0 holds nothing.
    using Page = std::array<QString, rangs + 1>;
    // The texts of the 12 left or right boxes, top to bottom.
    using Colonne = std::array<QString, rangs>;

    QString& ligne(int rang, int page)
    {
        return m_lignes.at(std::size_t(page)).at(std::size_t(rang));
    }
    const QString& ligne(int rang, int page) const
    {
        return m_lignes.at(std::size_t(page)).at(std::size_t(rang));
    }
    // A whole page, for the page commands that move pages about.
    Page& page(int p) { return m_lignes.at(std::size_t(p)); }
    const Page& page(int p) const { return m_lignes.at(std::size_t(p)); }

    // Stores the 12 rows of boxes as page p (1..10), row by row by entree_rangee.
    void range(int p, const Colonne& gauches, const Colonne& droites);
    // Empties rows 1..12 of pages 1..11; the page clipboard keeps its page.
    void vide();
    // After vide(), the exercise's pages as a file gave them, unchanged (an entry read from a
    // file is neither trimmed nor tested for a bar).
    void charge(const PagesExercice& lues);
    // Pages 1..10 as the writer takes them (a bar of a left item is a bar again).
    PagesExercice exercice() const;
    // Pages 1..10 as held, a bar of a left item told apart from the pair's bar.
    PagesExercice brutes() const;
    // A copy of the store with page p taken from its boxes as a page change would, except
    // that a row still showing what the store holds keeps its entry as it is. incomplete
    // tells of a row typed on one side only, which storing would drop.
    PagesEditeur avec_page_affichee(int p, const Colonne& gauches, const Colonne& droites,
                                    bool& incomplete) const;

    // Row 1 of page 1 holds an entry once trimmed.
    bool premiere_rangee_remplie() const;
    // Some row of pages 1..10 holds a pair: there is something to save.
    bool contient_paire() const;
    // The first row of pages 1..10 whose left item holds a bar: (page, row), from 1.
    std::optional<std::pair<int, int>> barre_a_gauche() const;

    // The storing rule of one row: both sides must hold more than blanks; the entry is the left
    // text, "|" and the trimmed right text, trimmed as a whole. Else "".
    static QString entree_rangee(const QString& gauche, const QString& droite);
    // How a row shows an entry: the text before its first bar on the left, the rest on the
    // right; an entry without a bar shows as an empty row.
    static std::pair<QString, QString> cote_a_cote(const QString& entree);
    // An entry as the file holds it.
    static QString entree_fichier(QString entree);

private:
    std::array<Page, page_presse_papiers + 2> m_lignes{};
};

} // namespace vek
