// SPDX-License-Identifier: GPL-3.0-or-later
// Browsing the step lists: the selected line as the list's tooltip. Loading a remainder is
// tst_RemainderLoad's.

#include "FormFixture.hpp"

#include <tavrix/ui/StepListModel.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// Checks that a list's tooltip follows its selected line and goes when the line goes. Two tests
// put lines straight into the models through fill(), with no run; the last uses real runs, since
// it is the run that empties the lists.
class StepListsTest : public WindowTest {
    Q_OBJECT

private slots:
    void actionListOnlyShowsItsTooltip();
    void tooltipFollowsMouseAndArrowSelection();
    void runThatEmptiesTheListsClearsTheirTooltips();

private:
    void fill(const char* listName, const std::vector<std::string>& lines) const {
        // The cast is unchecked: listName must name a list whose model is a StepListModel. Lines
        // are stored in order and published once at the end.
        auto* model = static_cast<StepListModel*>(form_->list(listName).model());
        for (const std::string& line : lines) {
            model->store(line);
        }
        model->publish();
    }
};

void StepListsTest::actionListOnlyShowsItsTooltip() {
    fill("DirC", {" 1) 3*4= 12"});
    fill("DirPr", {" 1) 2+12"});
    form_->type(QStringLiteral("5"));
    StepListView& actions = form_->list("DirC");
    // visualRect() is in viewport coordinates, so the clicks below go to the viewport, not to the
    // view.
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
    // The option is off so that 2+3*4 stays in the field for the next keys to extend.
    form_->window().setReplaceWithAnswer(false);
    form_->type(QStringLiteral("2+3*4"));
    form_->pressEnter();
    form_->selectLine("DirC", 1);
    form_->selectLine("DirPr", 0);

    // A failed bracket check keeps the lists, their selection and their tooltips.
    form_->expressionField().setFocus();
    // The field becomes 2+3*4), whose bracket has no partner.
    form_->type(QStringLiteral(")"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Не хватает скобки: ''(''"));
    QCOMPARE(form_->lines("DirC").size(), 2);
    QCOMPARE(form_->list("DirC").toolTip(), QStringLiteral(" 2) 2+12= 14"));

    // A failure after the lists were emptied clears them and their tooltips.
    QTest::keyClick(&form_->expressionField(), Qt::Key_End);
    // The backspace takes the ) out again and the field becomes 2+3*4+: the bracket check passes,
    // and the missing number is met only after the lists were emptied.
    form_->type(QStringLiteral("\b+"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Не хватает числа."));
    QVERIFY(form_->lines("DirC").isEmpty());
    QCOMPARE(form_->list("DirC").toolTip(), QString());
    QCOMPARE(form_->list("DirPr").toolTip(), QString());
}

QTEST_MAIN(StepListsTest)
#include "tst_StepLists.moc"
