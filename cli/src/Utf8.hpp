// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strict UTF-8 decoder: overlong forms, surrogates and code points past U+10FFFF are
// invalid, so every refused byte can be named.

#include <cstddef>
#include <string_view>

namespace tavrix::cli {

struct DecodedChar {
    bool valid = false;
    char32_t codePoint = 0;    ///< meaningful only when valid
    std::size_t byteCount = 1; ///< bytes the character takes; 1 for an invalid byte
};

/// The characters of `text` counted by their first bytes: every byte that does not continue
/// a character. For valid UTF-8 that is the number of code points.
std::size_t CountCharacters(std::string_view text);

/// Decodes the character that starts at `offset` (which must be inside `text`).
DecodedChar DecodeUtf8At(std::string_view text, std::size_t offset);

} // namespace tavrix::cli
