// SPDX-License-Identifier: GPL-3.0-or-later
#include "OperandScan.hpp"

namespace tavrix::engine {
namespace {

bool EndsNumber(int c) {
    return IsDigit(c) || c == ',' || c == ')';
}

} // namespace

LeftOperand ScanLeftOperand(std::string_view w, Pos op) {
    const bool power = At(w, op) == '^';
    const bool bracket = At(w, op - 1) == ')';
    const Pos last = op - (bracket ? 1 : 0) - 1;
    Pos i = last;
    while (i >= 1) {
        // Tested before the plain minus, or the scan of 1E-05*2 would stop at the exponent's sign
        // and read -05.
        if (IsExponentSign(w, i)) {
            i -= 2; // the sign and its "E"; the mantissa follows
            continue;
        }
        const int c = At(w, i);
        // In 5-3^2 the base is 3, as the minus follows a digit; in 5-3*2 the minus goes along and
        // the operand is -3.
        if (!IsNumberChar(c) || (power && c == '-' && EndsNumber(At(w, i - 1)))) {
            break;
        }
        --i;
        if (c == '-') {
            break;
        }
    }
    return {i + 1, bracket, Span(w, i + 1, last)};
}

RightOperand ScanRightOperand(std::string_view w, Pos op) {
    const bool bracket = At(w, op + 1) == '(';
    const Pos first = op + (bracket ? 1 : 0) + 1;
    Pos i = first;
    for (;;) {
        const int c = At(w, i);
        // Takes the "E" and its sign together, since a minus past the first position ends the
        // scan.
        if (c == 'E' && IsExponentSign(w, i + 1)) {
            i += 2;
        } else if (IsDigit(c) || c == ',' || (c == '-' && i == first)) {
            ++i;
        } else {
            break;
        }
    }
    return {i, bracket, Span(w, first, i - 1)};
}

} // namespace tavrix::engine
