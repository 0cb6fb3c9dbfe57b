// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/text/LoadableExpression.hpp>

namespace tavrix::text {
namespace {

// Copies the remainder's expression one character at a time until it meets a "-" directly after a
// tight operation and before a number. NumberEnd then finds where that number stops, and the whole
// of it is copied between brackets.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsTightOperation(char c) {
    return c == '*' || c == '/' || c == '\\' || c == '^';
}

/// The end of the number whose first digit or "," is at `from`: digits and ",", then an
/// exponent form, "E", a sign and digits.
std::size_t NumberEnd(std::string_view t, std::size_t from) {
    std::size_t end = from;
    while (end < t.size() && (IsDigit(t[end]) || t[end] == ',')) {
        ++end;
    }
    // An "E" is taken only with a sign and at least one digit after it; otherwise the number ends
    // before it.
    if (end + 2 < t.size() && t[end] == 'E' && (t[end + 1] == '+' || t[end + 1] == '-') &&
        IsDigit(t[end + 2])) {
        end += 2;
        while (end < t.size() && IsDigit(t[end])) {
            ++end;
        }
    }
    return end;
}

} // namespace

std::string LoadableExpression(std::string_view remainderLine) {
    const std::string t = engine::RemainderExpression(remainderLine);
    std::string loaded;
    loaded.reserve(t.size() + 8);
    for (std::size_t i = 0; i < t.size();) {
        const bool negativeAfterOperation = t[i] == '-' && i > 0 && IsTightOperation(t[i - 1]) &&
                                            i + 1 < t.size() &&
                                            (IsDigit(t[i + 1]) || t[i + 1] == ',');
        if (!negativeAfterOperation) {
            loaded += t[i];
            ++i;
            continue;
        }
        const std::size_t end = NumberEnd(t, i + 1);
        loaded += '(';
        // In "2*-1E-05" the minus is at 2 and the number ends at 8, so the result is "2*(-1E-05)".
        // Continuing at the end keeps the exponent's minus from being examined separately.
        loaded.append(t, i, end - i);
        loaded += ')';
        i = end;
    }
    return loaded;
}

} // namespace tavrix::text
