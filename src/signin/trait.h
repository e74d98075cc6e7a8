#pragma once

#include <QWidget>

namespace vek {

// A line shape between two points of its parent, in twips; it takes no mouse input.
class Trait final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Trait)
public:
    Trait(const QString& nom, double x1, double y1, double x2, double y2, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint m_debut;
    QPoint m_fin;
};

} // namespace vek
