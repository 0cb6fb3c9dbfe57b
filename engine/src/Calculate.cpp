// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation run, phase by phase. The first phase that ends the run stops the rest.
//
//   1. WorkExpr takes the expression without its blanks.
//   2. Bracket checks; a failure here keeps the previous run's lines current.
//   3. The sink hears that the lines are emptied; FoldSigns; the operation checks on the
//      folded text.
//   4. The implicit multiplications are inserted.
//   5. The reduction: per pass, the group search and the operator choice pick an arithmetic
//      step or a root step, each handing its action line and remainder line to the sink; the
//      final clean-up gives the answer.
//
// A failed check reports its message and its caret, put back into the text with its blanks;
// a step stops with a message, or through the internal-error path when the text is one the
// reduction cannot read.

#include "Blanks.hpp"
#include "Checks.hpp"
#include "FoldSigns.hpp"
#include "ImplicitMultiplication.hpp"
#include "Reduction.hpp"
#include "WorkState.hpp"

#include <tavrix/engine/Calculate.hpp>
#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {
namespace {

void CheckFailed(const CheckFailure& failure, std::string_view expression,
                 std::string_view workExpr, LineSink& sink) {
    const int caret = CaretWithBlanks(expression, failure.caret);
    sink.finished({Ending::Check, failure.message, caret, workExpr});
}

/// Keeps every line of a run, for the callers that show the run only once it is over.
class RunCollector final : public LineSink {
public:
    explicit RunCollector(CalcRun& run) : run_(run) {}

    void listsEmptied() override { run_.listsEmptied = true; }
    void action(std::string_view line) override { run_.actions.emplace_back(line); }
    void remainder(std::string_view line) override { run_.remainders.emplace_back(line); }
    void stepChanged(const StepChange& change) override { run_.changes.push_back(change); }
    void finished(const RunEnd& end) override {
        run_.ending = end.ending;
        run_.answerLine = end.answerLine;
        run_.caret = end.caret;
        run_.workExpr = end.finalText;
    }

private:
    CalcRun& run_;
};

} // namespace

void Calculate(std::string_view expression, LineSink& sink) {
    std::string workExpr = WithoutBlanks(expression);
    if (const auto failure = CheckBrackets(workExpr)) {
        CheckFailed(*failure, expression, workExpr, sink);
        return;
    }
    sink.listsEmptied();
    workExpr = FoldSigns(workExpr, PlusAfterBracket::Keep);
    if (const auto failure = CheckOperations(workExpr)) {
        CheckFailed(*failure, expression, workExpr, sink);
        return;
    }
    WorkState state(expression, InsertImplicitMultiplication(workExpr), sink);
    const StepStop end = Reduce(state, workExpr);
    sink.finished({end.ending, end.answerLine, 0, workExpr});
}

CalcRun Calculate(std::string_view expression) {
    CalcRun run;
    RunCollector collector(run);
    Calculate(expression, collector);
    return run;
}

namespace {

/// The length of a remainder line's label: a blank, the step number and ")"; 0 when the text
/// has none, and anything else is part of the expression.
std::size_t LabelLength(std::string_view line) {
    const std::size_t digits = line.find_first_not_of("0123456789", 1);
    if (line.starts_with(' ') && digits != std::string_view::npos && digits > 1 &&
        line[digits] == ')') {
        return digits + 1;
    }
    return 0;
}

} // namespace

std::size_t RemainderExpressionStart(std::string_view remainderLine) {
    std::size_t start = LabelLength(remainderLine);
    if (start == 0) {
        return 0;
    }
    // The blank after the label, and the one more a root step's line has.
    for (int blank = 0; blank < 2 && start < remainderLine.size() && remainderLine[start] == ' ';
         ++blank) {
        ++start;
    }
    return start;
}

std::string RemainderExpression(std::string_view remainderLine) {
    std::string_view rest = remainderLine;
    rest.remove_prefix(LabelLength(rest));
    std::string expression;
    expression.reserve(rest.size());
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
