// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window needs from the rest of the program. The program fills it in; tests put
// recording fakes in its place.

#include <QString>
#include <functional>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::platform {
class Clipboard;
class Dialogs;
class DocumentOpener;
} // namespace tavrix::platform

namespace tavrix::ui {

class MainWindow;

struct WindowServices {
    platform::Dialogs& dialogs;
    platform::DocumentOpener& opener;
    platform::Clipboard& clipboard;
    /// Named in the internal-error box.
    QString contactAddress;
    /// Asked on every close request of the window: true lets it close, false keeps it open.
    std::function<bool(MainWindow& window)> confirmClose;
    /// The calculation behind Enter and "=": the engine's, unless a test scripts a run (no
    /// typed expression reaches the internal-error box, for one).
    std::function<void(std::string_view expression, engine::LineSink& sink)> calculate =
        [](std::string_view expression, engine::LineSink& sink) {
            engine::Calculate(expression, sink);
        };
};

} // namespace tavrix::ui
