#pragma once
// The expression field's own undo and redo: a fixed ring of 101 texts with their caret
// values, and EditState, which says whether the field was edited since the last answer.
//
// Every change of the field is recorded through Change(), whoever made it. Undo and Redo
// first set EditState to 2, so that the write they make is not recorded again; the change
// notification of that write sets it back to 1.

#include <QString>
#include <array>

namespace tavrix::ui {

class EditHistory {
public:
    /// The current text and up to 100 earlier ones.
    static constexpr int kSlots = 101;
    static constexpr int kLastSlot = kSlots - 1;

    /// EditState values.
    static constexpr int kAnswered = 0;  ///< an answer is shown, nothing edited since
    static constexpr int kEdited = 1;    ///< the field was edited since the last answer
    static constexpr int kRestoring = 2; ///< Undo or Redo is writing the field

    struct Entry {
        QString text;
        int caret = 0;
    };

    /// The field's change notification, with its text and caret value during the write.
    void Change(const QString& text, int caret);

    bool canUndo() const { return HistPos > 0; }
    bool canRedo() const { return HistPos < HistTop; }

    /// The first half of Undo and Redo: EditState becomes 2 and the position moves one slot.
    /// Returns the entry the field is to show; the caller writes the text, then the caret.
    /// Only valid when canUndo() / canRedo() holds.
    Entry stepBack();
    Entry stepForward();

    /// A calculation ended with an answer: Enter does nothing until the field is edited.
    void answerShown() { EditState = kAnswered; }

    int editState() const { return EditState; }
    int pos() const { return HistPos; }
    int top() const { return HistTop; }
    Entry slot(int index) const;

private:
    void shiftOutOldest();

    /// Slot i holds a recorded text and the caret recorded with it. Slot 0 starts as the
    /// empty field with its caret at 0.
    std::array<QString, kSlots> HistText{};
    std::array<int, kSlots> HistCaret{};
    int HistPos = 0;
    int HistTop = 0;
    int EditState = kAnswered;
};

} // namespace tavrix::ui
