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
void DropDoubledBrackets(WorkState& state, Pos open, Pos close) {
    std::string& w = state.workExpr;
    w.erase(static_cast<std::size_t>(close), 1);    // the ")" at close + 1
    w.erase(static_cast<std::size_t>(open - 2), 1); // the "(" at open - 1
}

/// (-(x)) becomes (-x), signs folded: (-(-2)) is (2).
void DropNegatedBrackets(WorkState& state, Pos open, Pos close) {
    std::string& w = state.workExpr;
    w.erase(static_cast<std::size_t>(close - 1), 1);
    w.erase(static_cast<std::size_t>(open - 1), 1);
    state.spliced = w;
    FoldSignsInto(state.spliced, PlusAfterBracket::Drop, w);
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

StepStop Reduce(WorkState& state) {
    OperatorSearch search;
    for (;;) {
        const NextOperation next = search.find(state.workExpr);
        StepOutcome outcome;
        switch (next.kind) {
        case NextOperation::Kind::Arithmetic:
            outcome = ArithmeticStep(state, next.at);
            break;
        case NextOperation::Kind::Root:
            outcome = RootStep(state, next.at, next.close);
            break;
        case NextOperation::Kind::DoubledBrackets:
            DropDoubledBrackets(state, next.at, next.close);
            break;
        case NextOperation::Kind::NegatedBrackets:
            DropNegatedBrackets(state, next.at, next.close);
            break;
        case NextOperation::Kind::Unpaired:
            return {Ending::Internal, std::string(text::kAnswerPrefix)};
        case NextOperation::Kind::None:
            state.workExpr = FinalCleanUp(state.workExpr);
            if (!ParseNumber(state.workExpr)) {
                return StopWithMessage(text::kNotANumber); // 1,2,3 is no answer
            }
            return {Ending::Answer, std::string(text::kAnswerPrefix) + state.workExpr};
        }
        if (outcome) {
            return *std::move(outcome);
        }
    }
}

} // namespace tavrix::engine
