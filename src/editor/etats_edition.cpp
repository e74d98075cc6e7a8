/*
 * Turns the selected lengths and the two focus and clipboard flags into menu states; an empty
 * list, or only zero lengths, turns Cut and Copy off.
 */
#include "editor/etats_edition.h"

#include <algorithm>

namespace vek {

EtatsEdition etats_edition(const QList<qsizetype>& selections, bool focus_dans_un_texte,
                           bool presse_papiers_texte)
{
    EtatsEdition etats;
    etats.couper_copier =
        std::any_of(selections.begin(), selections.end(), [](qsizetype n) { return n > 0; });
    etats.coller = focus_dans_un_texte && presse_papiers_texte;
    return etats;
}

} // namespace vek
