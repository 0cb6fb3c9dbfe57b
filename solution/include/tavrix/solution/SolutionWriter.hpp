// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solution written to a stream while the engine runs: the action lines go out as they
// come, the remainder lines are held as their changes until the action list is complete, and
// the answer line closes the text. Nothing else of the run is kept, and no whole-text string
// is built.
//
// For a terminal, the part of each remainder line that its step wrote can be set in bold
// (ANSI SGR 1, ended by SGR 22, so that colours the terminal already shows stay). Which part
// that is comes from stepChanged(), right after the line.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>
#include <tavrix/solution/LineStore.hpp>
#include <vector>

namespace tavrix::solution {

/// How the written part of a remainder line is shown.
enum class Emphasis {
    Plain, ///< as every other character: the text is the same as the copy commands'
    Bold,  ///< between "\x1b[1m" and "\x1b[22m"
};

class SolutionWriter final : public engine::LineSink {
public:
    /// `out` must outlive the writer. The expression is copied.
    SolutionWriter(std::ostream& out, std::string_view expression,
                   Emphasis emphasis = Emphasis::Plain);

    void listsEmptied() override;
    void action(std::string_view line) override;
    void remainder(std::string_view line) override;
    /// Keeps where the step wrote in its remainder line, when the writer shows it.
    void stepChanged(const engine::StepChange& change) override;
    /// Writes what is still due: the heading and lines of the remainder list and the answer
    /// line, `end.answerLine`. The text is not cut, whatever its length.
    void finished(const engine::RunEnd& end) override;

private:
    void writeHeadOnce();
    void holdWaitingRemainder(const engine::StepChange* change);

    std::ostream& out_;
    std::string expression_;
    /// The remainder lines, read once, from the first on: no whole copies are needed to
    /// reach any of them, so a long run holds little more than its changes.
    LineStore heldRemainders_{0};
    /// With Emphasis::Bold, the written span of each held remainder line, in the line's
    /// expression; empty for a step that told none. Nothing is kept for plain text.
    std::vector<engine::TextSpan> writtenSpans_;
    Emphasis emphasis_;
    /// The remainder line whose change is yet to come: the store takes the two together.
    std::optional<std::string_view> waitingRemainder_;
    bool changesCome_ = false;
    std::size_t actionCount_ = 0;
    bool headWritten_ = false;
};

} // namespace tavrix::solution
