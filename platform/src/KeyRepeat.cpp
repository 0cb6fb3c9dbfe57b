// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <tavrix/platform/KeyRepeat.hpp>

namespace tavrix::platform {

void AskForDetectableKeyRepeat() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) {
        return;
    }
    // Qt has set up the keyboard extension on this connection for itself; a server without it
    // answers that the request is not supported, and the program goes on with Qt's guess.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
}

} // namespace tavrix::platform
