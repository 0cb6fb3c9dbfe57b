// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts as a link: it reports a click (press and release of the left button over
// it), and Space or Enter while it has the focus, and leaves what they mean to its owner. Tab
// reaches it; assistive tools see a link whose Press does the same.

#include <QLabel>

namespace tavrix::ui {

class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    /// The link followed without the mouse.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    /// Space or Enter is down: a further press before its release is the key held. The X
    /// server, asked for it (see EnterPressGate), repeats a held key as presses alone, which
    /// Qt does not mark as repeated.
    bool keyDown_ = false;
};

} // namespace tavrix::ui
