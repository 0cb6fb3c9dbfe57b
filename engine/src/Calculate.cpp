// One calculation run, phase by phase. The first phase that ends the run stops the rest.
//
//   1. The answer line reads "Ответ: " and WorkExpr takes the field's text.
//   2. Bracket checks on the text as typed; a failure here keeps the previous run's lists.
//   3. The lists are emptied; FoldSigns; the operation checks on the folded text.
//   4. The implicit multiplications are inserted.
//   5. The reduction: per pass, the group search and the operator choice pick an arithmetic
//      step or a root step, each logged in DirC and DirPr; the final clean-up gives the answer.
//
// A failed check reports its message and caret; a step stops with a message, or through the
// internal-error path when the text is one the reduction cannot read.

#include "Checks.hpp"
#include "FoldSigns.hpp"
#include "ImplicitMultiplication.hpp"
#include <tavrix/engine/Texts.hpp>
#include "Reduction.hpp"
#include "WorkState.hpp"

#include <tavrix/engine/Calculate.hpp>

namespace tavrix::engine {
namespace {

CalcRun CheckFailed(const CheckFailure& failure, std::string workExpr, bool listsEmptied) {
    CalcRun run;
    run.ending = Ending::Check;
    run.answerLine = std::string(failure.message);
    run.caret = failure.caret;
    run.listsEmptied = listsEmptied;
    run.workExpr = std::move(workExpr);
    return run;
}

} // namespace

CalcRun Calculate(std::string_view fieldText) {
    std::string workExpr(fieldText);
    if (const auto failure = CheckBrackets(workExpr)) {
        return CheckFailed(*failure, std::move(workExpr), false);
    }
    workExpr = FoldSigns(workExpr, PlusAfterBracket::Keep);
    if (const auto failure = CheckOperations(workExpr)) {
        return CheckFailed(*failure, std::move(workExpr), true);
    }

    WorkState state;
    state.workExpr = InsertImplicitMultiplication(workExpr);
    StepStop end = Reduce(state);

    CalcRun run;
    run.ending = end.ending;
    run.answerLine = std::move(end.answerLine);
    run.listsEmptied = true;
    run.actions = std::move(state.actions);
    run.remainders = std::move(state.remainders);
    run.workExpr = std::move(state.workExpr);
    return run;
}

// Replays a finished run through the sink, until the reduction streams its lines itself.
void Calculate(std::string_view fieldText, LineSink& sink) {
    const CalcRun run = Calculate(fieldText);
    if (run.listsEmptied) {
        sink.listsEmptied();
    }
    for (std::size_t i = 0; i < run.actions.size(); ++i) {
        sink.action(run.actions[i]);
        sink.remainder(run.remainders[i]);
    }
    sink.finished({run.ending, run.answerLine, run.caret, run.workExpr});
}

std::string RemainderExpression(std::string_view remainderLine) {
    std::string_view rest = remainderLine;
    if (const std::size_t label = rest.find(')'); label != std::string_view::npos &&
                                                  rest.substr(0, label).find_first_not_of(
                                                      " 0123456789") == std::string_view::npos) {
        rest.remove_prefix(label + 1);
    }
    std::string expression;
    for (const char c : rest) {
        if (c != ' ') {
            expression += c;
        }
    }
    return expression;
}

std::string InternalErrorText(std::string_view contactAddress) {
    std::string message(text::kInternalErrorBefore);
    message += contactAddress;
    return message;
}

} // namespace tavrix::engine
