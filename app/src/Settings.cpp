// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <tavrix/app/Settings.hpp>
#include <tavrix/platform/Dialogs.hpp>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/ui/MainWindow.hpp>

namespace tavrix::app {

void LoadSettings(ui::MainWindow& window) {
    const std::optional<bool> stored = platform::ReadSettingsFile(platform::SettingsFilePath());
    window.setReplaceWithAnswer(stored.value_or(window.replaceWithAnswer()));
}

bool ConfirmCloseAndSave(bool replaceWithAnswer, platform::Dialogs& dialogs, QWidget* mainWindow) {
    if (!dialogs.askYesNo(mainWindow, QStringLiteral("Запрос"),
                          QStringLiteral("Закрыть программу?"))) {
        return false;
    }
    // A file that cannot be written costs this run's option, never the closing.
    static_cast<void>(platform::WriteSettingsFile(platform::SettingsFilePath(), replaceWithAnswer));
    return true;
}

} // namespace tavrix::app
