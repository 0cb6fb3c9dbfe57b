// SPDX-License-Identifier: GPL-3.0-or-later
#include "RootStep.hpp"

#include "NumberText.hpp"
#include "OperandRange.hpp"

#include <cmath>
#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {
namespace {

StepOutcome CheckArgument(float argument) {
    // The one argument stands in for both operands. The range comes first, so minus infinity gets
    // the range message.
    if (auto message = OperandRangeMessage(argument, argument)) {
        return StopWithMessage(*message);
    }
    // -0 is not below 0 and passes; its root is written as 0.
    if (argument < 0) {
        std::string message(text::kRootOfNegativeBefore);
        message += BlankSignedText(argument);
        message += text::kRootOfNegativeAfter;
        return StepStop{Ending::Message, std::move(message)};
    }
    return std::nullopt;
}

/// The root's text as it goes in place of "K(...)".
std::string RootInPlace(std::string_view w, Pos open, Pos close, std::string rootText) {
    const int before = At(w, open - 2);
    if (IsDigit(before) || before == ',') {
        return "*" + rootText;
    }
    // Bare, -K(4)^2 would become -2^2, whose base scans as -2; in -(2)^2 the base is 2 and the
    // minus stays outside.
    if (At(w, close + 1) == '^' && IsSign(before)) {
        return "(" + rootText + ")";
    }
    return rootText;
}

} // namespace

StepOutcome RootStep(WorkState& state, Pos open, Pos close) {
    const std::string_view w = state.workExpr.view();
    const auto argument = ParseNumber(Span(w, open + 1, close - 1));
    if (!argument) {
        return StopWithMessage(text::kNotANumber);
    }
    if (auto stop = CheckArgument(*argument)) {
        return stop;
    }
    const auto root = static_cast<float>(std::sqrt(static_cast<double>(*argument)));
    const std::string rootText = LocaleText(root);
    // Taken only after the checks have passed, so a failed root uses no step number and leaves the
    // expression as it stood.
    const int step = state.nextStep();
    WriteRootActionLine(step, Span(w, open - 1, close), rootText, state.actionLine());
    state.logAction();

    // w views the text that replace rewrites, so the action line and inPlace are both built from
    // it beforehand.
    const std::string inPlace = RootInPlace(w, open, close, rootText);
    const Rewrite rewrite = state.workExpr.replace(open - 1, close, inPlace);
    state.logRemainder(step, StepKind::Root, rewrite);
    return std::nullopt;
}

} // namespace tavrix::engine
