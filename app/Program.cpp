/*
 * Wires the program together and starts it. PrepareApplication gives the application its name,
 * icon and translations; Program builds the window over its own services, and Main loads the
 * settings before showing it. The callbacks made here lead from the window back to ShowAbout and
 * SaveSettings.
 */
#include "app/Program.hpp"

#include "app/QtTranslations.hpp"
#include "app/Settings.hpp"
#include "app/frmOprog.hpp"
#include "ui/frmForma.hpp"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <tavrix/product/ProductInfo.hpp>

namespace tavrix::app {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/tavrix/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

ui::FormServices MakeFormServices(Declare& declare, Dialogs& dialogs, DocumentOpener& opener,
                                  ui::Clipboard& clipboard) {
    // The callbacks hold references, so the state, dialogs and opener must outlive the window.
    // SaveSettings therefore sees ReplaceFlag as it stands at closing.
    return ui::FormServices{
        .declare = declare,
        .dialogs = dialogs,
        .opener = opener,
        .clipboard = clipboard,
        .contactAddress = Text(product::kContactAddress),
        .showAbout = [&opener](QWidget* mainWindow) { ShowAbout(opener, mainWindow); },
        .SaveSettings =
            [&declare, &dialogs](QWidget* mainWindow) {
                return SaveSettings(declare, dialogs, mainWindow);
            },
    };
}

void Main(Declare& declare, ui::frmForma& form) {
    LoadSettings(declare, form);
    form.show();
    QCoreApplication::processEvents();
}

void PrepareApplication(QApplication& application) {
    QCoreApplication::setApplicationName(QStringLiteral("tavrix"));
    QCoreApplication::setApplicationVersion(Text(product::kVersion));
    QGuiApplication::setDesktopFileName(Text(product::kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtTranslations(application, QLocale());
}

// m_form is declared last in the class, so the members it is given are built before it and
// destroyed after it.
Program::Program()
    : m_form(std::make_unique<ui::frmForma>(
          MakeFormServices(m_declare, m_dialogs, m_opener, m_clipboard))) {}

// Defined here, where frmForma is a complete type, as unique_ptr needs in order to delete it.
Program::~Program() = default;

} // namespace tavrix::app
