#pragma once

#include <QWidget>

class QLabel;

namespace vek::ui {

class EtiquetteBouton;

// The title banner of the full-screen windows: the program's title in white with the
// same title in black over it, 60 twips lower and to the right, which gives a white edge.
class TitreOmbre final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitreOmbre)
public:
    // With a logo the texts move right to leave it room; a missing logo leaves the room empty.
    TitreOmbre(const QString& texte, bool avec_logo, QWidget* parent);

    void set_texte(const QString& texte);
    void set_logo(const QPixmap& image);
    EtiquetteBouton* logo() const { return m_logo; }

private:
    QLabel* m_blanc;
    QLabel* m_noir;
    EtiquetteBouton* m_logo = nullptr;
};

} // namespace vek::ui
