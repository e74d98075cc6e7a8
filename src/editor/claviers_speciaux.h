#pragma once

#include <QObject>
#include <QString>

#include <array>

class QFrame;
class QWidget;

namespace vek::ui {
class EtiquetteBouton;
}

namespace vek {

// The three keyboards of special characters under the editor's rows: twelve label buttons
// btn_car(0..11), each in its frame cadre_car(i), hidden until their keyboard is shown.
// The buttons never take the focus, so a click inserts into the box being typed in.
class ClaviersSpeciaux final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClaviersSpeciaux)
public:
    enum Clavier { Allemand, Espagnol, Francais };
    static constexpr int nb_boutons = 12;

    // Lays the buttons on the editor's panel, hidden.
    explicit ClaviersSpeciaux(QWidget* support);

    // Shows or hides the buttons of one keyboard and their frames; the others stay as
    // they are.
    void montre(Clavier clavier, bool visible);
    static Clavier clavier_de(int bouton);

    ui::EtiquetteBouton* bouton(int i) const { return m_boutons[std::size_t(i)]; }
    QFrame* cadre(int i) const { return m_cadres[std::size_t(i)]; }

signals:
    // A button was clicked: its caption, to put in place of the selection.
    void caractere_choisi(const QString& caractere);

private:
    std::array<ui::EtiquetteBouton*, nb_boutons> m_boutons{};
    std::array<QFrame*, nb_boutons> m_cadres{};
};

} // namespace vek
