// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a calculation run in the window as the engine makes it: the lines go into the step
// lists, and when the run is over, the answer line, the caret of a failed check and, for an
// answer with the replace option on, the answer written into the field.
//
// Taking a line only stores it; the lists show the run's lines in one go when it is over.
// The answer line is written once, with the run's final text, so a screen reader hears one
// change per run; only on the internal-error path does it read "Ответ: " while the box is up.
// An answer written back into the field is recorded by that write, which leaves the edit
// state Answered; an answer shown only in the answer line tells the history itself.

#include "ListedRun.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>

namespace tavrix::ui {

class AnswerLine;
class EditHistory;
class ExpressionField;
class StepListModel;
class StepListView;

struct RunTargets {
    ExpressionField& expressionField;
    AnswerLine& answerLine;
    StepListModel& actions;
    StepListModel& remainders;
    StepListView& actionList;
    StepListView& remainderList;
    EditHistory& history;
    /// Which run the lists show; kept up to date for the solution.
    ListedRun& listedRun;
    /// The modal internal-error box; returns when it is closed.
    std::function<void()> showInternalError;
};

class RunApplier final : public engine::LineSink {
public:
    /// `expression` is the text being calculated. With `replaceWithAnswer` on, an answer is
    /// written into the field as well.
    RunApplier(const RunTargets& targets, std::string expression, bool replaceWithAnswer);

    void listsEmptied() override;
    void action(std::string_view line) override;
    void remainder(std::string_view line) override;
    void stepChanged(const engine::StepChange& change) override;
    void finished(const engine::RunEnd& end) override;

private:
    void showAnswer(const engine::RunEnd& end);
    void storeWaitingRemainder();

    const RunTargets& targets_;
    std::string expression_;
    bool replaceWithAnswer_;
    bool listsEmptied_ = false;
    /// The remainder line whose change is yet to come: the list stores the two together.
    std::optional<std::string_view> waitingRemainder_;
    bool changesCome_ = false;
};

} // namespace tavrix::ui
