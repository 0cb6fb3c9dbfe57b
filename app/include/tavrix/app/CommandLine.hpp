// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the program `tavrix`. It is read whole before the application object
// exists, so that -h, --help, --version and every usage error are answered without a display:
// the window's own options, Qt's own options (-platform, -display, -style…) with their values,
// and nothing else. Qt then takes its options from the same arguments.

#include <QString>
#include <QStringList>
#include <string>

namespace tavrix::app {

/// The program name that every message of the program starts with.
inline constexpr char kProgramName[] = "tavrix";

/// The exit statuses of `tavrix`.
inline constexpr int kExitClosed = 0; ///< closed after "Закрыть программу?"; --help; --version
inline constexpr int kExitNoDisplay = 1; ///< the window could not be opened
inline constexpr int kExitBadUsage = 2;  ///< an unknown option, an argument, a wrong value

/// The window's own option that keeps the settings file in the user's configuration folder.
inline constexpr char kXdgSettingsOption[] = "--xdg-settings";

enum class EarlyRequest {
    None,    ///< start the window
    Help,    ///< -h or --help: wins over everything else
    Version, ///< --version
};

/// What the arguments ask for.
struct CommandLine {
    EarlyRequest request = EarlyRequest::None;
    /// The first thing that is wrong, without the program's name; empty when nothing is. A
    /// request for help or the version is answered all the same.
    std::string error;
    bool xdgSettings = false;   ///< --xdg-settings
    QString platform;           ///< the value of -platform, empty when it is not given
    QString platformPluginPath; ///< the value of -platformpluginpath
};

/// Reads `arguments` (the program's name first). Qt's options are taken with one dash or two,
/// each with its value, as Qt itself takes them; "--" ends the options, and the window takes
/// no argument at all.
CommandLine ParseCommandLine(const QStringList& arguments);

/// Why the value of -platform names no platform of `installed` (Qt's names of the platform
/// plugins that are there): empty when every name in it is one. The value is a list of names
/// split by ";", each perhaps followed by ":" and its own options, as Qt reads it.
std::string UnknownPlatformError(const QString& platform, const QStringList& installed);

/// "tavrix 4.0": the name and the project's version.
std::string VersionText();

/// The full --help text, ending in a line end.
std::string HelpText();

/// The short hint printed after a usage error.
std::string UsageHint();

} // namespace tavrix::app
