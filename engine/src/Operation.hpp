// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six operations in single precision. "^" is computed in double from the widened
// operands; "\" divides the operands rounded half to even and truncates toward zero.

#include <optional>
#include <string_view>

namespace tavrix::engine {

/// "На ноль делить нельзя." for "/" by 0, and for "\" by a divisor that rounds to 0.
std::optional<std::string_view> DivisionMessage(char op, float right);

/// The result rounded to float; NaN for a power with no real value (-8^0,5). The divisor
/// of "/" and "\" must have passed DivisionMessage.
float Operate(char op, float left, float right);

} // namespace tavrix::engine
