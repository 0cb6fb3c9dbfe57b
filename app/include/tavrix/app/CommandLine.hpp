// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the program `tavrix`. The window takes no arguments of its own: -h,
// --help and --version are answered before the application object exists, so they work
// without a display; every other argument goes to QApplication, which takes Qt's own options
// (-platform, -display, -style…), and whatever it leaves is a usage error.

#include <QStringList>
#include <string>

namespace tavrix::app {

/// The program name that every message of the program starts with.
inline constexpr char kProgramName[] = "tavrix";

/// The exit statuses of `tavrix`.
inline constexpr int kExitClosed = 0; ///< closed after "Закрыть программу?"; --help; --version
inline constexpr int kExitNoDisplay = 1; ///< the window could not be opened
inline constexpr int kExitBadUsage = 2;  ///< an unknown option or an argument

enum class EarlyRequest {
    None,    ///< start the window
    Help,    ///< -h or --help: wins over everything else
    Version, ///< --version
};

/// Looks only for -h, --help and --version in `arguments` (the program's name first), ignoring
/// every other name, Qt's own options included.
EarlyRequest FindEarlyRequest(const QStringList& arguments);

/// Why `arguments` (the program's name first), as QApplication has left them, are wrong: an
/// unknown option or any argument at all, since the window takes none. Empty when none is left.
std::string LeftoverArgumentsError(const QStringList& arguments);

/// "tavrix 4.0": the name and the project's version.
std::string VersionText();

/// The full --help text, ending in a line end.
std::string HelpText();

/// The short hint printed after a usage error.
std::string UsageHint();

} // namespace tavrix::app
