#pragma once

#include <QDialog>

namespace vek {

struct Contexte;

// The print-log dialog shown when the program ends and the log exists.
class BilanJr final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilanJr)
public:
    explicit BilanJr(Contexte& ctx, QWidget* parent = nullptr);

private:
    Contexte& m_ctx;
};

} // namespace vek
