// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a person where the window would put the caret after a failed check: the expression
// on one line and a "^" under the character that follows the caret on the next.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::cli {

/// Expressions longer than this are shown as a window of text around the caret.
inline constexpr std::size_t kMarkerWindow = 60;

/// Two lines, each ending in "\n": the expression (or the part of it around the caret, with
/// "..." where text was left out) indented by `indent`, and the marker line with "^" in the
/// column just after the caret, then the caret value. `caret` counts the characters before
/// the caret and is clamped to the expression's length.
std::string CaretMarker(std::string_view expression, std::size_t caret,
                        std::string_view indent = "  ");

} // namespace tavrix::cli
