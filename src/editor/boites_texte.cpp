#include "editor/boites_texte.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vek {

bool est_boite_texte(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

bool boite_une_ligne(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) != nullptr;
}

QString texte_selectionne(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLineEdit*>(w))
        return l->selectedText();
    // Paragraph separators of the text document are line breaks again, as this desktop
    // writes them; pasted back, CR LF and LF alike give one line break.
    QString texte;
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        texte = p->textCursor().selectedText();
    else if (auto* t = qobject_cast<const QTextEdit*>(w))
        texte = t->textCursor().selectedText();
    texte.replace(QChar::ParagraphSeparator, u'\n');
    return texte;
}

void remplace_selection(QWidget* w, const QString& texte)
{
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->insert(texte);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->insertPlainText(texte);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->insertPlainText(texte);
}

} // namespace vek
