#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vek {

struct Contexte;

// The print-log dialog shown when the program ends and the log exists: print it, print and
// delete it, leave it, or delete it. OK is the only way out.
class BilanJr final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilanJr)
public:
    explicit BilanJr(Contexte& ctx, QWidget* parent = nullptr);

    int choix_journal() const { return m_choix; }

public slots:
    // Neither Esc nor the window manager closes the dialog.
    void reject() override;

private:
    void valide();
    // By vek's print dialog or the desktop's RTF program, as the teacher chooses.
    void imprime(bool puis_efface);
    void imprime_par_vek(bool puis_efface);
    void imprime_par_programme(bool puis_efface);
    void efface();
    void signale(int numero, const QString& chemin);

    Contexte& m_ctx;
    int m_choix = 2;
    QLabel* m_explic;
    std::array<QRadioButton*, 4> m_options{};
    QPushButton* m_ok;
};

} // namespace vek
