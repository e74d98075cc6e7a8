#pragma once

#include <QList>

// Which text commands of the Edit menu are offered, worked out each time the menu opens.
namespace vek {

struct EtatsEdition {
    bool couper_copier = true; // cut and copy
    bool coller = true;        // paste
    bool operator==(const EtatsEdition&) const = default;
};

// selections: the selected length in each box that counts (the 24 entry boxes, the
// instruction and the title; the help box does not). Cut and Copy need one of them to hold
// a selection, wherever the focus is; Paste needs the focus in a text box and text on the
// clipboard.
EtatsEdition etats_edition(const QList<qsizetype>& selections, bool focus_dans_un_texte,
                           bool presse_papiers_texte);

} // namespace vek
