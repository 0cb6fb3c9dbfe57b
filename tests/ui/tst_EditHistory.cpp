// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history as the window drives it: what typing records and with which caret, Undo
// and Redo through the menu restoring text and caret, the keypad's whole-text writes, Undo
// after an answer replaced the expression, and the field's tooltip. The history's own slots,
// the cut of the Redo branch and the shift when it is full are EditHistoryTest's.

#include "WindowUnderTest.hpp"

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

class EditHistoryWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void typingRecordsEachTextWithItsCaret();
    void undoAndRedoRestoreTextAndCaret();
    void undoingToTheStartEmptiesTheField();
    void keypadWriteIsRecordedWithCaretZero();
    void undoAfterAReplacedAnswerBringsBackTheExpression();
    void tooltipFollowsTheText();

private:
    void undo() const { QVERIFY(tested_->choose("EditUndo")); }
    void redo() const { QVERIFY(tested_->choose("EditRedo")); }
};

void EditHistoryWindowTest::typingRecordsEachTextWithItsCaret() {
    tested_->type(QStringLiteral("1+2"));
    const EditHistory& history = tested_->history();
    QCOMPARE(history.position(), 3);
    QCOMPARE(history.slot(1).text, QStringLiteral("1"));
    QCOMPARE(history.slot(1).caret, 1);
    QCOMPARE(history.slot(2).text, QStringLiteral("1+"));
    QCOMPARE(history.slot(2).caret, 2);
    QCOMPARE(history.slot(3).text, QStringLiteral("1+2"));
    QCOMPARE(history.slot(3).caret, 3);

    // A typed root is a whole-text write: recorded with the caret at 0.
    tested_->type(QStringLiteral("k"));
    QCOMPARE(history.slot(4).text, QStringLiteral("1+2K()"));
    QCOMPARE(history.slot(4).caret, 0);
}

void EditHistoryWindowTest::undoAndRedoRestoreTextAndCaret() {
    tested_->type(QStringLiteral("1+2"));
    ExpressionField& field = tested_->expressionField();

    undo();
    QCOMPARE(field.text(), QStringLiteral("1+"));
    QCOMPARE(field.caret(), 2);
    undo();
    QCOMPARE(field.text(), QStringLiteral("1"));
    QCOMPARE(field.caret(), 1);
    redo();
    QCOMPARE(field.text(), QStringLiteral("1+"));
    QCOMPARE(tested_->history().editState(), EditState::Edited);

    tested_->type(QStringLiteral("5")); // cuts the Redo branch
    tested_->openEditMenu();
    QVERIFY(!tested_->action("EditRedo").isEnabled());
}

void EditHistoryWindowTest::undoingToTheStartEmptiesTheField() {
    tested_->type(QStringLiteral("12"));
    undo();
    undo();
    QCOMPARE(tested_->expressionField().text(), QString());
    QCOMPARE(tested_->expressionField().caret(), 0);
    tested_->openEditMenu();
    QVERIFY(!tested_->action("EditUndo").isEnabled());
    QVERIFY(tested_->action("EditRedo").isEnabled());
}

void EditHistoryWindowTest::keypadWriteIsRecordedWithCaretZero() {
    tested_->clickKey(7);
    QCOMPARE(tested_->expressionField().caret(), 1);
    QCOMPARE(tested_->history().slot(1).caret, 0);

    tested_->type(QStringLiteral("+"));
    undo();
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("7"));
    QCOMPARE(tested_->expressionField().caret(), 0);
}

void EditHistoryWindowTest::undoAfterAReplacedAnswerBringsBackTheExpression() {
    tested_->type(QStringLiteral("2+3*4"));
    tested_->pressEnter();
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("14"));
    const EditHistory& history = tested_->history();
    QCOMPARE(history.slot(history.position()).text, QStringLiteral("14"));
    QCOMPARE(history.slot(history.position()).caret, 0);
    QCOMPARE(history.editState(), EditState::Answered);

    undo();
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+3*4"));
    QCOMPARE(tested_->expressionField().caret(), 5);
    QCOMPARE(history.editState(), EditState::Edited);

    tested_->pressEnter(); // the restored expression calculates again
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("14"));
}

void EditHistoryWindowTest::tooltipFollowsTheText() {
    tested_->type(QStringLiteral("2+"));
    QCOMPARE(tested_->expressionField().toolTip(), QStringLiteral("2+"));
    undo();
    QCOMPARE(tested_->expressionField().toolTip(), QStringLiteral("2"));
}

QTEST_MAIN(EditHistoryWindowTest)
#include "tst_EditHistory.moc"
