#pragma once
// What the main window needs from the rest of the program. Main fills it in; tests put
// recording fakes in its place.

#include "app/Declare.hpp"
#include "app/Dialogs.hpp"
#include "app/DocumentOpener.hpp"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace tavrix::ui {

class Clipboard;

struct FormServices {
    app::Declare& declare;
    app::Dialogs& dialogs;
    app::DocumentOpener& opener;
    Clipboard& clipboard;
    /// Named in the internal-error box.
    QString contactAddress;
    /// "О программе": shows the About window modally; returns when it is closed.
    std::function<void(QWidget* mainWindow)> showAbout;
    /// Asked on every close request of the window. Returns 1 when the user declined,
    /// which keeps the window open; 0 lets it close.
    std::function<std::int16_t(QWidget* mainWindow)> SaveSettings;
};

} // namespace tavrix::ui
