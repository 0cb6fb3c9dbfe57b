// SPDX-License-Identifier: GPL-3.0-or-later
#include "Operation.hpp"

#include <cmath>
#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {
namespace {

/// Half to even under the default rounding mode, which nothing in this program changes.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

} // namespace

std::optional<std::string_view> DivisionMessage(char op, float right) {
    if ((op == '/' || op == '\\') && right == 0) {
        return text::kDivisionByZero;
    }
    if (op == '\\' && RoundHalfEven(right) == 0) {
        return text::kDivisionByZero;
    }
    return std::nullopt;
}

float Operate(char op, float left, float right) {
    switch (op) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return left / right;
    case '\\': {
        // Both lie within the operand range, so the whole numbers fit and the quotient of
        // the integer division is exact and truncated toward zero.
        const auto dividend = static_cast<long long>(RoundHalfEven(left));
        const auto divisor = static_cast<long long>(RoundHalfEven(right));
        const long long quotient = dividend / divisor;
        return static_cast<float>(quotient);
    }
    case '^':
        return static_cast<float>(std::pow(static_cast<double>(left), static_cast<double>(right)));
    default:
        return std::nanf("");
    }
}

} // namespace tavrix::engine
