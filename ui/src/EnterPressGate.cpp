// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnterPressGate.hpp"

#include <QKeyEvent>
#include <QWidget>
#include <tavrix/platform/KeyRepeat.hpp>

namespace tavrix::ui {

namespace {

// Matches releases of Enter with presses seen by the same widget, in an event filter that runs
// before the widget's own handlers. The filter remembers a press in pressed_, spends it on the
// release, and forgets it when the focus leaves.
bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

EnterPressGate::EnterPressGate(QWidget& widget) : QObject(&widget) {
    // Without it, a held Enter on a busy X display reads as many presses, whatever the gate
    // does with the repeat flag.
    platform::AskForDetectableKeyRepeat();
    widget.installEventFilter(this);
}

bool EnterPressGate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (const auto& key = static_cast<const QKeyEvent&>(*event);
            IsEnter(key) && !key.isAutoRepeat()) {
            // A repeat does not count: an Enter held down since another window would otherwise
            // pass for a press made here.
            pressed_ = true;
        }
        break;
    case QEvent::KeyRelease:
        if (const auto& key = static_cast<const QKeyEvent&>(*event); IsEnter(key)) {
            if (key.isAutoRepeat() || !pressed_) {
                event->accept();
                // Returning true ends the event here, so the widget does not see it.
                return true;
            }
            pressed_ = false;
        }
        break;
    case QEvent::FocusOut:
        // The release will now go elsewhere; a flag left set would let a later, unrelated release
        // through.
        pressed_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavrix::ui
