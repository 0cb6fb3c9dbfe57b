#pragma once
// The one option kept from one run to the next, "Заменять пример ответом": read into the
// window at start-up, written at a confirmed close. The file itself is SettingsFile's.

#include <cstdint>

class QWidget;

namespace tavrix::ui {
class frmForma;
}

namespace tavrix::app {

struct Declare;
class Dialogs;

/// Reads "Tavrix.ini" in the working directory into ReplaceFlag (left as it was when the file
/// is missing or holds nothing) and brings the window's check mark into line with it.
void LoadSettings(Declare& declare, ui::frmForma& form);

/// Asks "Закрыть программу?". On No returns 1 and writes nothing, so the window stays as it
/// was; otherwise writes ReplaceFlag to "Tavrix.ini" in the working directory and returns 0,
/// whether or not the file could be written.
std::int16_t SaveSettings(const Declare& declare, Dialogs& dialogs, QWidget* mainWindow);

} // namespace tavrix::app
