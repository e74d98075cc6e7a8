#pragma once

#include <QString>

namespace vek {
class Exercice;
}

namespace vek::test {

// The object name of an element of a control array, such as "pointg(3)".
QString indice(const char* nom, int i);

// Links every shown left item of the page to its partner, as a pupil who knows the answers.
void lie_la_page(Exercice* board);

} // namespace vek::test
