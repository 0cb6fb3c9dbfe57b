// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one option kept from one run to the next, "Заменять пример ответом": read into the
// window at start-up, written at a confirmed close. The file itself is the platform's
// SettingsFile; where it lies is the command line's choice.

class QWidget;

namespace tavrix::platform {
class Dialogs;
}

namespace tavrix::ui {
class MainWindow;
}

namespace tavrix::app {

/// Where "Tavrix.ini" is kept.
enum class SettingsPlace {
    WorkingDirectory, ///< the working directory of the moment: a start from a terminal
    /// "tavrix" in the user's configuration folder (--xdg-settings, the desktop's menu). When
    /// that folder cannot be known (no absolute HOME nor XDG_CONFIG_HOME), nothing is read and
    /// nothing is saved: the working directory is never taken instead, since that is where a
    /// menu start happens to be.
    UserConfigFolder,
};

/// Reads "Tavrix.ini" at `place` into the window's option, which stays as it was when the
/// file or its folder is missing or holds nothing, and brings the check mark into line with
/// it. Nothing is created.
void LoadSettings(ui::MainWindow& window, SettingsPlace place = SettingsPlace::WorkingDirectory);

/// Asks "Закрыть программу?". On No returns false and writes nothing, so the window stays as
/// it was; on Yes writes the option to "Tavrix.ini" at `place`, making the missing folders of
/// the user's configuration folder first, and returns true, whether or not the file could be
/// written.
bool ConfirmCloseAndSave(bool replaceWithAnswer, platform::Dialogs& dialogs, QWidget* mainWindow,
                         SettingsPlace place = SettingsPlace::WorkingDirectory);

} // namespace tavrix::app
