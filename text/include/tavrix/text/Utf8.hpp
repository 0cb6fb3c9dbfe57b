// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one UTF-8 reader and writer of the program. It is strict: overlong forms, surrogates and
// code points past U+10FFFF are invalid, so that every refused byte can be named with its
// place. A library decoder (utfcpp's, say) throws or replaces at the first bad byte and counts
// no characters of a text that holds one; here a bad byte is simply one character of one byte,
// which is what a line reader and a refusal message both need.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::text {

struct DecodedChar {
    bool valid = false;
    char32_t codePoint = 0;    ///< meaningful only when valid
    std::size_t byteCount = 1; ///< bytes the character takes; 1 for an invalid byte
};

/// True for a byte that continues a character rather than starting one.
constexpr bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The characters of `text` counted by their first bytes: every byte that does not continue
/// a character. For valid UTF-8 that is the number of code points.
std::size_t CountCharacters(std::string_view text);

/// The byte offset of character `index` (counted as CountCharacters counts), or text.size()
/// when the text has no more characters than that.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index);

/// Decodes the character that starts at `offset` (which must be inside `text`).
DecodedChar DecodeUtf8At(std::string_view text, std::size_t offset);

/// True when the whole text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

/// Appends the UTF-8 form of `codePoint`, which must be a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace tavrix::text
