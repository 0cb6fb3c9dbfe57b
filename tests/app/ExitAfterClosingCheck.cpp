// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the whole program as main() does, in a temporary working directory, and closes it as a
// user would: Выход, "Нет" (the program goes on), Выход again, "Да". The program must then end
// with exit status 0 and leave the settings file. Exits 0 when all of that holds.
//
// With CLOSE_DURING_START_UP=1 in the environment the close comes among the events that
// start-up handles before the event loop runs, as a close request waiting at start would.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <string>
#include <tavrix/app/Run.hpp>

namespace {

std::string failures;

void Fail(const char* what) {
    failures += what;
    failures += '\n';
}

QWidget* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("frmForma")) {
            return widget;
        }
    }
    return nullptr;
}

/// Chooses Выход and answers the question that it asks with `button`.
void ExitAnswering(QWidget& window, QMessageBox::StandardButton button) {
    bool asked = false;
    QTimer::singleShot(0, [&asked, button] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(button)->click();
        }
    });
    window.findChild<QAction*>(QStringLiteral("Exit"))->trigger();
    if (!asked) {
        Fail("Выход asked nothing");
    }
}

void CloseAsAUserWould() {
    // Once the program's own event loop runs, as it does when a user can reach the window.
    if (!qEnvironmentVariableIsSet("CLOSE_DURING_START_UP") &&
        QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, CloseAsAUserWould);
        return;
    }
    QWidget* window = MainWindow();
    if (window == nullptr) {
        Fail("no main window");
        QCoreApplication::exit(99);
        return;
    }
    ExitAnswering(*window, QMessageBox::No);
    if (!window->isVisible()) {
        Fail("the window closed after Нет");
    }
    ExitAnswering(*window, QMessageBox::Yes);
}

void ScheduleClosing() {
    QTimer::singleShot(0, CloseAsAUserWould);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleClosing)

int main(int argc, char* argv[]) {
    const QTemporaryDir workingDirectory;
    if (!workingDirectory.isValid() || !QDir::setCurrent(workingDirectory.path())) {
        std::cerr << "no temporary working directory\n";
        return 1;
    }
    const int status = tavrix::app::RunProgram(argc, argv);
    if (status != 0) {
        Fail("the program did not end with exit status 0");
    }
    QFile settings(QStringLiteral("Tavrix.ini"));
    if (!settings.open(QIODevice::ReadOnly) || settings.readAll() != " 0 \r\n") {
        Fail("the settings file was not written");
    }
    std::cout << "exit status " << status << '\n' << failures;
    return failures.empty() ? 0 : 1;
}
