#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vek {

struct Contexte;

// The help window of the exercises. Loaded the first time a board needs it, it then stays
// loaded, hidden between showings, for the rest of the run.
class Aide final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Aide)
public:
    static Aide& fenetre(const Contexte& ctx);

    // Pages of help fit in far less; a damaged file's endless line would freeze the screen
    // while the box wraps it.
    static constexpr qsizetype longueur_max = 16 * 1024;

    explicit Aide(const Contexte& ctx, QWidget* parent = nullptr);

    // The help text, lines separated by CR LF, in the instruction's size and weight; cut
    // at longueur_max characters.
    void remplit(const QString& texte, double points, bool gras);
    // Shows the window modally over the board until OK hides it.
    void montre(QWidget* plateau);

    QPlainTextEdit* saisie_texte() const { return m_texte; }

private:
    QPlainTextEdit* m_texte;
    QPushButton* m_ok;
};

} // namespace vek
