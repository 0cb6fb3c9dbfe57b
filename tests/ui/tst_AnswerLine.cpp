// SPDX-License-Identifier: GPL-3.0-or-later
// The answer line: named by its text for a screen reader (the name changes themselves are
// checked on a real display, in tst_AnswerAnnounced), selectable with the mouse without taking
// the focus, and its context menu's "Копировать".

#include "ContextMenu.hpp"
#include "WindowUnderTest.hpp"

#include <QAccessible>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Goes through the accessibility interface because the widget's accessibleName property stays
// empty: with no name set, Qt's interface for a label falls back to its text, and that is what a
// screen reader gets.
QString AccessibleName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

} // namespace

// Slots type a sum into tested_, press Enter and then inspect the answer label or the fake
// clipboard. Some of them expect an empty line or a write count of 0, so they depend on a fresh
// window and clipboard at the start of a slot.
class AnswerLineTest : public WindowTest {
    Q_OBJECT

private slots:
    void nameIsTheAnswerShown();
    void selectableWithTheMouseWithoutTakingTheFocus();
    void contextMenuCopiesTheSelectionOrTheWholeLine();
    void contextMenuHasNothingToCopyFromAnEmptyLine();
    void copyNumberTakesTheAnswerAlone_data();
    void copyNumberTakesTheAnswerAlone();
    void copyNumberIsOfferedOnlyForAnAnswer();
};

void AnswerLineTest::nameIsTheAnswerShown() {
    QLabel& answer = tested_->answerLine();
    QCOMPARE(answer.accessibleName(), QString());
    tested_->type(QStringLiteral("2+3*4"));
    tested_->pressEnter();
    QCOMPARE(AccessibleName(answer), QStringLiteral("Ответ: 14"));

    // Enter has left 14 in the field, so this continues that answer and divides it by zero. The
    // name must then follow the error message too.
    tested_->type(QStringLiteral("/0"));
    tested_->pressEnter();
    QCOMPARE(AccessibleName(answer), QStringLiteral("На ноль делить нельзя."));
}

void AnswerLineTest::selectableWithTheMouseWithoutTakingTheFocus() {
    tested_->type(QStringLiteral("2+3*4"));
    tested_->pressEnter();
    QLabel& answer = tested_->answerLine();
    QCOMPARE(answer.focusPolicy(), Qt::NoFocus);
    QVERIFY(answer.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    // The drag runs level, from 1 pixel inside the left edge to 2 pixels short of the right one,
    // so it sweeps over the whole text.
    const int middle = answer.height() / 4;
    QTest::mousePress(&answer, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(&answer, QPoint(answer.width() - 2, middle));
    QTest::mouseRelease(&answer, Qt::LeftButton, {}, QPoint(answer.width() - 2, middle));

    QCOMPARE(answer.selectedText(), QStringLiteral("Ответ: 14"));
    // The press landed on the label, yet typing must still go to the expression field.
    QCOMPARE(QApplication::focusWidget(), &tested_->expressionField());
}

void AnswerLineTest::contextMenuCopiesTheSelectionOrTheWholeLine() {
    tested_->type(QStringLiteral("2+3*4"));
    tested_->pressEnter();

    // "к" is the mnemonic of "&Копировать". With nothing selected, that entry takes the whole
    // line.
    const MenuEntries offered = UseContextMenu(tested_->answerLine(), QStringLiteral("к"));
    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать"), true},
                                   {QStringLiteral("Копировать &число"), true}}));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("Ответ: 14"));

    // "Ответ: " is 7 characters long, counting the blank, so position 7 with length 2 selects
    // "14".
    tested_->answerLine().setSelection(7, 2);
    UseContextMenu(tested_->answerLine(), QStringLiteral("к"));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("14"));
}

void AnswerLineTest::contextMenuHasNothingToCopyFromAnEmptyLine() {
    const MenuEntries offered = UseContextMenu(tested_->answerLine(), QStringLiteral("к"));
    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать"), false}}));
    // The write count is checked, not the text, because copying an empty string would leave the
    // text empty as well.
    QCOMPARE(tested_->clipboard.writes, 0);
}

void AnswerLineTest::copyNumberTakesTheAnswerAlone_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("number");

    QTest::newRow("whole") << "2+3*4"
                           << "14";
    // The minus sign and the decimal comma both belong to the number and must reach the clipboard.
    QTest::newRow("negative with a comma") << "1-2,5"
                                           << "-1,5";
    QTest::newRow("exponent form") << "3/100000"
                                   << "3E-05";
}

void AnswerLineTest::copyNumberTakesTheAnswerAlone() {
    QFETCH(QString, expression);
    QFETCH(QString, number);
    tested_->type(expression);
    tested_->pressEnter();
    // A selection does not narrow the number: it is the answer's, not the selection's.
    tested_->answerLine().setSelection(0, 3);

    // "ч" is the mnemonic of "Копировать &число". The selected "Отв" holds no digit, so a copy
    // that followed the selection would fail the comparison.
    UseContextMenu(tested_->answerLine(), QStringLiteral("ч"));
    QCOMPARE(tested_->clipboard.text(), number);
}

// An error message is still text, so plain copying stays enabled, but the number entry is absent
// rather than disabled, and pressing "ч" writes nothing.
void AnswerLineTest::copyNumberIsOfferedOnlyForAnAnswer() {
    tested_->type(QStringLiteral("1/0"));
    tested_->pressEnter();
    const MenuEntries offered = UseContextMenu(tested_->answerLine(), QStringLiteral("ч"));
    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать"), true}}));
    QCOMPARE(tested_->clipboard.writes, 0);
}

QTEST_MAIN(AnswerLineTest)
#include "tst_AnswerLine.moc"
