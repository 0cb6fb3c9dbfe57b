// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hourglass over one window while a request to the desktop runs; the window's own pointer
// comes back when the guard goes, whichever way the request ended.

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace tavrix::ui {

class WaitCursor {
public:
    explicit WaitCursor(QWidget* widget) : widget_(widget) {
        if (widget_ == nullptr) {
            return;
        }
        hadOwnCursor_ = widget_->testAttribute(Qt::WA_SetCursor);
        previous_ = widget_->cursor();
        widget_->setCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (widget_ == nullptr) {
            return;
        }
        if (hadOwnCursor_) {
            widget_->setCursor(previous_);
        } else {
            widget_->unsetCursor();
        }
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QPointer<QWidget> widget_;
    QCursor previous_;
    bool hadOwnCursor_ = false;
};

} // namespace tavrix::ui
