// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history as the window drives it: what typing records and with which caret, Undo
// and Redo through the menu restoring text and caret, the keypad's whole-text writes, Undo
// after an answer replaced the expression, and the field's tooltip. The history's own slots,
// the cut of the Redo branch and the shift when it is full are EditHistoryTest's.

#include "FormFixture.hpp"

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
    void undo() const { QVERIFY(form_->choose("EditUndo")); }
    void redo() const { QVERIFY(form_->choose("EditRedo")); }
};

void EditHistoryWindowTest::typingRecordsEachTextWithItsCaret() {
    form_->type(QStringLiteral("1+2"));
    const EditHistory& history = form_->history();
    QCOMPARE(history.position(), 3);
    QCOMPARE(history.slot(1).text, QStringLiteral("1"));
    QCOMPARE(history.slot(1).caret, 1);
    QCOMPARE(history.slot(2).text, QStringLiteral("1+"));
    QCOMPARE(history.slot(2).caret, 2);
    QCOMPARE(history.slot(3).text, QStringLiteral("1+2"));
    QCOMPARE(history.slot(3).caret, 3);

    // A typed root is a whole-text write: recorded with the caret at 0.
    form_->type(QStringLiteral("k"));
    QCOMPARE(history.slot(4).text, QStringLiteral("1+2K()"));
    QCOMPARE(history.slot(4).caret, 0);
}

void EditHistoryWindowTest::undoAndRedoRestoreTextAndCaret() {
    form_->type(QStringLiteral("1+2"));
    ExpressionField& field = form_->expressionField();

    undo();
    QCOMPARE(field.text(), QStringLiteral("1+"));
    QCOMPARE(field.caret(), 2);
    undo();
    QCOMPARE(field.text(), QStringLiteral("1"));
    QCOMPARE(field.caret(), 1);
    redo();
    QCOMPARE(field.text(), QStringLiteral("1+"));
    QCOMPARE(form_->history().editState(), EditState::Edited);

    form_->type(QStringLiteral("5")); // cuts the Redo branch
    form_->openEditMenu();
    QVERIFY(!form_->action("EditRedo").isEnabled());
}

void EditHistoryWindowTest::undoingToTheStartEmptiesTheField() {
    form_->type(QStringLiteral("12"));
    undo();
    undo();
    QCOMPARE(form_->expressionField().text(), QString());
    QCOMPARE(form_->expressionField().caret(), 0);
    form_->openEditMenu();
    QVERIFY(!form_->action("EditUndo").isEnabled());
    QVERIFY(form_->action("EditRedo").isEnabled());
}

void EditHistoryWindowTest::keypadWriteIsRecordedWithCaretZero() {
    form_->clickKey(7);
    QCOMPARE(form_->expressionField().caret(), 1);
    QCOMPARE(form_->history().slot(1).caret, 0);

    form_->type(QStringLiteral("+"));
    undo();
    QCOMPARE(form_->expressionField().text(), QStringLiteral("7"));
    QCOMPARE(form_->expressionField().caret(), 0);
}

void EditHistoryWindowTest::undoAfterAReplacedAnswerBringsBackTheExpression() {
    form_->type(QStringLiteral("2+3*4"));
    form_->pressEnter();
    QCOMPARE(form_->expressionField().text(), QStringLiteral("14"));
    const EditHistory& history = form_->history();
    QCOMPARE(history.slot(history.position()).text, QStringLiteral("14"));
    QCOMPARE(history.slot(history.position()).caret, 0);
    QCOMPARE(history.editState(), EditState::Answered);

    undo();
    QCOMPARE(form_->expressionField().text(), QStringLiteral("2+3*4"));
    QCOMPARE(form_->expressionField().caret(), 5);
    QCOMPARE(history.editState(), EditState::Edited);

    form_->pressEnter(); // the restored expression calculates again
    QCOMPARE(form_->expressionField().text(), QStringLiteral("14"));
}

void EditHistoryWindowTest::tooltipFollowsTheText() {
    form_->type(QStringLiteral("2+"));
    QCOMPARE(form_->expressionField().toolTip(), QStringLiteral("2+"));
    undo();
    QCOMPARE(form_->expressionField().toolTip(), QStringLiteral("2"));
}

QTEST_MAIN(EditHistoryWindowTest)
#include "tst_EditHistory.moc"
