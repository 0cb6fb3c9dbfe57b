// SPDX-License-Identifier: GPL-3.0-or-later
// Copying from the window: EditCopy from a step list or the field, the lists' context menus
// with "Копировать строку" and "Копировать решение", and the solution of the run that filled
// the lists.

#include "ContextMenu.hpp"
#include "WindowUnderTest.hpp"

#include <tavrix/engine/Calculate.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/solution/SolutionHtml.hpp>
#include <tavrix/solution/SolutionText.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

/// The solution of `expression`, as HTML, as the engine runs it and the solution library lays
/// it out.
QString SolutionHtmlOf(std::string_view expression) {
    const tavrix::engine::CalcRun run = tavrix::engine::Calculate(expression);
    return tavrix::platform::FromUtf8(tavrix::solution::SolutionHtml(expression, run));
}

/// The solution of `expression` as the engine runs it and the solution library lays it out.
QString SolutionOf(std::string_view expression) {
    const tavrix::engine::CalcRun run = tavrix::engine::Calculate(expression);
    return tavrix::platform::FromUtf8(tavrix::solution::SolutionText(expression, run));
}

} // namespace

class CopyingTest : public WindowTest {
    Q_OBJECT

private slots:
    void editCopyIsEnabledForAFocusedListWithALine();
    void editCopyTakesTheLineAsItPastesBack_data();
    void editCopyTakesTheLineAsItPastesBack();
    void editCopyOutsideTheListsTakesTheFieldsSelection();
    void listMenuCopiesTheLine();
    void listMenuCopiesTheSolution();
    void solutionIsOfTheRunThatFilledTheLists();
    void listMenuHasNothingToCopyFromEmptyLists();

private:
    void calculate(const QString& expression) const {
        tested_->expressionField().assignText(expression);
        tested_->pressEnter();
    }
    bool copyEnabled() const {
        tested_->openEditMenu();
        return tested_->action("EditCopy").isEnabled();
    }
};

void CopyingTest::editCopyIsEnabledForAFocusedListWithALine() {
    reopenWindow(false);
    calculate(QStringLiteral("2+3*4"));
    StepListView& actions = tested_->list("DirC");
    actions.setFocus();
    QVERIFY(!copyEnabled()); // no line selected

    tested_->selectLine("DirC", 1);
    QVERIFY(copyEnabled());

    tested_->expressionField().setFocus();
    QVERIFY(!copyEnabled()); // the field has the focus, and nothing selected in it
    tested_->list("DirPr").setFocus();
    QVERIFY(copyEnabled()); // the remainder list holds the mirrored line
}

// The copied text differs by list. An action line loses only its leading blank, so " 1) 3*4= 12"
// gives "1) 3*4= 12", while a remainder line also loses its number, so " 1) 2+12" gives "2+12",
// ready to paste as an expression.
void CopyingTest::editCopyTakesTheLineAsItPastesBack_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("copied");

    QTest::newRow("action: without its leading blank") << "2+3*4"
                                                       << "DirC"
                                                       << "1) 3*4= 12";
    QTest::newRow("remainder: its expression") << "2+3*4"
                                               << "DirPr"
                                               << "2+12";
    // K(16) is worked out first and gives 4, leaving 4+1.
    QTest::newRow("remainder after a root step") << "K(16)+1"
                                                 << "DirPr"
                                                 << "4+1";
    // 1/100000 is written as 1E-05, and the exponent has to survive the copy; EditMenuTest pastes
    // the same text back.
    QTest::newRow("remainder in exponent form") << "1/100000*3"
                                                << "DirPr"
                                                << "1E-05*3";
}

void CopyingTest::editCopyTakesTheLineAsItPastesBack() {
    QFETCH(QString, expression);
    QFETCH(QString, list);
    calculate(expression);
    tested_->selectLine(qPrintable(list), 0);

    QTest::keyClick(&tested_->list(qPrintable(list)), Qt::Key_C, Qt::ControlModifier);

    QTEST(tested_->clipboard.text(), "copied");
    QCOMPARE(tested_->clipboard.writes, 1);
}

void CopyingTest::editCopyOutsideTheListsTakesTheFieldsSelection() {
    calculate(QStringLiteral("2+3*4"));
    tested_->selectLine("DirC", 0);
    tested_->expressionField().setFocus();
    tested_->expressionField().selectAll();

    QVERIFY(tested_->choose("EditCopy"));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("14"));

    tested_->list("DirC").setFocus();
    tested_->list("DirC").clearSelection();
    tested_->expressionField().selectAll(); // a list without a line leaves the field's
    QVERIFY(tested_->choose("EditCopy"));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("14"));
    QCOMPARE(tested_->clipboard.writes, 2);
}

void CopyingTest::listMenuCopiesTheLine() {
    calculate(QStringLiteral("2+3*4"));
    tested_->selectLine("DirPr", 1);

    const MenuEntries offered = UseContextMenu(tested_->list("DirPr"), QStringLiteral("к"));

    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать строку"), true},
                                   {QStringLiteral("Копировать &решение"), true}}));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("14"));
}

void CopyingTest::listMenuCopiesTheSolution() {
    reopenWindow(false);
    calculate(QStringLiteral("2+3*4"));

    const MenuEntries offered = UseContextMenu(tested_->list("DirC"), QStringLiteral("р"));

    QCOMPARE(offered.at(0).second, false); // no line selected
    QCOMPARE(tested_->clipboard.text(), SolutionOf("2+3*4"));
    // Both forms in one write: a document takes the HTML, with each written part in bold.
    QCOMPARE(tested_->clipboard.writes, 1);
    QCOMPARE(tested_->clipboard.html, SolutionHtmlOf("2+3*4"));
    QVERIFY2(tested_->clipboard.html.contains(u"<td>2+<wbr><b>12</b></td>"),
             qPrintable(tested_->clipboard.html));
}

void CopyingTest::solutionIsOfTheRunThatFilledTheLists() {
    reopenWindow(false);
    calculate(QStringLiteral("2+3*4"));
    calculate(QStringLiteral("2+3*4)")); // stops at the brackets: the lists stay
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Не хватает скобки: ''(''"));

    UseContextMenu(tested_->list("DirPr"), QStringLiteral("р"));
    QCOMPARE(tested_->clipboard.text(), SolutionOf("2+3*4"));

    calculate(QStringLiteral("8/0")); // empties the lists and stops with a message
    calculate(QStringLiteral("5-3"));
    UseContextMenu(tested_->list("DirPr"), QStringLiteral("р"));
    QVERIFY2(tested_->clipboard.text().startsWith(u"Пример: 5-3\n"),
             qPrintable(tested_->clipboard.text()));
    QVERIFY(tested_->clipboard.text().endsWith(u"\nОтвет: 2\n"));
}

void CopyingTest::listMenuHasNothingToCopyFromEmptyLists() {
    MenuEntries offered = UseContextMenu(tested_->list("DirC"), QStringLiteral("р"));
    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать строку"), false},
                                   {QStringLiteral("Копировать &решение"), false}}));

    calculate(QStringLiteral("1+7/0")); // the lists emptied, no step done
    offered = UseContextMenu(tested_->list("DirPr"), QStringLiteral("р"));
    QCOMPARE(offered.at(1).second, false);
    QCOMPARE(tested_->clipboard.writes, 0);
}

QTEST_MAIN(CopyingTest)
#include "tst_Copying.moc"
