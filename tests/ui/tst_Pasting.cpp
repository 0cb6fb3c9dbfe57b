// SPDX-License-Identifier: GPL-3.0-or-later
// Sums copied from worksheets and web pages, pasted into the window: what the field gets, the
// answer line's note on what the paste dropped (and its silence when nothing is worth a word),
// what Enter then answers, and that the note touches nothing else.

#include "PastedSums.hpp"
#include "WindowUnderTest.hpp"

#include <QHelpEvent>
#include <QToolTip>
#include <tavrix/ui/AnswerLine.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

class PastingTest : public WindowTest {
    Q_OBJECT

private slots:
    void pastedSumCalculates_data();
    void pastedSumCalculates();
    void noteTouchesNeitherTheListsNorTheHistory();
    void noteStaysUntilTheNextRunOrTheNextNote();
    void exponentEditedOutOfShapeFailsTheChecks();
    void aNoteTooLongForTheLineShowsWholeInATip();

private:
    void paste(const QString& clipboard) const {
        tested_->clipboard.hold(clipboard);
        QVERIFY(tested_->choose("EditPaste"));
    }
};

void PastingTest::pastedSumCalculates_data() {
    // An empty note: the answer line still shows the run before the paste.
    AddPastedSums();
}

void PastingTest::pastedSumCalculates() {
    QFETCH(QString, clipboard);
    QFETCH(QString, note);
    tested_->type(QStringLiteral("1+2"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 3"));
    tested_->expressionField().selectAll();

    paste(clipboard);

    QTEST(tested_->expressionField().text(), "field");
    QCOMPARE(tested_->answerLine().text(), note.isEmpty() ? QStringLiteral("Ответ: 3") : note);
    tested_->pressEnter();
    QTEST(tested_->answerLine().text(), "answer");
}

void PastingTest::noteTouchesNeitherTheListsNorTheHistory() {
    tested_->window().setReplaceWithAnswer(false);
    tested_->type(QStringLiteral("2*3+1"));
    tested_->pressEnter();
    const QStringList actions = tested_->lines("DirC");
    const QStringList remainders = tested_->lines("DirPr");
    QCOMPARE(remainders.size(), 2);
    tested_->selectLine("DirPr", 1);
    tested_->expressionField().setFocus();
    tested_->expressionField().setCaret(5);
    const int recorded = tested_->history().position();

    paste(QStringLiteral("x2"));

    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Пропущено при вставке: «x»."));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2*3+12"));
    // The paste's own record, and nothing more.
    QCOMPARE(tested_->history().position(), recorded + 1);
    QCOMPARE(tested_->history().slot(recorded + 1).text, QStringLiteral("2*3+12"));
    QCOMPARE(tested_->history().editState(), EditState::Edited);
    QCOMPARE(tested_->lines("DirC"), actions);
    QCOMPARE(tested_->lines("DirPr"), remainders);
    QCOMPARE(tested_->list("DirPr").currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), &tested_->expressionField());
}

void PastingTest::noteStaysUntilTheNextRunOrTheNextNote() {
    paste(QStringLiteral("5%"));
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Пропущено при вставке: «%»."));

    // Typing, a paste with nothing to name and Undo leave it.
    tested_->type(QStringLiteral("+1"));
    paste(QStringLiteral(" 2 "));
    QVERIFY(tested_->choose("EditUndo"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5+1"));
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Пропущено при вставке: «%»."));

    paste(QStringLiteral("a"));
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Пропущено при вставке: «a»."));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 6"));
}

void PastingTest::exponentEditedOutOfShapeFailsTheChecks() {
    tested_->window().setReplaceWithAnswer(false);
    paste(QStringLiteral("(5e2)*3"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(5E+2)*3"));
    tested_->expressionField().setCaret(4);
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Backspace);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(5E2)*3"));

    tested_->pressEnter();

    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Неверная запись числа."));
    QCOMPARE(tested_->expressionField().caret(), 2); // before the "E", as a failed check puts it
    QVERIFY(tested_->dialogs.errors.empty());
}

void PastingTest::aNoteTooLongForTheLineShowsWholeInATip() {
    AnswerLine& answer = static_cast<AnswerLine&>(tested_->answerLine());
    paste(QStringLiteral("5%*200"));
    QVERIFY(!answer.isCut());

    // Ten names and more need a third row, which the line does not have.
    paste(QStringLiteral("abcdefghijkl1"));
    QVERIFY(answer.isCut());
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), answer.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&answer, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), answer.text());
    // Not the line's tooltip, which a screen reader would read after its text.
    QCOMPARE(answer.toolTip(), QString());
    QToolTip::hideText();
}

QTEST_MAIN(PastingTest)
#include "tst_Pasting.moc"
