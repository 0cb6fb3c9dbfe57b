// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <tavrix/ui/EditHistory.hpp>

namespace tavrix::ui {

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

// The entry is stored before the state changes, because store() tests for Restoring. The change
// that an undo or redo causes is thus not recorded, and it ends the restoring.
void EditHistory::recordChange(const QString& text, int caret) {
    store(text, caret);
    editState_ = EditState::Edited;
}

void EditHistory::recordAnswer(const QString& text, int caret) {
    store(text, caret);
    editState_ = EditState::Answered;
}

void EditHistory::store(const QString& text, int caret) {
    if (editState_ == EditState::Restoring) {
        return;
    }
    if (historyPosition_ < kLastSlot) {
        ++historyPosition_;
        // Pulling the top down drops the redo entries: with the position at 3 and the top at 6, a
        // new entry goes to slot 4 and the top becomes 4.
        historyTop_ = historyPosition_;
    } else {
        shiftOutOldest();
    }
    historyTexts_[At(historyPosition_)] = text;
    historyCarets_[At(historyPosition_)] = caret;
}

void EditHistory::shiftOutOldest() {
    // Only reached when full, with the position and the top both at the last slot.
    const auto end = At(historyTop_) + 1;
    // Moves slots 1 to top down by one and frees the last. Texts and carets must move together, as
    // they share an index.
    std::move(historyTexts_.begin() + 1, historyTexts_.begin() + end, historyTexts_.begin());
    std::move(historyCarets_.begin() + 1, historyCarets_.begin() + end, historyCarets_.begin());
}

// The caller must have checked canUndo(). Restoring is set before the text is handed out.
EditHistory::Entry EditHistory::stepBack() {
    editState_ = EditState::Restoring;
    --historyPosition_;
    return slot(historyPosition_);
}

EditHistory::Entry EditHistory::stepForward() {
    editState_ = EditState::Restoring;
    ++historyPosition_;
    return slot(historyPosition_);
}

EditHistory::Entry EditHistory::slot(int index) const {
    // at() throws on an index outside the slots instead of reading past them.
    return Entry{historyTexts_.at(At(index)), historyCarets_.at(At(index))};
}

} // namespace tavrix::ui
