// Browsing the step lists: the selected line as the list's tooltip, and loading a remainder
// into the field by a double-click or by releasing Enter in the remainder list.

#include "FormFixture.hpp"

#include <tavrix/ui/StepListModel.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

class StepListsTest : public WindowTest {
    Q_OBJECT

private slots:
    void doubleClickLoadsTheRemainder_data();
    void doubleClickLoadsTheRemainder();
    void enterReleasedInTheListLoadsAgain();
    void loadIsRecordedAndUndone();
    void loadWithoutASelectedLineDoesNothing();
    void actionListOnlyShowsItsTooltip();
    void tooltipFollowsMouseAndArrowSelection();
    void runThatEmptiesTheListsClearsTheirTooltips();

private:
    void fill(const char* listName, const std::vector<std::string>& lines) const {
        auto* model = static_cast<StepListModel*>(form_->list(listName).model());
        for (const std::string& line : lines) {
            model->store(line);
        }
        model->publish();
    }
};

void StepListsTest::doubleClickLoadsTheRemainder_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("step 3") << " 3) 2+12"
                            << "2+12";
    QTest::newRow("step 12: only the first ) counts") << " 12) 5"
                                                      << "5";
    QTest::newRow("brackets of its own") << " 1) (3+4)*2"
                                         << "(3+4)*2";
    QTest::newRow("after a root step: the blank stays") << " 1)  4"
                                                        << " 4";
}

void StepListsTest::doubleClickLoadsTheRemainder() {
    QFETCH(QString, line);
    fill("DirPr", {" 1) 0", line.toStdString()});
    form_->type(QStringLiteral("9"));
    StepListView& remainders = form_->list("DirPr");
    const QPoint at = remainders.visualRect(remainders.model()->index(1, 0)).center();

    // A double-click, as the window system delivers it: a click, then the double-click.
    QTest::mouseClick(remainders.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(remainders.viewport(), Qt::LeftButton, {}, at);

    QTEST(form_->expressionField().text(), "loaded");
    QCOMPARE(form_->expressionField().caret(), 0);
    QCOMPARE(QApplication::focusWidget(), &remainders);
}

void StepListsTest::enterReleasedInTheListLoadsAgain() {
    fill("DirPr", {" 1) 2+12", " 2) 14"});
    form_->selectLine("DirPr", 0);
    StepListView& remainders = form_->list("DirPr");

    QTest::keyRelease(&remainders, Qt::Key_Return);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("2+12"));
    QCOMPARE(form_->history().editState(), EditState::Edited);

    form_->expressionField().setText(QStringLiteral("x"));
    QTest::keyRelease(&remainders, Qt::Key_Escape);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("x")); // other keys do nothing
    QTest::keyRelease(&remainders, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("2+12"));
    QCOMPARE(QApplication::focusWidget(), &remainders);
}

void StepListsTest::loadIsRecordedAndUndone() {
    fill("DirPr", {" 1) 2+12"});
    form_->type(QStringLiteral("7-1"));
    form_->selectLine("DirPr", 0);
    QTest::keyRelease(&form_->list("DirPr"), Qt::Key_Return);
    QCOMPARE(form_->history().slot(form_->history().position()).text, QStringLiteral("2+12"));

    QVERIFY(form_->choose("EditUndo"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("7-1"));
}

void StepListsTest::loadWithoutASelectedLineDoesNothing() {
    form_->type(QStringLiteral("5"));
    const int recorded = form_->history().position();
    StepListView& remainders = form_->list("DirPr");
    remainders.setFocus();
    QTest::keyRelease(&remainders, Qt::Key_Return);

    fill("DirPr", {" 1) 2+12"});
    QTest::keyRelease(&remainders, Qt::Key_Return);

    QCOMPARE(form_->expressionField().text(), QStringLiteral("5"));
    QCOMPARE(form_->history().position(), recorded);
}

void StepListsTest::actionListOnlyShowsItsTooltip() {
    fill("DirC", {" 1) 3*4= 12"});
    fill("DirPr", {" 1) 2+12"});
    form_->type(QStringLiteral("5"));
    StepListView& actions = form_->list("DirC");
    const QPoint at = actions.visualRect(actions.model()->index(0, 0)).center();

    QTest::mouseClick(actions.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(actions.viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(actions.toolTip(), QStringLiteral(" 1) 3*4= 12"));
    QCOMPARE(form_->list("DirPr").toolTip(), QString());
    QCOMPARE(form_->expressionField().text(), QStringLiteral("5"));
}

void StepListsTest::tooltipFollowsMouseAndArrowSelection() {
    fill("DirPr", {" 1) 2+12", " 2) 14"});
    form_->selectLine("DirPr", 0);
    StepListView& remainders = form_->list("DirPr");
    QCOMPARE(remainders.toolTip(), QStringLiteral(" 1) 2+12"));

    QTest::keyClick(&remainders, Qt::Key_Down);
    QCOMPARE(remainders.toolTip(), QStringLiteral(" 2) 14"));
}

void StepListsTest::runThatEmptiesTheListsClearsTheirTooltips() {
    form_->window().setReplaceWithAnswer(false);
    form_->type(QStringLiteral("2+3*4"));
    form_->pressEnter();
    form_->selectLine("DirC", 1);
    form_->selectLine("DirPr", 0);

    // A failed bracket check keeps the lists, their selection and their tooltips.
    form_->expressionField().setFocus();
    form_->type(QStringLiteral(")"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Не хватает скобки: ''(''"));
    QCOMPARE(form_->lines("DirC").size(), 2);
    QCOMPARE(form_->list("DirC").toolTip(), QStringLiteral(" 2) 2+12= 14"));

    // A failure after the lists were emptied clears them and their tooltips.
    QTest::keyClick(&form_->expressionField(), Qt::Key_End);
    form_->type(QStringLiteral("\b+"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Не хватает числа."));
    QVERIFY(form_->lines("DirC").isEmpty());
    QCOMPARE(form_->list("DirC").toolTip(), QString());
    QCOMPARE(form_->list("DirPr").toolTip(), QString());
}

QTEST_MAIN(StepListsTest)
#include "tst_StepLists.moc"
