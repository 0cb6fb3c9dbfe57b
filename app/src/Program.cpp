// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <tavrix/app/Program.hpp>
#include <tavrix/app/Settings.hpp>
#include <tavrix/platform/QtTranslations.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/ui/MainWindow.hpp>

namespace tavrix::app {

namespace {

using platform::FromUtf8;

// With no pictures in the resource folder the result is a null icon, not an error.
QIcon ProgramIcon() {
    QIcon icon;
    // Every size the program carries; each picture says its own size.
    const QDir icons(QStringLiteral(":/tavrix/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) {
        icon.addFile(icons.filePath(name));
    }
    return icon;
}

} // namespace

ui::WindowServices MakeWindowServices(platform::Dialogs& dialogs, platform::DocumentOpener& opener,
                                      platform::Clipboard& clipboard, SettingsPlace place) {
    // Designated initializers must follow the order in which WindowServices declares its members.
    return ui::WindowServices{
        .dialogs = dialogs,
        .opener = opener,
        .clipboard = clipboard,
        .contactAddress = FromUtf8(product::kContactAddress),
        .confirmClose =
            [&dialogs, place](ui::MainWindow& window) {
                return ConfirmCloseAndSave(window.replaceWithAnswer(), dialogs, &window, place);
            },
    };
}

void StartProgram(ui::MainWindow& window, SettingsPlace place) {
    // Loaded before show(), so that the window first appears with its check mark already right.
    LoadSettings(window, place);
    window.show();
    QCoreApplication::processEvents();
}

void PrepareApplication(QApplication& application) {
    QCoreApplication::setApplicationName(QStringLiteral("tavrix"));
    QCoreApplication::setApplicationVersion(FromUtf8(product::kVersion));
    QGuiApplication::setDesktopFileName(FromUtf8(product::kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
    // QLocale() is the default locale, which is the system's unless the program has set another.
    platform::InstallQtTranslations(application, QLocale());
}

// The services are declared before window_ in the class, so they exist when it is built from them
// and are destroyed after it. Moving window_ above them would break both.
Program::Program(SettingsPlace place)
    : window_(std::make_unique<ui::MainWindow>(
          MakeWindowServices(dialogs_, opener_, clipboard_, place))) {}

// Defined here because the header only forward-declares MainWindow, and unique_ptr needs the
// complete type to delete it.
Program::~Program() = default;

} // namespace tavrix::app
