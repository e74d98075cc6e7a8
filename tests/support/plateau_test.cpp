/*
 * Test helpers that drive an exercise board: they build control object names, find a shown left
 * and right item the page does not pair, and link pairs by mouse clicks. A pair counts as partners
 * when lignes_page holds the left text, '|', then the right text.
 */
#include "support/plateau_test.h"

#include "exercise/exercice.h"
#include "support/modal.h"

#include <QTest>

namespace vek::test {

QString indice(const char* nom, int i)
{
    return QLatin1StringView(nom) + u'(' + QString::number(i) + u')';
}

QPair<int, int> mauvaise_paire(const Plateau& p)
{
    for (int g = 0; g < Plateau::rangs; ++g)
        for (int d = 0; d < Plateau::rangs; ++d)
            if (p.pointg_visible(g) && p.pointd_visible(d) &&
                !p.lignes_page().contains(p.texte_gauche(g) + u'|' + p.texte_droit(d)))
                return {g, d};
    return {-1, -1};
}

void lie_la_page(Exercice* board)
{
    const Plateau& p = board->plateau();
    for (int g = 0; g < Plateau::rangs; ++g) {
        if (!p.pointg_visible(g))
            continue;
        for (int d = 0; d < Plateau::rangs; ++d) {
            if (p.pointd_visible(d) &&
                p.lignes_page().contains(p.texte_gauche(g) + u'|' + p.texte_droit(d))) {
                // Clicks the left point, then the right text; the break keeps each left item to
                // the first right item that matches it.
                QTest::mouseClick(controle(board, indice("pointg", g)), Qt::LeftButton);
                QTest::mouseClick(controle(board, indice("texte_droit", d)), Qt::LeftButton);
                break;
            }
        }
    }
}

} // namespace vek::test
