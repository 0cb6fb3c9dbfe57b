// SPDX-License-Identifier: GPL-3.0-or-later
// Going on from a step: loading a remainder into the field by a double-click or by Enter in
// the remainder list, as the engine reads the line with a negative number after an operator
// bracketed, once for each press of Enter; a load of the text the field holds already records
// nothing. A double-click in the action list loads nothing.

#include "WindowUnderTest.hpp"

#include <QKeyEvent>
#include <tavrix/ui/StepListModel.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// The tests put lines into the lists through fill() or a real run, load one by mouse or keyboard,
// and then check the field's text, often with the caret, the focus and the history position. The
// position tells a recorded load from one that left the history alone.
class RemainderLoadTest : public WindowTest {
    Q_OBJECT

private slots:
    void doubleClickLoadsTheRemainder_data();
    void doubleClickLoadsTheRemainder();
    void doubleClickInTheActionListOnlySelects();
    void rootStepRemainderLoadsAndCalculates();
    void negativeResultLoadsBracketedAndCalculates();
    void loadOfTheTextHeldAlreadyRecordsNothing();
    void enterInTheListLoadsOncePerPress();
    void heldEnterLoadsOnce();
    void enterPressedElsewhereLoadsNothing();
    void loadIsRecordedAndUndone();
    void loadWithoutASelectedLineDoesNothing();
    void loadForgetsTheFieldsOwnBrackets();
    void typingInAListGoesOnInTheField_data();
    void typingInAListGoesOnInTheField();
    void listKeysKeepTheirMeaningInTheList();

private:
    void fill(const std::vector<std::string>& lines) const { fill("DirPr", lines); }
    // Appends to what the list already holds, as there is no clear() here. Row numbers in the
    // tests count from 0 because they start with an empty list.
    void fill(const char* listName, const std::vector<std::string>& lines) const {
        auto* model = static_cast<StepListModel*>(tested_->list(listName).model());
        for (const std::string& line : lines) {
            model->store(line);
        }
        model->publish();
    }
    // Sends one half of a key stroke to the remainder list. QTest::keyClick() sends a press with
    // its release and sets no auto-repeat flag, so a held key or a stroke split between two
    // widgets needs this.
    void sendEnter(QEvent::Type type, bool autoRepeat) const {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
        QApplication::sendEvent(&tested_->list("DirPr"), &key);
    }
};

void RemainderLoadTest::doubleClickLoadsTheRemainder_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("loaded");

    // The label goes together with the blank after it.
    QTest::newRow("step 3") << " 3) 2+12"
                            << "2+12";
    // The label is as long as its step number makes it, so cutting off a fixed number of
    // characters would leave a ")" or a blank here.
    QTest::newRow("step 12: only the label goes") << " 12) 5"
                                                  << "5";
    // The first ")" ends the label. The one after 4 belongs to the expression and has to stay.
    QTest::newRow("brackets of its own") << " 1) (3+4)*2"
                                         << "(3+4)*2";
    // Two blanks follow the label of such a line, and neither may reach the field.
    QTest::newRow("after a root step: no blank") << " 1)  4+1"
                                                 << "4+1";
    // The minus after E is part of the number, not a sign after an operator, so no brackets are
    // added.
    QTest::newRow("an exponent") << " 2) 1E-05*3"
                                 << "1E-05*3";
    QTest::newRow("a negative number after *") << " 1) 2*-1"
                                               << "2*(-1)";
    // Of the two minus signs, the first subtracts and stays as it is. Only the one directly after
    // the * gets brackets.
    QTest::newRow("after * behind a minus") << " 1) 3-0*-1"
                                            << "3-0*(-1)";
    // The decimal comma is part of the number, so the closing bracket comes after 0,5 and not
    // after 0.
    QTest::newRow("a negative exponent of a power") << " 1) 2^-0,5"
                                                    << "2^(-0,5)";
    // The bracketed number is -4E-05 with its exponent, and the bracket closes before the "+" that
    // follows.
    QTest::newRow("with an exponent form, after /") << " 1) 9,730215/-4E-05+0,1"
                                                    << "9,730215/(-4E-05)+0,1";
}

// Runs once for each row of the data function above.
void RemainderLoadTest::doubleClickLoadsTheRemainder() {
    QFETCH(QString, line);
    fill({" 1) 0", line.toStdString()});
    // Something for the load to replace. Were the remainder inserted instead, the 9 would still be
    // in the text.
    tested_->type(QStringLiteral("9"));
    StepListView& remainders = tested_->list("DirPr");
    const QPoint at = remainders.visualRect(remainders.model()->index(1, 0)).center();

    // A double-click, as the window system delivers it: a click, then the double-click.
    QTest::mouseClick(remainders.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(remainders.viewport(), Qt::LeftButton, {}, at);

    // Compares with the row's "loaded" column. The line clicked is the second one, so loading the
    // first by mistake would give 0.
    QTEST(tested_->expressionField().text(), "loaded");
    QCOMPARE(tested_->expressionField().caret(), 0);
    // The focus stays in the list, so the next step can be chosen without going back to it.
    QCOMPARE(QApplication::focusWidget(), &remainders);
}

void RemainderLoadTest::doubleClickInTheActionListOnlySelects() {
    fill("DirC", {" 1) 3*4= 12"});
    // The remainder list has a line too, so a load set off by mistake would turn the 5 into 2+12.
    fill({" 1) 2+12"});
    tested_->type(QStringLiteral("5"));
    StepListView& actions = tested_->list("DirC");
    const QPoint at = actions.visualRect(actions.model()->index(0, 0)).center();

    QTest::mouseClick(actions.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(actions.viewport(), Qt::LeftButton, {}, at);

    // The tooltip shows that the clicks reached the line.
    QCOMPARE(actions.toolTip(), QStringLiteral(" 1) 3*4= 12"));
    QCOMPARE(tested_->list("DirPr").toolTip(), QString());
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5"));
}

void RemainderLoadTest::rootStepRemainderLoadsAndCalculates() {
    tested_->window().setReplaceWithAnswer(false);
    tested_->expressionField().assignText(QStringLiteral("K(16)+1"));
    tested_->pressEnter();
    // A step that takes a root leaves two blanks after the label: K(16) became 4. The check makes
    // sure that the load below really starts from such a line.
    QCOMPARE(tested_->lines("DirPr").front(), QStringLiteral(" 1)  4+1"));

    tested_->selectLine("DirPr", 0);
    QTest::keyClick(&tested_->list("DirPr"), Qt::Key_Return);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("4+1"));

    tested_->clickKey(kEqualsKey);
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 5"));
}

void RemainderLoadTest::negativeResultLoadsBracketedAndCalculates() {
    tested_->window().setReplaceWithAnswer(false);
    // The bracket gives -1, which the engine writes straight after the operator, as 2*-1. The load
    // turns that into 2*(-1), which calculates to -2.
    tested_->type(QStringLiteral("2*(1-2)"));
    tested_->pressEnter();
    QCOMPARE(tested_->lines("DirPr"),
             (QStringList{QStringLiteral(" 1) 2*-1"), QStringLiteral(" 2) -2")}));

    tested_->selectLine("DirPr", 0);
    QTest::keyClick(&tested_->list("DirPr"), Qt::Key_Return);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2*(-1)"));
    QCOMPARE(tested_->lines("DirPr").front(), QStringLiteral(" 1) 2*-1")); // as the engine wrote it

    tested_->clickKey(kEqualsKey);
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: -2"));
}

void RemainderLoadTest::loadOfTheTextHeldAlreadyRecordsNothing() {
    // 2*3 answered and written back: the field holds 6, and so does the step's line.
    tested_->type(QStringLiteral("2*3"));
    tested_->pressEnter();
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("6"));
    QCOMPARE(tested_->history().editState(), EditState::Answered);
    // Moved off 0, so that the caret check further down shows the load moving it.
    tested_->expressionField().setCaret(1);
    const int recorded = tested_->history().position();
    tested_->selectLine("DirPr", 0);
    StepListView& remainders = tested_->list("DirPr");

    QTest::keyClick(&remainders, Qt::Key_Return);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("6"));
    // The text does not change, so there is no new history entry, and an undo goes back past the
    // load.
    QCOMPARE(tested_->history().position(), recorded);
    // As after any load: the caret at 0, the focus in the list, and Enter calculates again.
    QCOMPARE(tested_->expressionField().caret(), 0);
    QCOMPARE(QApplication::focusWidget(), &remainders);
    // The state leaves Answered even though nothing was recorded. It is what lets the Enter below
    // calculate instead of taking the 6 as an answer already given.
    QCOMPARE(tested_->history().editState(), EditState::Edited);
    // The line already reads "Ответ: 6" from the first run. Overwriting it makes sure that the
    // same text found below comes from a new run.
    tested_->answerLine().setText(QStringLiteral("no run"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 6"));
}

void RemainderLoadTest::enterInTheListLoadsOncePerPress() {
    fill({" 1) 2+12", " 2) 14"});
    tested_->selectLine("DirPr", 0);
    StepListView& remainders = tested_->list("DirPr");
    const int recorded = tested_->history().position();

    QTest::keyClick(&remainders, Qt::Key_Return);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+12"));
    QCOMPARE(tested_->history().editState(), EditState::Edited);
    // One stroke of Enter, one history entry.
    QCOMPARE(tested_->history().position(), recorded + 1);

    // Changes the field so that the two key strokes below can be told apart: Escape has to leave
    // the x, and the keypad's Enter has to replace it.
    tested_->expressionField().assignText(QStringLiteral("x"));
    QTest::keyClick(&remainders, Qt::Key_Escape);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("x")); // other keys do nothing
    // Qt reports the Enter of the keypad as Key_Enter and the main one as Key_Return, so both have
    // to be recognised, here with Shift held as well.
    QTest::keyClick(&remainders, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+12"));
    QCOMPARE(QApplication::focusWidget(), &remainders);
}

void RemainderLoadTest::heldEnterLoadsOnce() {
    fill({" 1) 2+12"});
    tested_->selectLine("DirPr", 0);
    const int recorded = tested_->history().position();

    // A held key: the press, then auto-repeated releases and presses, then the last release.
    sendEnter(QEvent::KeyPress, false);
    // Qt reports each repeat of a held key as a release and a press, both flagged as auto-repeat.
    // That makes 62 events here, of which the first press and the last release are the real ones.
    for (int repeat = 0; repeat < 30; ++repeat) {
        sendEnter(QEvent::KeyRelease, true);
        sendEnter(QEvent::KeyPress, true);
    }
    sendEnter(QEvent::KeyRelease, false);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+12"));
    QCOMPARE(tested_->history().position(), recorded + 1);
}

void RemainderLoadTest::enterPressedElsewhereLoadsNothing() {
    tested_->window().setReplaceWithAnswer(false);
    tested_->type(QStringLiteral("5"));
    // The press goes to the field (as it could go to a box that closes on it); the release
    // comes up in the list, which has the focus by then.
    QTest::keyPress(&tested_->expressionField(), Qt::Key_Return);
    fill({" 1) 2+12"});
    tested_->selectLine("DirPr", 0);
    QCOMPARE(QApplication::focusWidget(), &tested_->list("DirPr"));
    const int recorded = tested_->history().position();
    // The line is selected and the list has the focus, so the missing press is the one thing that
    // keeps this release from loading 2+12.
    sendEnter(QEvent::KeyRelease, false);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5"));
    QCOMPARE(tested_->history().position(), recorded);

    // A press the list had before it lost the focus does not count either.
    sendEnter(QEvent::KeyPress, false);
    // The focus leaves and comes back between press and release, with the line still selected. The
    // list has to forget the press on the way, or the release below would load.
    tested_->expressionField().setFocus();
    tested_->list("DirPr").setFocus();
    sendEnter(QEvent::KeyRelease, false);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5"));
}

void RemainderLoadTest::loadIsRecordedAndUndone() {
    fill({" 1) 2+12"});
    tested_->type(QStringLiteral("7-1"));
    tested_->selectLine("DirPr", 0);
    QTest::keyClick(&tested_->list("DirPr"), Qt::Key_Return);
    // The new entry holds the text as loaded, without its label.
    QCOMPARE(tested_->history().slot(tested_->history().position()).text, QStringLiteral("2+12"));

    // A load is undone in one step, back to the whole text typed before it.
    QVERIFY(tested_->choose("EditUndo"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("7-1"));
}

void RemainderLoadTest::loadWithoutASelectedLineDoesNothing() {
    tested_->type(QStringLiteral("5"));
    const int recorded = tested_->history().position();
    StepListView& remainders = tested_->list("DirPr");
    remainders.setFocus();
    // First case: the list is empty, so Enter finds no line at all.
    QTest::keyClick(&remainders, Qt::Key_Return);

    fill({" 1) 2+12"});
    // Second case: a line is there but not selected. clearSelection() leaves the current index as
    // it is, so Enter has to go by the selection and not by the current line.
    remainders.clearSelection();
    QTest::keyClick(&remainders, Qt::Key_Return);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5"));
    QCOMPARE(tested_->history().position(), recorded);
}

void RemainderLoadTest::loadForgetsTheFieldsOwnBrackets() {
    fill({" 1) (5)"});
    tested_->type(QStringLiteral("(2")); // "(2)", with the field's own ")"
    tested_->selectLine("DirPr", 0);
    QTest::keyClick(&tested_->list("DirPr"), Qt::Key_Return);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(5)"));

    // The loaded ")" stands where the field's own stood, but it is not the field's.
    tested_->expressionField().setFocus();
    // Puts the caret between the 5 and the ")". Had the field still counted that bracket as its
    // own, the typed ")" would step over it and leave (5); it is inserted instead, giving (5)).
    tested_->expressionField().setCaret(2);
    tested_->type(QStringLiteral(")"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(5))"));
}

// Each row names the list that gets the first key, the keys, and the field's text and caret
// afterwards. The field holds 2+12 before the typing starts.
void RemainderLoadTest::typingInAListGoesOnInTheField_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("caret");

    QTest::newRow("after a load") << "DirPr"
                                  << "+1"
                                  << "2+12+1" << 6;
    // The "(" brings its own ")", and the typed ")" steps over it, so one closing bracket remains
    // and the caret ends behind it, at 8.
    QTest::newRow("auto pairs and type-over") << "DirPr"
                                              << "*(3)"
                                              << "2+12*(3)" << 8;
    // The "." becomes the decimal comma and the "=" becomes a "+".
    QTest::newRow("signs the field turns") << "DirPr"
                                           << ".5="
                                           << "2+12,5+" << 7;
    // The letter becomes K with a pair of brackets, and the caret waits between them: 7 in a text
    // of 8 characters.
    QTest::newRow("a root letter") << "DirPr"
                                   << "*k"
                                   << "2+12*K()" << 7;
    QTest::newRow("a colon divides") << "DirPr"
                                     << ":2"
                                     << "2+12/2" << 6;
    QTest::newRow("from the action list too") << "DirC"
                                              << "-3"
                                              << "2+12-3" << 6;
}

void RemainderLoadTest::typingInAListGoesOnInTheField() {
    QFETCH(QString, listName);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(int, caret);
    fill("DirC", {" 1) 3*4= 12"});
    fill({" 1) 2+12"});
    tested_->selectLine("DirPr", 0);
    sendEnter(QEvent::KeyPress, false);
    sendEnter(QEvent::KeyRelease, false);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+12"));
    // The caret was left elsewhere: what is typed in a list still goes to the end.
    tested_->expressionField().setCursorPosition(0);
    // A named copy, so that the pointer given to selectLine() refers to bytes that stay alive.
    const QByteArray name = listName.toLatin1();
    tested_->selectLine(name.constData(), 0);

    // Each key goes where a person's would: to the widget that has the focus by then.
    for (const QChar c : typed) {
        // The first key goes to the list, which passes it on and gives the focus to the field; the
        // remaining keys then go to the field itself. Asking for the focus widget anew in each
        // round is what makes this work.
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    QCOMPARE(QApplication::focusWidget(), &tested_->expressionField());
    QCOMPARE(tested_->expressionField().text(), field);
    QCOMPARE(tested_->expressionField().cursorPosition(), caret);
}

void RemainderLoadTest::listKeysKeepTheirMeaningInTheList() {
    fill({" 1) 2+12", " 2) 14", " 3) x"});
    tested_->selectLine("DirPr", 0);
    StepListView& list = tested_->list("DirPr");

    // Keys that move through a list are not passed on to the field. With three lines, Down and End
    // lead to different rows, 1 and 2.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentIndex().row(), 1);
    // A letter that types nothing into an expression searches nothing either.
    QTest::keyClicks(&list, QStringLiteral("x"));
    QCOMPARE(list.currentIndex().row(), 1);
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(list.currentIndex().row(), 2);
    QCOMPARE(QApplication::focusWidget(), &list);
    // Neither the x nor the moves have typed or loaded anything.
    QCOMPARE(tested_->expressionField().text(), QString());
}

QTEST_MAIN(RemainderLoadTest)
#include "tst_RemainderLoad.moc"
