// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one UTF-8 reader and writer of the program. It is strict: overlong forms, surrogates and
// code points past U+10FFFF are invalid, so that every refused byte can be named with its
// place. Counting takes any bytes: every byte that does not continue a character counts as
// one, so a bad byte is one character of one byte, and a character cut between two reads is
// counted once, as the line reader needs for input it has not checked yet. utfcpp
// (libutfcpp-dev) cannot count so: utf8::distance throws at a bad byte, and
// utf8::unchecked::distance trusts each lead byte and reads past the end of a text that stops
// inside a character. With that counting our own, the strict decoder is a few lines more and
// keeps the rules of UTF-8 in one file.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::text {

struct DecodedChar {
    bool valid = false;
    char32_t codePoint = 0;    ///< meaningful only when valid
    std::size_t byteCount = 1; ///< bytes the character takes; 1 for an invalid byte
};

/// The characters of `text` counted by their first bytes: every byte that does not continue
/// a character. For valid UTF-8 that is the number of code points.
std::size_t CountCharacters(std::string_view text);

/// The byte offset of character `index` (counted as CountCharacters counts), or text.size()
/// when the text has no more characters than that.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index);

/// The byte offset where the last `count` characters of `text` begin (counted as
/// CountCharacters counts), or 0 when the text has no more characters than that.
std::size_t StartOfLastCharacters(std::string_view text, std::size_t count);

/// Decodes the character that starts at `offset` (which must be inside `text`).
DecodedChar DecodeUtf8At(std::string_view text, std::size_t offset);

/// True when the whole text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

/// Appends the UTF-8 form of `codePoint`, which must be a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace tavrix::text
