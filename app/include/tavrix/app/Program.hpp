// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program, wired together: the real services (message boxes, the desktop's
// document handler, the clipboard) and the main window that uses them.
//
// RunProgram (Run.hpp) builds a Program inside a QApplication, runs StartProgram and enters the
// event loop; the program ends when the main window has closed after its closing question.

#include <memory>
#include <tavrix/app/Settings.hpp>
#include <tavrix/platform/DesktopDocumentOpener.hpp>
#include <tavrix/platform/QtClipboard.hpp>
#include <tavrix/platform/QtDialogs.hpp>
#include <tavrix/ui/WindowServices.hpp>

class QApplication;

namespace tavrix::ui {
class MainWindow;
}

namespace tavrix::app {

/// What the main window gets from the rest of the program: the closing question with the
/// settings file at `place` behind it, over the given services.
ui::WindowServices MakeWindowServices(platform::Dialogs& dialogs, platform::DocumentOpener& opener,
                                      platform::Clipboard& clipboard,
                                      SettingsPlace place = SettingsPlace::WorkingDirectory);

/// Start-up: reads the settings at `place` into the window, shows it and handles the events
/// waiting.
void StartProgram(ui::MainWindow& window, SettingsPlace place = SettingsPlace::WorkingDirectory);

/// The program's name and icon for the desktop, and Qt's own texts in the user's language.
void PrepareApplication(QApplication& application);

class Program {
public:
    explicit Program(SettingsPlace place = SettingsPlace::WorkingDirectory);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ui::MainWindow& window() { return *window_; }

private:
    platform::QtDialogs dialogs_;
    platform::DesktopDocumentOpener opener_;
    platform::QtClipboard clipboard_;
    std::unique_ptr<ui::MainWindow> window_;
};

} // namespace tavrix::app
