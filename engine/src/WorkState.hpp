#pragma once
// What the reduction works on during one run: WorkExpr, the sink that takes each line as the
// step makes it, and buffers reused for every step so that a long run does not allocate a
// text per step.

#include "FoldSigns.hpp"
#include "StepLines.hpp"

#include <optional>
#include <string>
#include <tavrix/engine/LineSink.hpp>

namespace tavrix::engine {

/// How a step, or the reduction as a whole, ended the run, and the answer line's text.
struct StepStop {
    Ending ending = Ending::Message;
    std::string answerLine;
};

/// std::nullopt: the step is done and the next pass begins.
using StepOutcome = std::optional<StepStop>;

inline StepStop StopWithMessage(std::string_view message) {
    return {Ending::Message, std::string(message)};
}

class WorkState {
public:
    WorkState(std::string expression, LineSink& sink)
        : workExpr(std::move(expression)), sink_(sink) {}

    std::string workExpr;
    std::string spliced; ///< the new expression before its signs are folded

    /// The number of the step about to be logged.
    int nextStep() const { return stepsDone_ + 1; }

    /// The buffer a step writes its action line into before logAction().
    std::string& actionLine() { return line_; }
    void logAction() { sink_.action(line_); }

    /// WorkExpr becomes `spliced` with its signs folded, and its remainder line is logged.
    void commitSplice(int step, StepKind kind) {
        FoldSignsInto(spliced, PlusAfterBracket::Drop, workExpr);
        WriteRemainderPrefix(step, kind, line_);
        line_ += workExpr;
        sink_.remainder(line_);
        ++stepsDone_;
    }

private:
    LineSink& sink_;
    std::string line_;
    int stepsDone_ = 0;
};

} // namespace tavrix::engine
