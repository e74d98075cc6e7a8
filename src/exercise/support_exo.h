#pragma once

#include <QFrame>
#include <QLineF>
#include <QList>

namespace vek {

// The board panel, on which the links of the page are drawn. The links are kept and
// painted again, so they survive a window laid over the board.
class SupportExo final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SupportExo)
public:
    explicit SupportExo(QWidget* parent = nullptr);

    // Segments in twips of the panel.
    void set_segments(const QList<QLineF>& segments);
    const QList<QLineF>& segments() const { return m_segments; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<QLineF> m_segments;
};

} // namespace vek
