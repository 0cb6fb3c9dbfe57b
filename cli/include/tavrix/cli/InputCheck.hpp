// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tavrix-calc accepts as an expression, and the text it hands to the engine. It reads an
// expression as the window's paste reads it: the foreign forms ("." for ",", "×" for "*",
// "√16" for "K(16)" ...) become the expression's own, and each white-space character one
// blank. A character that the paste would drop and name is refused instead, with its place in
// the text as given. Read raw, an expression must hold only what the window's expression field
// can hold: the expression alphabet and the blank; "E" also appears because a remainder loaded
// back from the step list may hold a number in exponent form.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tavrix/engine/Alphabet.hpp>

namespace tavrix::cli {

/// The expression field holds at most this many characters.
inline constexpr std::size_t kFieldMaxLength = engine::kMaxExpressionLength;

/// Every character an expression may hold.
inline constexpr std::string_view kAcceptedCharacters = engine::kExpressionCharacters;

struct InputRefusal {
    enum class Kind {
        Character, ///< a well-formed character outside kAcceptedCharacters
        BadUtf8,   ///< a byte that does not start or continue a UTF-8 character
        TooLong,   ///< more characters than the field holds
    };
    Kind kind = Kind::Character;
    std::size_t position = 0; ///< 1-based character position (Character, BadUtf8)
    char32_t codePoint = 0;   ///< the refused character (Character)
    unsigned char byte = 0;   ///< the first byte of the broken sequence (BadUtf8)
    std::size_t length = 0;   ///< the text's length in characters (TooLong)

    friend bool operator==(const InputRefusal&, const InputRefusal&) = default;
};

/// How an expression is read.
enum class Reading {
    AsPasted, ///< through the paste's rules, white space as blanks
    Raw,      ///< exactly as given, for checking the engine itself
};

/// The text the engine runs, or why the given text is refused.
struct CheckedInput {
    std::string expression; ///< meaningful only when not refused
    std::optional<InputRefusal> refusal;
};

/// The first reason to refuse `text` read raw, or nothing when the engine may see it.
std::optional<InputRefusal> CheckInput(std::string_view text);

/// `text` read as `reading` says: the expression the engine runs, or the first reason to
/// refuse it. Positions count characters of `text` as given.
CheckedInput ReadInput(std::string_view text, Reading reading);

/// The first reason to refuse a line of `length` characters, more than the field holds, of
/// which only `start` was kept: a refused character in `start`, or else the length.
InputRefusal CheckLineStart(std::string_view start, std::size_t length,
                            Reading reading = Reading::Raw);

/// One line in Russian naming the refused character (as itself and as U+XXXX, or the bad
/// byte in hex) and its position.
std::string DescribeRefusal(const InputRefusal& refusal);

} // namespace tavrix::cli
