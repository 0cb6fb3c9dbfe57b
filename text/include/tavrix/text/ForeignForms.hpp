// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text written elsewhere (a worksheet, a web page, a terminal) turned into the expression's
// own: the one set of rules that the window's paste and tavrix-calc both read by.
//
// In order:
//   1. Blanks are set aside: every white-space character and every format character (the
//      zero-width space, the soft hyphen, the byte-order mark ...). The rules below look at
//      the text without them. The paste drops them; tavrix-calc hands each white-space
//      character on as one blank, which the engine drops in turn.
//   2. "." becomes ",", the minus sign and the en dash "-", "×" and "·" "*", "÷" and ":" "/",
//      and the root letters K, k, К, к the root sign "K".
//   3. A number's exponent stays, as "E" with its sign; "1e5" becomes "1E+5".
//   4. "√" becomes "K"; a number after it goes into the brackets the root needs ("√16"
//      becomes "K(16)"), while a "(" after it already is that bracket.
//   5. A run of superscript digits becomes "^" and the digits ("2²" becomes "2^2"); a
//      superscript minus before them becomes a bracketed negative exponent ("10⁻³" becomes
//      "10^(-3)").
// Every other character is dropped and named, except an "=" that ends the text (the user
// copied the sum with its equals sign). A line break between two characters is named too:
// dropped silently, it would run two lines' numbers together.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::text {

/// What the rules make of white space.
enum class WhiteSpace {
    Drop,    ///< gone, as from a paste
    AsBlank, ///< each white-space character one U+0020, as tavrix-calc hands it to the engine
};

/// "⏎", the name of a line break among the dropped characters.
inline constexpr char32_t kLineBreakMark = U'\u23CE';

/// A character of the given text that the rules drop and that the user is told of.
struct DroppedCharacter {
    /// The character; kLineBreakMark for a line break, U+FFFD for a byte that is no UTF-8.
    char32_t character = 0;
    /// Its 1-based position in the given text, characters counted as CountCharacters counts
    /// them; for a line break, the position of its first character.
    std::size_t position = 0;
    /// A line break: white space, which tavrix-calc keeps as a blank rather than refusing.
    bool lineBreak = false;

    friend bool operator==(const DroppedCharacter&, const DroppedCharacter&) = default;
};

struct ForeignFormsResult {
    /// The expression: ASCII, the expression's own characters (and blanks with AsBlank).
    std::string expression;
    /// In the order of their positions.
    std::vector<DroppedCharacter> dropped;
};

/// The rules above applied to the UTF-8 text `given`.
ForeignFormsResult ApplyForeignForms(std::string_view given, WhiteSpace whiteSpace);

/// Unicode 15.0's White_Space property.
bool IsWhiteSpace(char32_t c);

/// Unicode 15.0's general category Cf (format characters).
bool IsFormatCharacter(char32_t c);

/// The answer line's note after a paste that dropped characters, "Пропущено при вставке: «s»,
/// «q»." with each character named once, in the order of first appearance, at most ten; or
/// the empty text when nothing was dropped.
std::string PasteNote(std::span<const DroppedCharacter> dropped);

} // namespace tavrix::text
