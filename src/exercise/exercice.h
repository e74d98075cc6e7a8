#pragma once

#include <QDialog>

namespace vek {

struct Contexte;

// The exercise board, opened modal with the exercise file's full path in reponse.
class Exercice final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Exercice)
public:
    explicit Exercice(Contexte& ctx, QWidget* parent = nullptr);

private:
    Contexte& m_ctx;
};

} // namespace vek
