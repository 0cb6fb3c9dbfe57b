// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <tavrix/app/CommandLine.hpp>
#include <tavrix/app/Program.hpp>
#include <tavrix/app/Run.hpp>
#include <tavrix/ui/MainWindow.hpp>

namespace tavrix::app {

namespace {

QtMessageHandler previousHandler = nullptr;

/// Qt ends the process with abort() when no platform plugin starts, which is what happens
/// without a display; that is no crash, so it ends with a message and its own exit status.
void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, text);
        }
        return;
    }
    std::cout.flush();
    std::cerr << kProgramName
              << ": окно не открыть: нет дисплея (программа работает в графическом сеансе, с "
                 "DISPLAY или WAYLAND_DISPLAY)\n";
    std::cerr.flush();
    std::_Exit(kExitNoDisplay);
}

/// The arguments as they are before any application object exists to decode them.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

/// The answer to -h, --help or --version, if one of them was asked for.
std::optional<int> AnswerEarlyRequest(const QStringList& arguments) {
    switch (FindEarlyRequest(arguments)) {
    case EarlyRequest::Help:
        std::cout << HelpText();
        break;
    case EarlyRequest::Version:
        std::cout << VersionText() << '\n';
        break;
    case EarlyRequest::None:
        return std::nullopt;
    }
    std::cout.flush();
    return kExitClosed;
}

} // namespace

int RunProgram(int& argc, char** argv) {
    if (const std::optional<int> answered = AnswerEarlyRequest(ArgumentsOf(argc, argv))) {
        return *answered;
    }
    previousHandler = qInstallMessageHandler(EndWithoutDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);

    if (const std::string error = LeftoverArgumentsError(QCoreApplication::arguments());
        !error.empty()) {
        std::cerr << kProgramName << ": " << error << '\n' << UsageHint() << '\n';
        return kExitBadUsage;
    }
    PrepareApplication(application);
    Program program;
    StartProgram(program.window());
    // A close confirmed while start-up handled the waiting events has ended the program
    // already: quit() does nothing before the event loop runs, which would then never end.
    if (!program.window().isVisible()) {
        return kExitClosed;
    }
    return QApplication::exec();
}

} // namespace tavrix::app
