// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <tavrix/cli/Options.hpp>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::cli {
namespace {

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Whether `text` begins with a letter: a Latin one, or one of the other alphabets a user of
/// the program writes in (accented Latin, Greek, Cyrillic), so that a mistyped --пример is
/// named as an option rather than read as an expression.
bool StartsWithLetter(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (IsLatinLetter(text[0])) {
        return true;
    }
    const text::DecodedChar decoded = text::DecodeUtf8At(text, 0);
    const char32_t c = decoded.codePoint;
    return decoded.valid &&
           ((c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7') ||
            (c >= U'\u0370' && c <= U'\u052F'));
}

bool LooksLikeOption(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') {
        return false;
    }
    if (arg[1] == '-') {
        return arg.size() == 2 || StartsWithLetter(arg.substr(2));
    }
    // -K(9)+1 and -k(9)+1 are negated roots.
    return IsLatinLetter(arg[1]) && arg[1] != 'K' && arg[1] != 'k';
}

struct Flags {
    bool help = false;
    bool version = false;
    bool json = false;
    bool raw = false;
    ColorChoice color = ColorChoice::Auto;
};

constexpr std::string_view kColorPrefix = "--color=";

/// The choice a --color=VALUE names; nothing for a value it does not know.
std::optional<ColorChoice> ColorValue(std::string_view value) {
    if (value == "auto") {
        return ColorChoice::Auto;
    }
    if (value == "always") {
        return ColorChoice::Always;
    }
    if (value == "never") {
        return ColorChoice::Never;
    }
    return std::nullopt;
}

/// Records one option; false when it is not one tavrix-calc knows.
bool TakeOption(std::string_view arg, Flags& flags) {
    if (arg.starts_with(kColorPrefix)) {
        const std::optional<ColorChoice> color = ColorValue(arg.substr(kColorPrefix.size()));
        if (!color) {
            return false;
        }
        flags.color = *color;
    } else if (arg == "--help" || arg == "-h") {
        flags.help = true;
    } else if (arg == "--version") {
        flags.version = true;
    } else if (arg == "--json") {
        flags.json = true;
    } else if (arg == "--raw") {
        flags.raw = true;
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
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && LooksLikeOption(arg)) {
            if (!TakeOption(arg, flags)) {
                parsed.error = arg == "--color" || arg.starts_with(kColorPrefix)
                                   ? "неверный параметр «" + std::string(arg) +
                                         "»: нужно --color=auto, --color=always или "
                                         "--color=never"
                                   : "неизвестный параметр «" + std::string(arg) + "»";
                return parsed;
            }
        } else {
            parsed.options.expressions.emplace_back(arg);
        }
    }
    parsed.options.raw = flags.raw;
    parsed.options.color = flags.color;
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
