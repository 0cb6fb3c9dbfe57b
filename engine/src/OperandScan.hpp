// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the two operands of an operator out of WorkExpr.
//
// Left of the operator the scan runs leftwards over digits and commas and stops after a
// minus; right of it a minus may only come first. An operand in brackets of its own skips
// them: its ")" before the operator, its "(" after it. An exponent part "E", sign, digits
// belongs to the number on both sides.

#include "Text.hpp"

#include <string_view>

namespace tavrix::engine {

struct LeftOperand {
    Pos start = 0;        ///< position of the operand's first character
    bool bracket = false; ///< the operand's own ")" stands right before the operator
    std::string_view text;
};

struct RightOperand {
    Pos stop = 0;         ///< position where the scan stopped, Len + 1 at the end of the text
    bool bracket = false; ///< the operand's own "(" stands right after the operator
    std::string_view text;
};

/// For "^" a minus directly after a digit, "," or ")" is a subtraction, not the base's sign.
LeftOperand ScanLeftOperand(std::string_view workExpr, Pos op);

RightOperand ScanRightOperand(std::string_view workExpr, Pos op);

} // namespace tavrix::engine
