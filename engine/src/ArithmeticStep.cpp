// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArithmeticStep.hpp"

#include "NumberText.hpp"
#include "OperandRange.hpp"
#include "OperandScan.hpp"
#include "Operation.hpp"
#include "ResultSplice.hpp"

#include <algorithm>
#include <cmath>
#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {
namespace {

/// For "+" and "-": a left operand in its own brackets with a "-" right before its "(",
/// and nothing, "(" or an operator before that minus. The minus is then the operand's sign,
/// so -(5)+1 is -5+1, not -(5+1).
bool SignedBracketOperand(std::string_view w, char op, const LeftOperand& left) {
    if (!IsSign(op) || !left.bracket) {
        return false;
    }
    const Pos a = left.start;
    const int beforeMinus = At(w, a - 3);
    return At(w, a - 1) == '(' && At(w, a - 2) == '-' &&
           (beforeMinus == kNoChar || beforeMinus == '(' || IsOperator(beforeMinus));
}

struct Operands {
    float left = 0;
    float right = 0;
};

/// Conversion and the operand checks, in their order.
std::optional<std::string_view> ReadOperands(std::string_view leftText, std::string_view rightText,
                                             bool negateLeft, char op, Operands& out) {
    const auto left = ParseNumber(leftText);
    const auto right = ParseNumber(rightText);
    if (!left || !right) {
        return text::kNotANumber;
    }
    out = {negateLeft ? -*left : *left, *right};
    if (auto message = OperandRangeMessage(out.left, out.right)) {
        return message;
    }
    return DivisionMessage(op, out.right);
}

std::optional<std::string_view> ResultMessage(float result) {
    if (std::isnan(result)) {
        return text::kNoPowerValue;
    }
    return ResultRangeMessage(result);
}

} // namespace

StepOutcome ArithmeticStep(WorkState& state, Pos op) {
    const std::string_view w = state.workExpr.view();
    const char o = w[static_cast<std::size_t>(op - 1)];
    const LeftOperand left = ScanLeftOperand(w, op);
    const RightOperand right = ScanRightOperand(w, op);
    if (left.text.empty() || right.text.empty()) {
        return StepStop{Ending::Internal, std::string(text::kAnswerPrefix)};
    }
    const bool signedBracket = SignedBracketOperand(w, o, left);
    Operands operands;
    if (auto message = ReadOperands(left.text, right.text, signedBracket, o, operands)) {
        return StopWithMessage(*message);
    }
    const float result = Operate(o, operands.left, operands.right);
    if (auto message = ResultMessage(result)) {
        return StopWithMessage(*message);
    }
    const int step = state.nextStep();
    WriteArithmeticActionLine(step, operands.left, o, operands.right, result, state.actionLine());
    state.logAction();
    const Pos leftEnd = left.start - 1 - (left.bracket ? 1 : 0) - (signedBracket ? 1 : 0);
    const Pos rightStart = right.stop + (right.bracket ? 1 : 0);
    const Splice splice = PlaceResult(w, leftEnd, rightStart, result);
    // A text the checks could not see through (an "E" in it) may leave an operand's bracket
    // unmatched, so the parts are kept within the text.
    const Rewrite rewrite = state.workExpr.replace(
        std::max<Pos>(splice.leftEnd, 0) + 1, std::min(splice.rightStart - 1, Len(w)), splice.text);
    state.logRemainder(step, StepKind::Arithmetic, rewrite);
    return std::nullopt;
}

} // namespace tavrix::engine
