#pragma once
// Shows what a calculation run left: the answer line, the step lists and, for an answer with
// the replace option on, the answer written into the field. The order is the run's own: the
// answer line is reset first, the lists next, and the edit state becomes Answered only at the
// very end, after the field's write has set it to Edited.

#include <functional>
#include <tavrix/engine/Calculate.hpp>

class QLabel;

namespace tavrix::ui {

class EditHistory;
class ExpressionField;
class StepListModel;
class StepListView;

struct RunTargets {
    ExpressionField& expressionField;
    QLabel& answerLine;
    StepListModel& actions;
    StepListModel& remainders;
    StepListView& actionList;
    StepListView& remainderList;
    EditHistory& history;
    /// The modal internal-error box; returns when it is closed.
    std::function<void()> showInternalError;
};

/// With `replaceWithAnswer` on, an answer is written into the field as well.
void ApplyRun(engine::CalcRun run, const RunTargets& targets, bool replaceWithAnswer);

} // namespace tavrix::ui
