/*
 * Factory helpers that create a named control, parent it and place it in twips, so the parent owns
 * what they return. A validator keeps line edits to characters that Windows-1252 can hold, and a
 * helper escapes tip texts.
 */
#include "ui/controles.h"

#include "foundation/cp1252.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace vek::ui {
namespace {

class Validateur1252 final : public QValidator {
public:
    using QValidator::QValidator;
    // Checks the whole text on every change, pasted text included. A single refused character
    // makes the whole change Invalid, so the field keeps its previous text. Codes below 32, such
    // as tab and newline, are refused as well.
    State validate(QString& texte, int&) const override
    {
        for (QChar c : texte)
            if (!cp1252::representable(c) || c.unicode() < 32)
                return Invalid;
        return Acceptable;
    }
};

} // namespace

QFrame* forme(QWidget* parent, const QString& nom, double gauche, double haut, double largeur,
              double hauteur)
{
    auto* f = new QFrame(parent);
    f->setObjectName(nom);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    encre(f, couleur_console(0));
    // The frame lets every click pass through to the control beneath it.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(f, gauche, haut, largeur, hauteur);
    return f;
}

QLabel* etiquette(QWidget* parent, const QString& nom, double gauche, double haut, double largeur,
                  double hauteur)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    // Names, titles and texts come from files and keyboards: never taken as markup.
    l->setTextFormat(Qt::PlainText);
    place(l, gauche, haut, largeur, hauteur);
    return l;
}

EtiquetteBouton* bouton_fermer(QWidget* parent, const QString& nom, double gauche, double haut,
                               double largeur, double hauteur)
{
    auto* b = new EtiquetteBouton(nom, parent);
    b->setText(u"x"_s);
    b->setAlignment(Qt::AlignCenter);
    b->setFont(police(u"Arial"_s, 12));
    place(b, gauche, haut, largeur, hauteur);
    return b;
}

bool un_selectionne(const QListWidget* liste)
{
    // Walks every item. An empty list gives false.
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected())
            return true;
    return false;
}

void limite_a_1252(QLineEdit* saisie)
{
    // The validator is a child of the line edit and is deleted with it.
    saisie->setValidator(new Validateur1252(saisie));
}

} // namespace vek::ui

namespace vek::ui {

QString bulle(const QString& texte)
{
    // Escaping turns "<" and "&" into entities, so "<b>" shows as typed. white-space:pre keeps
    // runs of spaces and line breaks.
    return u"<p style='white-space:pre'>"_s + texte.toHtmlEscaped() + u"</p>"_s;
}

} // namespace vek::ui
