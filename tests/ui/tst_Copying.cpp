// SPDX-License-Identifier: GPL-3.0-or-later
// Copying from the window: EditCopy from a step list or the field, the lists' context menus
// with "Копировать строку" and "Копировать решение", and the solution of the run that filled
// the lists.

#include "ContextMenu.hpp"
#include "FormFixture.hpp"

#include <tavrix/engine/Calculate.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/solution/SolutionText.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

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
        form_->expressionField().assignText(expression);
        form_->pressEnter();
    }
    bool copyEnabled() const {
        form_->openEditMenu();
        return form_->action("EditCopy").isEnabled();
    }
};

void CopyingTest::editCopyIsEnabledForAFocusedListWithALine() {
    reopenForm(false);
    calculate(QStringLiteral("2+3*4"));
    StepListView& actions = form_->list("DirC");
    actions.setFocus();
    QVERIFY(!copyEnabled()); // no line selected

    form_->selectLine("DirC", 1);
    QVERIFY(copyEnabled());

    form_->expressionField().setFocus();
    QVERIFY(!copyEnabled()); // the field has the focus, and nothing selected in it
    form_->list("DirPr").setFocus();
    QVERIFY(copyEnabled()); // the remainder list holds the mirrored line
}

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
    QTest::newRow("remainder after a root step") << "K(16)+1"
                                                 << "DirPr"
                                                 << "4+1";
    QTest::newRow("remainder in exponent form") << "1/100000*3"
                                                << "DirPr"
                                                << "1E-05*3";
}

void CopyingTest::editCopyTakesTheLineAsItPastesBack() {
    QFETCH(QString, expression);
    QFETCH(QString, list);
    calculate(expression);
    form_->selectLine(qPrintable(list), 0);

    QTest::keyClick(&form_->list(qPrintable(list)), Qt::Key_C, Qt::ControlModifier);

    QTEST(form_->clipboard.text(), "copied");
    QCOMPARE(form_->clipboard.writes, 1);
}

void CopyingTest::editCopyOutsideTheListsTakesTheFieldsSelection() {
    calculate(QStringLiteral("2+3*4"));
    form_->selectLine("DirC", 0);
    form_->expressionField().setFocus();
    form_->expressionField().selectAll();

    QVERIFY(form_->choose("EditCopy"));
    QCOMPARE(form_->clipboard.text(), QStringLiteral("14"));

    form_->list("DirC").setFocus();
    form_->list("DirC").clearSelection();
    form_->expressionField().selectAll(); // a list without a line leaves the field's
    QVERIFY(form_->choose("EditCopy"));
    QCOMPARE(form_->clipboard.text(), QStringLiteral("14"));
    QCOMPARE(form_->clipboard.writes, 2);
}

void CopyingTest::listMenuCopiesTheLine() {
    calculate(QStringLiteral("2+3*4"));
    form_->selectLine("DirPr", 1);

    const MenuEntries offered = UseContextMenu(form_->list("DirPr"), QStringLiteral("к"));

    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать строку"), true},
                                   {QStringLiteral("Копировать &решение"), true}}));
    QCOMPARE(form_->clipboard.text(), QStringLiteral("14"));
}

void CopyingTest::listMenuCopiesTheSolution() {
    reopenForm(false);
    calculate(QStringLiteral("2+3*4"));

    const MenuEntries offered = UseContextMenu(form_->list("DirC"), QStringLiteral("р"));

    QCOMPARE(offered.at(0).second, false); // no line selected
    QCOMPARE(form_->clipboard.text(), SolutionOf("2+3*4"));
}

void CopyingTest::solutionIsOfTheRunThatFilledTheLists() {
    reopenForm(false);
    calculate(QStringLiteral("2+3*4"));
    calculate(QStringLiteral("2+3*4)")); // stops at the brackets: the lists stay
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Не хватает скобки: ''(''"));

    UseContextMenu(form_->list("DirPr"), QStringLiteral("р"));
    QCOMPARE(form_->clipboard.text(), SolutionOf("2+3*4"));

    calculate(QStringLiteral("8/0")); // empties the lists and stops with a message
    calculate(QStringLiteral("5-3"));
    UseContextMenu(form_->list("DirPr"), QStringLiteral("р"));
    QVERIFY2(form_->clipboard.text().startsWith(u"Пример: 5-3\n"),
             qPrintable(form_->clipboard.text()));
    QVERIFY(form_->clipboard.text().endsWith(u"\nОтвет: 2\n"));
}

void CopyingTest::listMenuHasNothingToCopyFromEmptyLists() {
    MenuEntries offered = UseContextMenu(form_->list("DirC"), QStringLiteral("р"));
    QCOMPARE(offered, (MenuEntries{{QStringLiteral("&Копировать строку"), false},
                                   {QStringLiteral("Копировать &решение"), false}}));

    calculate(QStringLiteral("1+7/0")); // the lists emptied, no step done
    offered = UseContextMenu(form_->list("DirPr"), QStringLiteral("р"));
    QCOMPARE(offered.at(1).second, false);
    QCOMPARE(form_->clipboard.writes, 0);
}

QTEST_MAIN(CopyingTest)
#include "tst_Copying.moc"
