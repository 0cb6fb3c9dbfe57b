// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileInfo>
#include <optional>
#include <tavrix/app/Settings.hpp>
#include <tavrix/platform/Dialogs.hpp>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/ui/MainWindow.hpp>

namespace tavrix::app {

namespace {

// Picks the settings file for a place, and both loading at start and saving on a confirmed close
// go through it, so a run finds what an earlier one stored only under the same place.
std::optional<QString> SettingsPath(SettingsPlace place) {
    return place == SettingsPlace::UserConfigFolder ? platform::UserConfigSettingsPath()
                                                    : platform::SettingsFilePath();
}

} // namespace

void LoadSettings(ui::MainWindow& window, SettingsPlace place) {
    const std::optional<QString> path = SettingsPath(place);
    // No path and a read that yields nothing both end as nullopt, which keeps the window's current
    // option; a stored false is still a value and is applied.
    const std::optional<bool> stored = path ? platform::ReadSettingsFile(*path) : std::nullopt;
    window.setReplaceWithAnswer(stored.value_or(window.replaceWithAnswer()));
}

bool ConfirmCloseAndSave(bool replaceWithAnswer, platform::Dialogs& dialogs, QWidget* mainWindow,
                         SettingsPlace place) {
    if (!dialogs.askYesNo(mainWindow, QStringLiteral("Запрос"),
                          QStringLiteral("Закрыть программу?"))) {
        // Declining leaves before any path is worked out, so nothing is written.
        return false;
    }
    // A file that cannot be written costs this run's option, never the closing.
    if (const std::optional<QString> path = SettingsPath(place)) {
        if (place == SettingsPlace::UserConfigFolder) {
            // The folder must exist before the write below; path() drops the file name.
            static_cast<void>(platform::MakeFolders(QFileInfo(*path).path()));
        }
        static_cast<void>(platform::WriteSettingsFile(*path, replaceWithAnswer));
    }
    return true;
}

} // namespace tavrix::app
