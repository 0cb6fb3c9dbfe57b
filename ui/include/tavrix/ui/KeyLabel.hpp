// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One key of the on-screen keypad: a bordered label that reports the press and the release
// of any mouse button with its index. It takes no keyboard focus, so pressing it leaves the
// caret and the focus where they were. Assistive tools see it as a button with the key's
// spoken name, and their Press action reports activated().

#include <QColor>
#include <QLabel>

namespace tavrix::ui {

class KeyLabel final : public QLabel {
    Q_OBJECT

public:
    /// `name` is what a screen reader says for the key.
    KeyLabel(int index, const QString& caption, const QString& name, QWidget* parent);

    int index() const { return index_; }

    /// The key's background and the colour of its sign, which must be readable on it.
    void setFace(const QColor& background, const QColor& text);
    QColor face() const;
    QColor textColour() const;

    /// The key used without the mouse, by an assistive tool's Press.
    void activate();

signals:
    void pressed(int index);
    void released(int index);
    void activated(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
};

} // namespace tavrix::ui
