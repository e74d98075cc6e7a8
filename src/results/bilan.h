#pragma once

#include <QDialog>

namespace vek {

struct Contexte;

// The results screen of the signed-in pupil (nom_eleve, fichier_bilan).
class Bilan final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Bilan)
public:
    explicit Bilan(Contexte& ctx, QWidget* parent = nullptr);

private:
    Contexte& m_ctx;
};

} // namespace vek
