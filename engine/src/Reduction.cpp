// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reduction.hpp"

#include "ArithmeticStep.hpp"
#include "FoldSigns.hpp"
#include "NumberText.hpp"
#include "OperatorSearch.hpp"
#include "RootStep.hpp"

#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {
namespace {

// A number in a second pair of brackets writes no line: one pair goes, and the next pass
// finds the number in the other, as an operand, a root's argument or the answer.

/// ((x)) becomes (x): the pair around the group at `open`..`close` goes.
Rewrite DropDoubledBrackets(WorkText& w, Pos open, Pos close) {
    return w.replace(open - 1, close + 1, Span(w.view(), open, close));
}

/// (-(x)) becomes (-x), signs folded: (-(-2)) is (2).
Rewrite DropNegatedBrackets(WorkText& w, Pos open, Pos close) {
    return w.replace(open, close, Span(w.view(), open + 1, close - 1));
}

} // namespace

std::string FinalCleanUp(std::string_view w) {
    std::string text(w);
    if (const std::size_t open = w.find('('); open != std::string_view::npos) {
        const Pos g = static_cast<Pos>(open) + 1;
        text = std::string(g == 2 ? "-" : "") + std::string(Span(w, g + 1, Len(w) - 1));
    }
    text = FoldSigns(text, PlusAfterBracket::Drop);
    if (text == "-0") {
        text = "0";
    }
    return text;
}

StepStop Reduce(WorkState& state, std::string& finalText) {
    for (;;) {
        const NextOperation next = FindNextOperation(state.workExpr);
        StepOutcome outcome;
        switch (next.kind) {
        case NextOperation::Kind::Arithmetic:
            outcome = ArithmeticStep(state, next.at);
            break;
        case NextOperation::Kind::Root:
            outcome = RootStep(state, next.at, next.close);
            break;
        case NextOperation::Kind::DoubledBrackets:
            state.noteSilentRewrite(DropDoubledBrackets(state.workExpr, next.at, next.close));
            break;
        case NextOperation::Kind::NegatedBrackets:
            state.noteSilentRewrite(DropNegatedBrackets(state.workExpr, next.at, next.close));
            break;
        case NextOperation::Kind::Unpaired:
            finalText = state.workExpr.view();
            return {Ending::Internal, std::string(text::kAnswerPrefix)};
        case NextOperation::Kind::None:
            finalText = FinalCleanUp(state.workExpr.view());
            if (!ParseNumber(finalText)) {
                return StopWithMessage(text::kNotANumber); // 1,2,3 is no answer
            }
            return {Ending::Answer, std::string(text::kAnswerPrefix) + finalText};
        }
        if (outcome) {
            finalText = state.workExpr.view();
            return *std::move(outcome);
        }
    }
}

} // namespace tavrix::engine
