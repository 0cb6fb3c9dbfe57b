#include "Reduction.hpp"

#include "ArithmeticStep.hpp"
#include "FoldSigns.hpp"
#include "OperatorSearch.hpp"
#include "RootStep.hpp"

#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {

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
        case NextOperation::Kind::Unpaired:
            return {Ending::Internal, std::string(text::kAnswerPrefix)};
        case NextOperation::Kind::None:
            state.workExpr = FinalCleanUp(state.workExpr);
            return {Ending::Answer, std::string(text::kAnswerPrefix) + state.workExpr};
        }
        if (outcome) {
            return *std::move(outcome);
        }
    }
}

} // namespace tavrix::engine
