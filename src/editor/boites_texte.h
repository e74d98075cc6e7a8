#pragma once

#include <QString>

class QWidget;

// What the Edit menu and the special characters need from the box that has the focus,
// whatever kind of text box it is.
namespace vek {

// A box one can type in: a line box or a box of several lines.
bool est_boite_texte(const QWidget* w);
// A box of one line (title, instruction, items), where a line break has no place.
bool boite_une_ligne(const QWidget* w);
QString texte_selectionne(const QWidget* w);
// The selection is replaced by the text, or the text goes in at the caret. A line box with
// a validator refuses the whole text when the result would not be valid.
void remplace_selection(QWidget* w, const QString& texte);

} // namespace vek
