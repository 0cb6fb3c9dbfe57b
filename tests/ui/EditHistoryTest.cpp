// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history on its own: the order of its slots, the caret values kept with them,
// Undo and Redo, the cut of the Redo branch, the shift when all 101 slots are used, and
// EditState, with an answer written back.

#include <gtest/gtest.h>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/EditHistory.hpp>

namespace tavrix::ui {
namespace {

// Undo as the window does it: step back, write the field (which notifies), set the caret.
EditHistory::Entry Undo(EditHistory& history) {
    EditHistory::Entry entry = history.stepBack();
    // The entry is a copy taken before this call, so the caret handed back is the slot's own and
    // not the 0 passed here. The call itself adds no slot: it stands for the field's notification
    // and ends the Restoring state that stepBack set.
    history.recordChange(entry.text, 0);
    return entry;
}

// The mirror of Undo, with the same order: first the step, then the notification of the restoring
// write, which must not be recorded as a new edit or the rest of the Redo branch would be cut.
EditHistory::Entry Redo(EditHistory& history) {
    EditHistory::Entry entry = history.stepForward();
    history.recordChange(entry.text, 0);
    return entry;
}

// Slot 0 exists from the start and holds the empty text, so position 0 is a real entry and not a
// mark for "nothing recorded". The state starts as Answered, not Edited.
TEST(EditHistory, StartsAsTheEmptyFieldWithNothingToUndo) {
    const EditHistory history;
    EXPECT_EQ(history.position(), 0);
    EXPECT_EQ(history.top(), 0);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.slot(0).text, QString());
    EXPECT_EQ(history.slot(0).caret, 0);
    EXPECT_EQ(history.editState(), EditState::Answered);
}

// The slots are 0 "", 1 "1", 2 "1+" and 3 "1+2". The position goes 3, 2, 1 and back to 2, while
// the top stays at 3.
TEST(EditHistory, UndoAndRedoWalkTheRecordedTextsWithTheirCarets) {
    EditHistory history;
    history.recordChange(Q(u"1"), 1);
    history.recordChange(Q(u"1+"), 2);
    history.recordChange(Q(u"1+2"), 3);
    ASSERT_EQ(history.position(), 3);

    EditHistory::Entry entry = Undo(history);
    EXPECT_EQ(entry.text, Q(u"1+"));
    EXPECT_EQ(entry.caret, 2);
    entry = Undo(history);
    EXPECT_EQ(entry.text, Q(u"1"));
    EXPECT_EQ(entry.caret, 1);
    entry = Redo(history);
    EXPECT_EQ(entry.text, Q(u"1+"));
    EXPECT_EQ(history.position(), 2);
    EXPECT_EQ(history.top(), 3) << "restoring records nothing and keeps the Redo branch";
}

TEST(EditHistory, AnEditAfterUndoCutsTheRedoBranch) {
    EditHistory history;
    history.recordChange(Q(u"1"), 1);
    history.recordChange(Q(u"1+"), 2);
    history.recordChange(Q(u"1+2"), 3);
    Undo(history);
    Undo(history);
    Redo(history);
    // The position is 2 here and the top is 3, so the new text overwrites slot 3. The top is 3
    // before and after, which is why the slot's text and canRedo are checked as well: the top
    // alone would not show the cut.
    history.recordChange(Q(u"1+5"), 3);
    EXPECT_EQ(history.position(), 3);
    EXPECT_EQ(history.top(), 3);
    EXPECT_FALSE(history.canRedo()) << "1+2 can no longer be reached";
    EXPECT_EQ(history.slot(3).text, Q(u"1+5"));
}

TEST(EditHistory, UndoingToSlotZeroGivesTheEmptyField) {
    EditHistory history;
    history.recordChange(Q(u"7"), 0);
    const EditHistory::Entry entry = Undo(history);
    EXPECT_EQ(entry.text, QString());
    EXPECT_EQ(entry.caret, 0);
    EXPECT_FALSE(history.canUndo());
}

// Change n writes n ones with the caret at n, so each slot's text and caret tell which change it
// came from. Change 101 finds slots 0 to 100 in use: every entry moves down by one, and slot s
// then holds s + 1 ones.
TEST(EditHistory, WhenFullTheOldestTextIsShiftedOutWithItsCaret) {
    EditHistory history;
    for (int n = 1; n <= 100; ++n) {
        history.recordChange(QString(n, u'1'), n);
    }
    ASSERT_EQ(history.position(), 100);
    EXPECT_EQ(history.slot(0).text, QString()) << "100 changes still keep the empty start";

    history.recordChange(QString(101, u'1'), 101);
    EXPECT_EQ(history.position(), 100);
    EXPECT_EQ(history.top(), 100);
    for (int slot = 0; slot <= 100; ++slot) {
        ASSERT_EQ(history.slot(slot).text, QString(slot + 1, u'1')) << "slot " << slot;
        ASSERT_EQ(history.slot(slot).caret, slot + 1) << "slot " << slot;
    }

    // The loop counts the steps as well as looking at the last text, since the shift must cost the
    // oldest entry only: from position 100 there are still 100 steps down to slot 0.
    int undos = 0;
    EditHistory::Entry restored;
    while (history.canUndo()) {
        restored = Undo(history);
        ++undos;
    }
    EXPECT_EQ(undos, 100);
    EXPECT_EQ(restored.text, Q(u"1")) << "the empty start text is gone";
    EXPECT_EQ(restored.caret, 1);
}

TEST(EditHistory, EditStateFollowsEditsRestoresAndAnswers) {
    EditHistory history;
    history.recordChange(Q(u"5"), 1);
    EXPECT_EQ(history.editState(), EditState::Edited);

    history.answerShown();
    EXPECT_EQ(history.editState(), EditState::Answered);

    // stepBack is called directly and not through the Undo helper, because the helper also sends
    // the notification and would hide the Restoring state between the two.
    history.stepBack();
    EXPECT_EQ(history.editState(), EditState::Restoring);
    history.recordChange(QString(), 0);
    EXPECT_EQ(history.editState(), EditState::Edited)
        << "the notification of the restoring write marks the field edited";
    EXPECT_EQ(history.position(), 0);
}

TEST(EditHistory, AnAnswerWrittenBackIsRecordedAndAnsweredAtOnce) {
    EditHistory history;
    history.recordChange(Q(u"2+3*4"), 5);
    // One call does what recordChange followed by answerShown would do: the answer takes slot 2
    // and the state is Answered at once. Undo then brings back slot 1 and leaves the field Edited,
    // since the restored expression is no answer.
    history.recordAnswer(Q(u"14"), 0);
    EXPECT_EQ(history.editState(), EditState::Answered);
    EXPECT_EQ(history.position(), 2);
    EXPECT_EQ(history.slot(2).text, Q(u"14"));
    EXPECT_EQ(history.slot(2).caret, 0);

    const EditHistory::Entry entry = Undo(history);
    EXPECT_EQ(entry.text, Q(u"2+3*4"));
    EXPECT_EQ(entry.caret, 5);
    EXPECT_EQ(history.editState(), EditState::Edited);
}

} // namespace
} // namespace tavrix::ui
