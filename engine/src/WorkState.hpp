// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reduction works on during one run: WorkExpr, the sink that takes each line as the
// step makes it, the buffers every step reuses for its lines, and where each step's change
// lies in the text before it.

#include "ChangeTracker.hpp"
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
    /// `given` is the text the run was given and must outlive the state; `reductionStart`
    /// the text the reduction starts on.
    WorkState(std::string_view given, std::string reductionStart, LineSink& sink)
        : workExpr(reductionStart), sink_(sink), changes_(given, std::move(reductionStart)) {}

    WorkText workExpr;

    /// The number of the step about to be logged.
    int nextStep() const { return stepsDone_ + 1; }

    /// The buffer a step writes its action line into before logAction().
    std::string& actionLine() { return line_; }
    void logAction() { sink_.action(line_); }

    /// A rewrite of WorkExpr that no row shows.
    void noteSilentRewrite(const Rewrite& rewrite) { changes_.silent(rewrite); }

    /// The remainder line of the step just done, whose rewrite of WorkExpr this was: its
    /// label and WorkExpr as it is now; then what the step changed.
    void logRemainder(int step, StepKind kind, const Rewrite& rewrite) {
        WriteRemainderPrefix(step, kind, line_);
        sink_.remainder(workExpr.withPrefix(line_));
        sink_.stepChanged(changes_.step(rewrite));
        ++stepsDone_;
    }

private:
    LineSink& sink_;
    ChangeTracker changes_;
    std::string line_;
    int stepsDone_ = 0;
};

} // namespace tavrix::engine
