#pragma once
// One key of the on-screen keypad: a bordered label that reports the press and the release
// of any mouse button with its index. It takes no keyboard focus, so pressing it leaves the
// caret and the focus where they were.

#include <QColor>
#include <QLabel>

namespace tavrix::ui {

class KeyLabel final : public QLabel {
    Q_OBJECT

public:
    KeyLabel(int index, const QString& caption, QWidget* parent);

    int index() const { return index_; }

    /// The key's background colour.
    void setFace(const QColor& colour);
    QColor face() const;

signals:
    void pressed(int index);
    void released(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
};

} // namespace tavrix::ui
