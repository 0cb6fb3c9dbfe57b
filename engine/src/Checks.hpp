// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression checks: the faults the reduction cannot deal with. Each failure names its
// message and the caret value that puts the caret at the fault.

#include <optional>
#include <string_view>

namespace tavrix::engine {

struct CheckFailure {
    std::string_view message;
    int caret = 0;
};

/// Bracket balance, then empty brackets, on the text before its signs are folded.
std::optional<CheckFailure> CheckBrackets(std::string_view text);

/// Leading operation, the character scan, the trailing operation and the exponent forms, on
/// the folded text.
/// Caret values are positions in that folded text.
std::optional<CheckFailure> CheckOperations(std::string_view folded);

} // namespace tavrix::engine
