// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/cli/Options.hpp>

namespace tavrix::cli {
namespace {

bool IsLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A minus followed by a digit, a bracket or a capital starts an expression: -5+3, -(2) and --5 are
// not options, while -x and --foo are, even though TakeOption refuses them.
bool LooksLikeOption(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') {
        return false;
    }
    if (IsLowerLetter(arg[1])) {
        return true;
    }
    return arg[1] == '-' && (arg.size() == 2 || IsLowerLetter(arg[2]));
}

struct Flags {
    bool help = false;
    bool version = false;
    bool json = false;
};

/// Records one option; false when it is not one tavrix-calc knows.
bool TakeOption(std::string_view arg, Flags& flags) {
    if (arg == "--help" || arg == "-h") {
        flags.help = true;
    } else if (arg == "--version") {
        flags.version = true;
    } else if (arg == "--json") {
        flags.json = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    Flags flags;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        // The first -- is dropped and ends the options; a later -- or --json is kept as an
        // expression.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && LooksLikeOption(arg)) {
            if (!TakeOption(arg, flags)) {
                // An unknown option returns at once with the mode left at its default, so it wins
                // over a --help given before it.
                parsed.error = "неизвестный параметр «" + std::string(arg) + "»";
                return parsed;
            }
        } else {
            parsed.options.expressions.emplace_back(arg);
        }
    }
    // Help outranks version and version outranks JSON, whatever their order. The limit of one
    // expression is tested when none of them is set.
    if (flags.help) {
        parsed.options.mode = Mode::Help;
    } else if (flags.version) {
        parsed.options.mode = Mode::Version;
    } else if (flags.json) {
        parsed.options.mode = Mode::Json;
    } else if (parsed.options.expressions.size() > 1) {
        parsed.error = "без --json считается ровно один пример; возьмите его в кавычки";
    }
    return parsed;
}

} // namespace tavrix::cli
