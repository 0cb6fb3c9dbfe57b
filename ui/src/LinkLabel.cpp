// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.hpp"

#include "AccessibleControls.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tavrix::ui {

namespace {

bool FollowsLink(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    InstallAccessibleControls();
    setCursor(Qt::PointingHandCursor);
    // The text is shown as it is: an address must never be read as markup.
    setTextFormat(Qt::PlainText);
    // Reached with Tab; a click follows the link without taking the focus from the button.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::activate() {
    emit clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing elsewhere after pressing here is how a user changes their mind.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (!FollowsLink(*event)) {
        // Enter anywhere else is the dialog's: it presses the default button.
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key opens the document once.
    const bool held = event->isAutoRepeat() || keyDown_;
    keyDown_ = true;
    if (!held) {
        emit clicked();
    }
}

void LinkLabel::keyReleaseEvent(QKeyEvent* event) {
    if (FollowsLink(*event) && !event->isAutoRepeat()) {
        keyDown_ = false;
    }
    QLabel::keyReleaseEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    keyDown_ = false;
    QLabel::focusOutEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}

} // namespace tavrix::ui
