#pragma once
// Shows what a calculation run left: the answer line, the step lists and, for an answer with
// the replace option on, the answer written into the field. The order is the run's own: the
// answer line is reset first, the lists next, and EditState becomes 0 only at the very end,
// after the field's write has set it to 1.

#include <cstdint>
#include <functional>
#include <tavrix/engine/Calculate.hpp>

class QLabel;

namespace tavrix::ui {

class EditHistory;
class ExpressionField;
class StepListModel;
class StepListView;

/// The prefix of the answer line, and its whole text while a run is going on.
inline constexpr char16_t kAnswerPrefix[] = u"Ответ: ";

struct RunTargets {
    ExpressionField& Primer;
    QLabel& Otvet;
    StepListModel& actions;
    StepListModel& remainders;
    StepListView& DirC;
    StepListView& DirPr;
    EditHistory& history;
    /// The modal internal-error box; returns when it is closed.
    std::function<void()> showInternalError;
};

/// ReplaceFlag: only exactly 1 writes the answer into the field.
void ApplyRun(engine::CalcRun run, const RunTargets& targets, std::int32_t ReplaceFlag);

} // namespace tavrix::ui
