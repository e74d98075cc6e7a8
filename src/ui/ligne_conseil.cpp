/*
 * Keeps a table from watched widgets to functions that give a tip number. The filter on each
 * widget evaluates the function on enter and on mouse move, then sets the tip label from the text
 * table or clears it. Background widgets are registered with -1, so passing over them clears the
 * line.
 */
#include "ui/ligne_conseil.h"

#include "foundation/table_libelles.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace vek::ui {

LigneConseil::LigneConseil(QLabel* ligne, const TableLibelles& textes, QObject* parent)
    : QObject(parent)
    , m_ligne(ligne)
    , m_textes(textes)
{
}

void LigneConseil::ajoute(QWidget* controle, int numero)
{
    // A fixed number is wrapped in a function, so both overloads share one table.
    ajoute(controle, [numero] { return numero; });
}

void LigneConseil::ajoute(QWidget* controle, std::function<int()> numero)
{
    // Registering a control again replaces its function, because the hash keeps one entry per
    // widget.
    m_conseils.insert(controle, std::move(numero));
    controle->setMouseTracking(true);
    controle->installEventFilter(this);
}

void LigneConseil::fond(QWidget* w)
{
    m_conseils.insert(w, [] { return -1; });
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool LigneConseil::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        // A move that a control ignores travels up to its parents: only the control
        // directly under the mouse sets the tip.
        auto* w = static_cast<QWidget*>(objet);
        // A child under the point means this move came up from that child. The child's tip must
        // stand, so the parent does nothing and the event goes on.
        if (w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            return false;
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        const auto it = m_conseils.constFind(objet);
        if (it != m_conseils.constEnd()) {
            // Evaluated on each move, so the tip follows the control's current state: below 0
            // clears the line, 0 leaves it, above 0 shows that numbered text.
            const int numero = (*it)();
            if (numero < 0)
                m_ligne->clear();
            else if (numero > 0)
                m_ligne->setText(m_textes.libelle(numero));
        }
    }
    // The base filter returns false, so the event always continues to the control itself.
    return QObject::eventFilter(objet, e);
}

} // namespace vek::ui
