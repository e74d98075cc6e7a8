#pragma once

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace vek::ui {

class EtiquetteBouton;

// A rectangle shape that frames a label used as a command.
QFrame* forme(QWidget* parent, const QString& nom, double gauche, double haut, double largeur,
              double hauteur);

// A label at its place in twips.
QLabel* etiquette(QWidget* parent, const QString& nom, double gauche, double haut, double largeur,
                  double hauteur);

// The "x" that closes a full-screen window, inside its frame.
EtiquetteBouton* bouton_fermer(QWidget* parent, const QString& nom, double gauche, double haut,
                               double largeur, double hauteur);

// True when at least one item of a multi-select list is selected.
bool un_selectionne(const QListWidget* liste);

// A tip that shows text from a file or the keyboard as it is: tips take markup otherwise.
QString bulle(const QString& texte);

// Refuses at the keyboard what the class files cannot store: characters outside
// Windows-1252 and control characters.
void limite_a_1252(QLineEdit* saisie);

} // namespace vek::ui
