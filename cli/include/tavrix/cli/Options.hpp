// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of tavrix-calc.
//
// An expression may itself begin with "-" (-5+2, -K(4), --5), so only "--" followed by a
// letter, "-" followed by a Latin letter other than the root letters K and k, and "--" alone,
// are options. Everything after "--" is an expression.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::cli {

enum class Mode {
    Human,   ///< reports for a person: of one expression, or of each line of stdin
    Json,    ///< one JSON object per expression; expressions from stdin when none is given
    Help,    ///< --help or -h: wins over every other option
    Version, ///< --version
};

/// --color: whether the human report sets the written part of each remainder line in bold.
enum class ColorChoice {
    Auto,   ///< when standard output is a terminal that shows it and NO_COLOR is unset or empty
    Always, ///< whatever the output is
    Never,  ///< plain text
};

struct Options {
    Mode mode = Mode::Human;
    std::vector<std::string> expressions;  ///< as given, in order
    bool raw = false;                      ///< --raw: each expression goes to the engine as given
    ColorChoice color = ColorChoice::Auto; ///< the last --color given; --json ignores it
};

struct ParsedOptions {
    Options options;
    /// Empty when the command line is good; otherwise why it is bad usage.
    std::string error;
};

/// Parses the arguments that follow the program name.
ParsedOptions ParseOptions(std::span<const std::string_view> args);

} // namespace tavrix::cli
