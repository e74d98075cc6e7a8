#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QLabel;
class QWidget;

namespace vek {
class TableLibelles;
}

namespace vek::ui {

// The tip line of a screen: moving the mouse over a control shows that control's numbered
// tip; moving over the background empties it.
class LigneConseil final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LigneConseil)
public:
    LigneConseil(QLabel* ligne, const TableLibelles& textes, QObject* parent = nullptr);

    void ajoute(QWidget* controle, int numero);
    // The number depends on the control's state; 0 leaves the tip as it was.
    void ajoute(QWidget* controle, std::function<int()> numero);
    // Moving over these empties the tip line.
    void fond(QWidget* w);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QLabel* m_ligne;
    const TableLibelles& m_textes;
    QHash<QObject*, std::function<int()>> m_conseils;
};

} // namespace vek::ui
