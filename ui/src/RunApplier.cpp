// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunApplier.hpp"

#include <tavrix/platform/Utf8.hpp>
#include <tavrix/ui/AnswerLine.hpp>
#include <tavrix/ui/EditHistory.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui {

using platform::FromUtf8;

// Carries one calculation run from the engine into the window's controls. When the run calls
// listsEmptied(), both models are cleared and the expression is recorded in listedRun; the lines
// that follow are stored in the models unseen. finished() publishes them and then sets the answer
// line by the way the run ended. The targets are held by reference, so the RunTargets object must
// outlive the applier.
RunApplier::RunApplier(const RunTargets& targets, std::string expression, bool replaceWithAnswer)
    : targets_(targets), expression_(std::move(expression)), replaceWithAnswer_(replaceWithAnswer) {
}

void RunApplier::listsEmptied() {
    // A run that ends without this call leaves the old lists standing, so finished() then keeps
    // their recorded answer line too.
    listsEmptied_ = true;
    targets_.actions.clear();
    targets_.remainders.clear();
    targets_.actionList.setToolTip(QString());
    targets_.remainderList.setToolTip(QString());
    // The text is moved out, so only the first call in an applier's life records it.
    targets_.listedRun.expression = std::move(expression_);
    targets_.listedRun.answerLine.clear();
}

void RunApplier::action(std::string_view line) {
    storeWaitingRemainder();
    targets_.actions.store(line);
}

// Once the run hands over changes, a remainder line waits for its own, which the list stores
// with it; a run's first line, and every line of a caller that hands over none, is stored at
// once.
void RunApplier::remainder(std::string_view line) {
    storeWaitingRemainder();
    if (changesCome_) {
        waitingRemainder_ = line;
    } else {
        targets_.remainders.store(line);
    }
}

void RunApplier::stepChanged(const engine::StepChange& change) {
    if (waitingRemainder_) {
        targets_.remainders.store(*waitingRemainder_, &change);
        waitingRemainder_.reset();
    } else {
        targets_.remainders.storeChange(change);
    }
    changesCome_ = true;
}

void RunApplier::storeWaitingRemainder() {
    if (waitingRemainder_) {
        targets_.remainders.store(*waitingRemainder_);
        waitingRemainder_.reset();
    }
}

void RunApplier::finished(const engine::RunEnd& end) {
    storeWaitingRemainder();
    targets_.actions.publish();
    targets_.remainders.publish();
    if (listsEmptied_) {
        targets_.listedRun.answerLine = std::string(end.answerLine);
    }
    switch (end.ending) {
    case engine::Ending::Check:
        targets_.answerLine.showText(FromUtf8(end.answerLine));
        targets_.expressionField.setCaret(end.caret);
        targets_.expressionField.setFocus();
        break;
    case engine::Ending::Message:
        targets_.answerLine.showText(FromUtf8(end.answerLine));
        break;
    case engine::Ending::Internal:
        // The line reads "Ответ: ", as the run left it, and the box shows over the steps
        // done so far.
        targets_.answerLine.showText(FromUtf8(end.answerLine));
        targets_.showInternalError();
        break;
    case engine::Ending::Answer:
        showAnswer(end);
        break;
    }
}

void RunApplier::showAnswer(const engine::RunEnd& end) {
    bool written = false;
    if (replaceWithAnswer_) {
        const QString answer = FromUtf8(end.finalText);
        written = targets_.expressionField.assignAnswer(answer);
        if (written) {
            targets_.expressionField.setCaret(static_cast<int>(answer.size()));
        }
    }
    targets_.answerLine.showText(FromUtf8(end.answerLine));
    // A written answer was recorded as answered by its own write.
    if (!written) {
        targets_.history.answerShown();
    }
}

} // namespace tavrix::ui
