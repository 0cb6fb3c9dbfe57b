// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reduction works on during one run: WorkExpr, the sink that takes each line as the
// step makes it, and the buffers every step reuses for its lines.

#include "StepLines.hpp"
#include "WorkText.hpp"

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
    WorkState(std::string_view expression, LineSink& sink) : workExpr(expression), sink_(sink) {}

    WorkText workExpr;

    /// The number of the step about to be logged.
    int nextStep() const { return stepsDone_ + 1; }

    /// The buffer a step writes its action line into before logAction().
    std::string& actionLine() { return line_; }
    void logAction() { sink_.action(line_); }

    /// The remainder line of the step just done: its label and WorkExpr as it is now.
    void logRemainder(int step, StepKind kind) {
        WriteRemainderPrefix(step, kind, line_);
        sink_.remainder(workExpr.withPrefix(line_));
        ++stepsDone_;
    }

private:
    LineSink& sink_;
    std::string line_;
    int stepsDone_ = 0;
};

} // namespace tavrix::engine
