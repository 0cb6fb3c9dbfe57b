// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression field's own undo and redo: a fixed ring of 101 texts with their caret
// values, and the edit state, which says whether the field was edited since the last answer.
//
// Every change of the field is recorded through recordChange(), whoever made it, except a
// calculation's answer written back, which recordAnswer() records. Undo and Redo first set the
// state to Restoring, so that the write they make is not recorded again; the change
// notification of that write sets it back to Edited.

#include <QString>
#include <array>

namespace tavrix::ui {

enum class EditState {
    Answered,  ///< an answer is shown, nothing edited since
    Edited,    ///< the field was edited since the last answer
    Restoring, ///< Undo or Redo is writing the field
};

class EditHistory {
public:
    /// The current text and up to 100 earlier ones.
    static constexpr int kSlots = 101;
    static constexpr int kLastSlot = kSlots - 1;

    struct Entry {
        QString text;
        int caret = 0;
    };

    /// The field's change notification, with its text and caret value during the write.
    void recordChange(const QString& text, int caret);
    /// The change notification of an answer written into the field: recorded like any
    /// change, and the state becomes Answered at once.
    void recordAnswer(const QString& text, int caret);

    bool canUndo() const { return historyPosition_ > 0; }
    bool canRedo() const { return historyPosition_ < historyTop_; }

    /// The first half of Undo and Redo: the state becomes Restoring and the position moves one
    /// slot. Returns the entry the field is to show; the caller writes the text, then the
    /// caret. Only valid when canUndo() / canRedo() holds.
    Entry stepBack();
    Entry stepForward();

    /// A calculation ended with an answer that was not written into the field: Enter does
    /// nothing until the field is edited.
    void answerShown() { editState_ = EditState::Answered; }
    /// A load of the text the field held already: nothing to record, yet Enter calculates
    /// again, as after any load.
    void reloaded() { editState_ = EditState::Edited; }

    EditState editState() const { return editState_; }
    int position() const { return historyPosition_; }
    int top() const { return historyTop_; }
    Entry slot(int index) const;

private:
    /// Takes the text into the next slot, unless Undo or Redo is writing it.
    void store(const QString& text, int caret);
    void shiftOutOldest();

    /// Slot i holds a recorded text and the caret recorded with it. Slot 0 starts as the
    /// empty field with its caret at 0.
    std::array<QString, kSlots> historyTexts_{};
    std::array<int, kSlots> historyCarets_{};
    int historyPosition_ = 0;
    int historyTop_ = 0;
    EditState editState_ = EditState::Answered;
};

} // namespace tavrix::ui
