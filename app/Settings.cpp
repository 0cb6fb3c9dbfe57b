#include "app/Settings.hpp"

#include "app/Declare.hpp"
#include "app/Dialogs.hpp"
#include "app/SettingsFile.hpp"
#include "ui/frmForma.hpp"

namespace tavrix::app {

void LoadSettings(Declare& declare, ui::frmForma& form) {
    if (const auto value = ReadSettingsFile(SettingsFilePath())) {
        declare.ReplaceFlag = *value;
    }
    form.syncReplaceCheck();
}

std::int16_t SaveSettings(const Declare& declare, Dialogs& dialogs, QWidget* mainWindow) {
    if (!dialogs.askYesNo(mainWindow, QStringLiteral("Запрос"),
                          QStringLiteral("Закрыть программу?"))) {
        return 1;
    }
    // A file that cannot be written costs this run's option, never the closing.
    static_cast<void>(WriteSettingsFile(SettingsFilePath(), declare.ReplaceFlag));
    return 0;
}

} // namespace tavrix::app
