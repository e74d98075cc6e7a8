#pragma once

#include <QPair>
#include <QString>

namespace vek {
class Exercice;
class Plateau;
} // namespace vek

namespace vek::test {

// The object name of an element of a control array, such as "pointg(3)".
QString indice(const char* nom, int i);

// A left and a right item of the page that are not partners; {-1, -1} when there is none.
QPair<int, int> mauvaise_paire(const Plateau& p);

// Links every shown left item of the page to its partner, as a pupil who knows the answers.
void lie_la_page(Exercice* board);

} // namespace vek::test
