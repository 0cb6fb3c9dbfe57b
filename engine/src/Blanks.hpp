// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blanks are no part of an expression: the run drops them before the checks, so " 4+1",
// "2 + 3 * 4" and "1 000" read as 4+1, 2+3*4 and 1000. A check's caret, counted in the text
// without blanks, is then put back into the text as typed.

#include <string>
#include <string_view>

namespace tavrix::engine {

std::string WithoutBlanks(std::string_view text);

/// The caret in `text` that stands directly before the same character as `caret` does in
/// WithoutBlanks(text), or at the end of `text` when `caret` is at the end of that.
int CaretWithBlanks(std::string_view text, int caret);

} // namespace tavrix::engine
