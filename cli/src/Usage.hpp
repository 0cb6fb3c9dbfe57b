// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of --help and --version.

#include <string>

namespace tavrix::cli {

/// The program name that every message of tavrix-calc starts with.
inline constexpr char kProgramName[] = "tavrix-calc";

/// "tavrix-calc 4.0": the name and the project's version.
std::string VersionText();

/// The full --help text, ending in a line end.
std::string HelpText();

/// The short hint printed after a usage error.
std::string UsageHint();

} // namespace tavrix::cli
