#pragma once
// The running program, wired together: the shared state, the real services (message boxes,
// the desktop's document handler, the clipboard) and the main window that uses them.
//
// main() builds a Program inside a QApplication, runs Main and enters the event loop; the
// program ends when the main window has closed after its closing question.

#include "app/Declare.hpp"
#include "app/DesktopDocumentOpener.hpp"
#include "app/Dialogs.hpp"
#include "ui/FormServices.hpp"
#include "ui/QtClipboard.hpp"

#include <memory>

class QApplication;

namespace tavrix::ui {
class frmForma;
}

namespace tavrix::app {

/// What the main window gets from the rest of the program: the About window and the closing
/// question with the settings file behind them, over the given state and services.
ui::FormServices MakeFormServices(Declare& declare, Dialogs& dialogs, DocumentOpener& opener,
                                  ui::Clipboard& clipboard);

/// Start-up: reads the settings into the window, shows it and handles the events waiting.
void Main(Declare& declare, ui::frmForma& form);

/// The program's name and icon for the desktop, and Qt's own texts in the user's language.
void PrepareApplication(QApplication& application);

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Declare& declare() { return m_declare; }
    ui::frmForma& form() { return *m_form; }

private:
    Declare m_declare;
    QtDialogs m_dialogs;
    DesktopDocumentOpener m_opener;
    ui::QtClipboard m_clipboard;
    std::unique_ptr<ui::frmForma> m_form;
};

} // namespace tavrix::app
