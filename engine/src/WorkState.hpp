#pragma once
// What the reduction works on during one run: WorkExpr, the lines logged so far, and a
// buffer reused for every rewrite so that a long run does not allocate a text per step.

#include "FoldSigns.hpp"
#include "StepLines.hpp"

#include <optional>
#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <vector>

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

struct WorkState {
    std::string workExpr;
    std::vector<std::string> actions;    ///< DirC
    std::vector<std::string> remainders; ///< DirPr
    std::string spliced;                 ///< the new expression before its signs are folded

    /// The number of the step about to be logged: lines in DirC so far, plus 1.
    int nextStep() const { return static_cast<int>(actions.size()) + 1; }

    /// WorkExpr becomes `spliced` with its signs folded, and its remainder line is logged.
    void commitSplice(int step, StepKind kind) {
        FoldSignsInto(spliced, PlusAfterBracket::Drop, workExpr);
        remainders.push_back(RemainderLine(step, kind, workExpr));
    }
};

} // namespace tavrix::engine
