#include "RunApplier.hpp"

#include <QLabel>
#include <tavrix/engine/Texts.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/ui/EditHistory.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui {

namespace {

using platform::FromUtf8;

void ShowSteps(engine::CalcRun& run, const RunTargets& targets) {
    if (run.listsEmptied) {
        targets.actions.clear();
        targets.remainders.clear();
        targets.actionList.setToolTip(QString());
        targets.remainderList.setToolTip(QString());
    }
    targets.actions.append(std::move(run.actions));
    targets.remainders.append(std::move(run.remainders));
}

void ShowAnswer(const engine::CalcRun& run, const RunTargets& targets, bool replaceWithAnswer) {
    if (replaceWithAnswer) {
        const QString answer = FromUtf8(run.workExpr);
        if (targets.expressionField.assignText(answer)) {
            targets.expressionField.setCaret(static_cast<int>(answer.size()));
        }
    }
    targets.answerLine.setText(FromUtf8(run.answerLine));
    targets.history.answerShown();
}

} // namespace

void ApplyRun(engine::CalcRun run, const RunTargets& targets, bool replaceWithAnswer) {
    targets.answerLine.setText(FromUtf8(engine::text::kAnswerPrefix));
    ShowSteps(run, targets);
    switch (run.ending) {
    case engine::Ending::Check:
        targets.answerLine.setText(FromUtf8(run.answerLine));
        targets.expressionField.setCaret(run.caret);
        targets.expressionField.setFocus();
        break;
    case engine::Ending::Message:
        targets.answerLine.setText(FromUtf8(run.answerLine));
        break;
    case engine::Ending::Internal:
        // The answer line keeps "Ответ: ", and the box shows over the steps done so far.
        targets.showInternalError();
        break;
    case engine::Ending::Answer:
        ShowAnswer(run, targets, replaceWithAnswer);
        break;
    }
}

} // namespace tavrix::ui
