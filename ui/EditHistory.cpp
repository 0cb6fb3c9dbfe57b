/*
 * Keeps the texts in slots from oldest to newest, with HistPos on the current one and HistTop on
 * the last one redo can reach. Recording sets both, while stepping moves only HistPos. A full
 * history gives up its oldest text to take a new one.
 */
#include "ui/EditHistory.hpp"

#include <algorithm>

namespace tavrix::ui {

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void EditHistory::Change(const QString& text, int caret) {
    if (EditState < kRestoring) {
        if (HistPos < kLastSlot) {
            ++HistPos;
            // Drops the redo entries: after three edits and two undos HistPos is 1 and HistTop 3;
            // a new edit then lands in slot 2 and HistTop becomes 2.
            HistTop = HistPos;
        } else {
            shiftOutOldest();
        }
        HistText[At(HistPos)] = text;
        HistCaret[At(HistPos)] = caret;
    }
    EditState = kEdited;
}

void EditHistory::shiftOutOldest() {
    // Only reached when full, with HistPos and HistTop both at the last slot.
    const auto end = At(HistTop) + 1;
    // Slots 1 to 100 move down to 0 to 99, and the caller then overwrites slot 100.
    std::move(HistText.begin() + 1, HistText.begin() + end, HistText.begin());
    std::move(HistCaret.begin() + 1, HistCaret.begin() + end, HistCaret.begin());
}

EditHistory::Entry EditHistory::stepBack() {
    EditState = kRestoring;
    --HistPos;
    return slot(HistPos);
}

EditHistory::Entry EditHistory::stepForward() {
    EditState = kRestoring;
    ++HistPos;
    return slot(HistPos);
}

EditHistory::Entry EditHistory::slot(int index) const {
    return Entry{HistText.at(At(index)), HistCaret.at(At(index))};
}

} // namespace tavrix::ui
