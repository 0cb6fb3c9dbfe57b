// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <tavrix/app/CommandLine.hpp>
#include <tavrix/app/InstalledPlatforms.hpp>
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
std::optional<int> AnswerEarlyRequest(EarlyRequest request) {
    switch (request) {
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

/// What is wrong with the command line, a -platform that names no installed plugin included.
std::string UsageError(const CommandLine& commandLine) {
    if (!commandLine.error.empty() || commandLine.platform.isEmpty()) {
        return commandLine.error;
    }
    return UnknownPlatformError(commandLine.platform,
                                InstalledPlatforms(commandLine.platformPluginPath));
}

} // namespace

int RunProgram(int& argc, char** argv) {
    const CommandLine commandLine = ParseCommandLine(ArgumentsOf(argc, argv));
    if (const std::optional<int> answered = AnswerEarlyRequest(commandLine.request)) {
        return *answered;
    }
    // Before any display is needed, so that a wrong call never reaches Qt's own messages.
    if (const std::string error = UsageError(commandLine); !error.empty()) {
        std::cerr << kProgramName << ": " << error << '\n' << UsageHint() << '\n';
        return kExitBadUsage;
    }
    previousHandler = qInstallMessageHandler(EndWithoutDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);

    PrepareApplication(application);
    const SettingsPlace place =
        commandLine.xdgSettings ? SettingsPlace::UserConfigFolder : SettingsPlace::WorkingDirectory;
    Program program(place);
    StartProgram(program.window(), place);
    // A close confirmed while start-up handled the waiting events has ended the program
    // already: quit() does nothing before the event loop runs, which would then never end.
    if (!program.window().isVisible()) {
        return kExitClosed;
    }
    return QApplication::exec();
}

} // namespace tavrix::app
