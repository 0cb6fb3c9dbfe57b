// SPDX-License-Identifier: GPL-3.0-or-later
// Whole calculations through the window: the answer with the replace option on and off, a
// failed check moving the caret and the focus, a message, and the internal-error box.

#include "WindowUnderTest.hpp"

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// Each test reopens the window so that the replace option is known, puts an expression in the
// field, starts a run with Enter or the equals key, and then reads back what the run left, such as
// the answer line, the step lists and the edit state that decides whether Enter runs again.
class RunsTest : public WindowTest {
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void failedCheckMovesCaretAndFocus_data();
    void failedCheckMovesCaretAndFocus();
    void messageLeavesTheFieldForAnotherTry();
    void longestMessageIsReadWhole();
    void internalErrorShowsTheBoxOverTheStepsDone();
};

void RunsTest::answer_data() {
    QTest::addColumn<bool>("replaceWithAnswer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("caret");

    // The caret ends behind the text in both rows: 2 after the two characters of 14, 5 after the
    // untouched 2+3*4.
    QTest::newRow("option on: the answer replaces the expression") << true << "14" << 2;
    QTest::newRow("option off: the expression stays") << false << "2+3*4" << 5;
}

void RunsTest::answer() {
    QFETCH(bool, replaceWithAnswer);
    reopenWindow(replaceWithAnswer);
    tested_->type(QStringLiteral("2+3*4"));
    // Taken after typing, which records entries too, so the last check counts just what the run
    // adds.
    const int recorded = tested_->history().position();

    tested_->pressEnter();

    QCOMPARE(tested_->lines("DirC"),
             QStringList({QStringLiteral(" 1) 3*4= 12"), QStringLiteral(" 2) 2+12= 14")}));
    QCOMPARE(tested_->lines("DirPr"),
             QStringList({QStringLiteral(" 1) 2+12"), QStringLiteral(" 2) 14")}));
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 14"));
    QTEST(tested_->expressionField().text(), "field");
    QTEST(tested_->expressionField().caret(), "caret");
    QCOMPARE(tested_->history().editState(), EditState::Answered);
    // Writing the answer into the field is one more history entry; with the option off nothing is
    // written and the position stands.
    QCOMPARE(tested_->history().position(), recorded + (replaceWithAnswer ? 1 : 0));
}

void RunsTest::failedCheckMovesCaretAndFocus_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("caret");

    // The caret lands where the mistake shows: at 2 between + and *, at 4 behind ((5) where the
    // bracket is due, at 3 right after the K.
    QTest::newRow("two operations") << "5+*3"
                                    << "Два действия подряд." << 2;
    QTest::newRow("missing bracket") << "((5)"
                                     << "Не хватает скобки: '')''" << 4;
    QTest::newRow("root without bracket") << "5+K"
                                          << "После корня нужна скобка." << 3;
}

void RunsTest::failedCheckMovesCaretAndFocus() {
    QFETCH(QString, expression);
    reopenWindow(true);
    // Assigned whole, because typing the K would bring its own brackets and give 5+K() instead of
    // 5+K.
    tested_->expressionField().assignText(expression);
    // Focus starts in a list, so finding it in the field afterwards proves that the failed check
    // moved it.
    tested_->list("DirC").setFocus();

    tested_->clickKey(kEqualsKey);

    QTEST(tested_->answerLine().text(), "message");
    QTEST(tested_->expressionField().caret(), "caret");
    QCOMPARE(QApplication::focusWidget(), &tested_->expressionField());
    QCOMPARE(tested_->expressionField().text(), expression);
    QCOMPARE(tested_->history().editState(), EditState::Edited);
}

void RunsTest::messageLeavesTheFieldForAnotherTry() {
    reopenWindow(true);
    // 7/0 comes before the addition and fails as the first action, so no line reaches DirC.
    tested_->type(QStringLiteral("1+7/0"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("На ноль делить нельзя."));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("1+7/0"));
    QVERIFY(tested_->lines("DirC").isEmpty());
    QCOMPARE(tested_->history().editState(), EditState::Edited);

    // Both runs give the same message; without clearing the line, the second check would pass on
    // the old text.
    tested_->answerLine().clear();
    tested_->pressEnter(); // still edited: Enter runs again
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("На ноль делить нельзя."));
}

void RunsTest::longestMessageIsReadWhole() {
    reopenWindow(true);
    // The result would be -19999998, below the lowest number the message names.
    tested_->type(QStringLiteral("-9999999-9999999"));
    tested_->pressEnter();
    QLabel& answer = tested_->answerLine();
    QCOMPARE(answer.text(),
             QStringLiteral("При вычислении получено число меньше чем  -9'999'999."));
    QVERIFY2(answer.heightForWidth(answer.width()) <= answer.height(),
             "the message wraps within the answer line's two lines");
}

void RunsTest::internalErrorShowsTheBoxOverTheStepsDone() {
    // No typed expression reaches the box: a scripted run stands in for the engine.
    reopenWindow(true);
    // The script makes the sink calls of a run that breaks off after one step: lists emptied
    // first, then one action with its remainder, then the ending.
    tested_->scriptedRun = [](std::string_view /*expression*/, tavrix::engine::LineSink& sink) {
        sink.listsEmptied();
        sink.action(" 1) 2*3= 6");
        sink.remainder(" 1) 6+(5)");
        sink.finished({tavrix::engine::Ending::Internal, "Ответ: ", 0, "6+(5)"});
    };
    tested_->expressionField().assignText(QStringLiteral("2*3+(5)"));
    tested_->pressEnter();

    // A mismatch here leaves the test, so front() is not reached on an empty list.
    QCOMPARE(tested_->dialogs.errors.size(), std::size_t{1});
    const ShownError& box = tested_->dialogs.errors.front();
    QCOMPARE(box.parent, &tested_->window());
    QCOMPARE(box.title, QStringLiteral("Таврикс"));
    QVERIFY2(box.text.contains(kContact), qPrintable(box.text));
    QVERIFY(box.text.startsWith(u"Возникла ошибка. Отправьте пример на "));
    QCOMPARE(box.answerLine, QStringLiteral("Ответ: "));
    QCOMPARE(box.actionLines, 1);

    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: "));
    QCOMPARE(tested_->lines("DirPr"), QStringList{QStringLiteral(" 1) 6+(5)")});
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2*3+(5)"));
    QCOMPARE(tested_->history().editState(), EditState::Edited);
}

QTEST_MAIN(RunsTest)
#include "tst_Runs.moc"
