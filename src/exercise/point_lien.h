#pragma once

#include <QWidget>

namespace vek {

// The point beside an item, drawn as a dot in its console colour: blue in play, red while
// chosen, green once the page is complete.
class PointLien final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PointLien)
public:
    PointLien(const QString& nom, const QString& nom_accessible, QWidget* parent = nullptr);

    void set_couleur(int console);
    int couleur() const { return m_couleur; }

signals:
    void presse();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int m_couleur = 1;
};

} // namespace vek
