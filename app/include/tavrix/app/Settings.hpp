// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one option kept from one run to the next, "Заменять пример ответом": read into the
// window at start-up, written at a confirmed close. The file itself is the platform's
// SettingsFile.

class QWidget;

namespace tavrix::platform {
class Dialogs;
}

namespace tavrix::ui {
class MainWindow;
}

namespace tavrix::app {

/// Reads "Tavrix.ini" in the working directory into the window's option, which stays as it
/// was when the file is missing or holds nothing, and brings the check mark into line with it.
void LoadSettings(ui::MainWindow& window);

/// Asks "Закрыть программу?". On No returns false and writes nothing, so the window stays as
/// it was; on Yes writes the option to "Tavrix.ini" in the working directory and returns true,
/// whether or not the file could be written.
bool ConfirmCloseAndSave(bool replaceWithAnswer, platform::Dialogs& dialogs, QWidget* mainWindow);

} // namespace tavrix::app
