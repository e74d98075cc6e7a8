#pragma once

#include <QFrame>
#include <QLineF>
#include <QList>

#include <optional>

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
    // The line that follows the pointer while a point is dragged, in twips.
    void set_elastique(const std::optional<QLineF>& ligne);
    const std::optional<QLineF>& elastique() const { return m_elastique; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<QLineF> m_segments;
    std::optional<QLineF> m_elastique;
};

} // namespace vek
