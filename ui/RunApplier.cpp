/*
 * Puts the result of one calculation run on screen, with the run's ending deciding what happens
 * after the steps are listed. ApplyRun() takes the run by value, so ShowSteps() can move the step
 * lines out of it; the texts, the caret and the ending stay usable for the code that follows. Only
 * an answer resets EditState, so after the other endings Enter can run the same text again.
 */
#include "ui/RunApplier.hpp"

#include "ui/EditHistory.hpp"
#include "ui/ExpressionField.hpp"
#include "ui/StepListModel.hpp"
#include "ui/StepListView.hpp"

#include <QLabel>

namespace tavrix::ui {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowSteps(engine::CalcRun& run, const RunTargets& targets) {
    // Without this flag the new lines are added after those of earlier runs.
    if (run.listsEmptied) {
        targets.actions.clear();
        targets.remainders.clear();
        targets.DirC.setToolTip(QString());
        targets.DirPr.setToolTip(QString());
    }
    targets.actions.append(std::move(run.actions));
    targets.remainders.append(std::move(run.remainders));
}

void ShowAnswer(const engine::CalcRun& run, const RunTargets& targets, std::int32_t ReplaceFlag) {
    if (ReplaceFlag == 1) {
        const QString answer = FromUtf8(run.workExpr);
        if (targets.Primer.assignText(answer)) {
            // Puts the caret behind the last character: an answer of "12.5" gives 4.
            targets.Primer.setCaret(static_cast<int>(answer.size()));
        }
    }
    targets.Otvet.setText(FromUtf8(run.answerLine));
    targets.history.answerShown();
}

} // namespace

void ApplyRun(engine::CalcRun run, const RunTargets& targets, std::int32_t ReplaceFlag) {
    targets.Otvet.setText(QString::fromUtf16(kAnswerPrefix));
    ShowSteps(run, targets);
    switch (run.ending) {
    case engine::Ending::Check:
        targets.Otvet.setText(FromUtf8(run.answerLine));
        targets.Primer.setCaret(run.caret);
        targets.Primer.setFocus();
        break;
    case engine::Ending::Message:
        targets.Otvet.setText(FromUtf8(run.answerLine));
        break;
    case engine::Ending::Internal:
        // The answer line keeps "Ответ: ", and the box shows over the steps done so far.
        targets.showInternalError();
        break;
    case engine::Ending::Answer:
        ShowAnswer(run, targets, ReplaceFlag);
        break;
    }
}

} // namespace tavrix::ui
