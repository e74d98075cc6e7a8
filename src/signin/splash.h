#pragma once

#include <QDialog>

namespace vek {

struct Contexte;

// The welcome window shown over the sign-in screen at start-up.
class Splash final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Splash)
public:
    explicit Splash(const Contexte& ctx, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    const Contexte& m_ctx;
};

// The text of the About box shown when the logo is clicked, in the language of the texts
// (Globales::langue).
QString texte_a_propos(const QString& langue);

} // namespace vek
