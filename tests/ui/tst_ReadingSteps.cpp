// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the step lists: long lines elided in the middle so that the step label and the
// result stay in view, the selected line as the list's tooltip, tooltips for the line under
// the mouse that fit the screen, the two lists mirroring each other's selected step and
// scrolling, Tab into a list selecting a line, and the frame around the current line.
// Remainder rows with marks show them in their tooltips, tell a screen reader what their step
// wrote, and are still copied as plain text.

#include "ContextMenu.hpp"
#include "WindowUnderTest.hpp"

#include <QAccessible>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/ui/MarkedRow.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/ToolTipText.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// A remainder line as long as the field's text can be: " 1) " and digits, with the three
// characters that tell the variants apart at its start, its middle and its very end.
std::string LongRemainder(char first, char middle, char last) {
    // The label takes the first four characters and `first` the fifth. resize() then pads with
    // sevens to two characters short of the limit, so that the '+' and `last` appended below bring
    // the line to exactly kMaxExpressionLength, label included.
    std::string line = " 1) ";
    line += first;
    line.resize(tavrix::engine::kMaxExpressionLength - 2, '7');
    // Written before the last two characters are appended, so it lands one place before the middle
    // of the finished line, far from both ends that stay in view.
    line[line.size() / 2] = middle;
    line += '+';
    line += last;
    return line;
}

// The text of the tooltip on the screen, or a null string while none is visible. A null QString
// compares equal to an empty one, so a test can compare the result with QString() to say that
// nothing is shown.
QString ShownToolTip() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Finds the label in which QToolTip shows its text. Qt keeps that widget's class private, so it is
// looked up by its object name among the top-level widgets. The result is null while no tooltip is
// visible, so a caller has to check it before asking for its width.
QWidget* ToolTipWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"qtooltip_label" && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

/// 2*(3+4)-5 step by step, with what each step replaced and wrote.
void MarkedRun(std::string_view /*expression*/, tavrix::engine::LineSink& sink) {
    // The run reports to the sink in a fixed order: the lists emptied, then for each step its
    // action, its remainder and its change, and the ending last. The expression is ignored, so the
    // ranges fit 2*(3+4)-5 and no other text.
    sink.listsEmptied();
    const struct {
        const char* action;
        const char* remainder;
        tavrix::engine::StepChange change;
    } steps[] = {
        {" 1) 3+4= 7", " 1) 2*7-5", {{2, 5}, {2, 1}}},
        {" 2) 2*7= 14", " 2) 14-5", {{0, 3}, {0, 2}}},
        {" 3) 14-5= 9", " 3) 9", {{0, 4}, {0, 1}}},
    };
    // Each change holds two ranges of start and length, counted after the step label. The first
    // lies in the text before the step, the second in the remainder it wrote. Step 1 replaces {2,
    // 5}, the "(3+4)" of 2*(3+4)-5, and writes {2, 1}, the "7" of 2*7-5; step 2 replaces {0, 3},
    // the "2*7" of that remainder, and writes "14".
    for (const auto& step : steps) {
        sink.action(step.action);
        sink.remainder(step.remainder);
        // The change carries no step number, so it has to follow the remainder it belongs to.
        sink.stepChanged(step.change);
    }
    sink.finished({tavrix::engine::Ending::Answer, "Ответ: 9", 0, "9"});
}

/// A rich-text tooltip as the tooltip's label reads it, with [bold] and _underlined_ around
/// the marked characters and the zero-width spaces taken out.
QString ReadMarks(const QString& tip) {
    // Parsing the tooltip as a document, instead of searching its HTML, lets the tests compare
    // what is displayed and not how the tags are written.
    QTextDocument document;
    document.setHtml(tip);
    QString read;
    for (QTextBlock block = document.begin(); block != document.end(); block = block.next()) {
        // A fragment is a run of characters with one format, so a mark that starts or ends within
        // the text splits it. Blocks are joined without a separator.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = fragment.text().remove(QChar(0x200B));
            if (fragment.charFormat().fontUnderline()) {
                text = u'_' + text + u'_';
            }
            // The bold test comes after the underline one, so a character with both marks reads as
            // [_7_], with the brackets outside. Expected strings have to nest the marks the same
            // way.
            if (fragment.charFormat().fontWeight() >= QFont::Bold) {
                text = u'[' + text + u']';
            }
            read += text;
        }
    }
    return read;
}

// A sum of that many ones: Sum(3) is "1+1+1". It has 2 * terms - 1 characters and terms - 1
// additions, so a calculation of Sum(30) takes 29 steps and lists 29 lines.
QString Sum(int terms) {
    QStringList ones;
    for (int i = 0; i < terms; ++i) {
        ones.append(QStringLiteral("1"));
    }
    return ones.join(u'+');
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, so a new test has to be
// declared there to run at all. The helpers at the end prepare a list in one of two ways: fill()
// puts ready lines into its model, without a run, while calculate() has a run write both lists.
class ReadingStepsTest : public WindowTest {
    Q_OBJECT

private slots:
    void longLineShowsItsLabelAndItsEnd();
    void linesAreAsWideAsTheList();
    void currentLineHasAFocusFrame();
    void tooltipFollowsMouseAndArrowSelection();
    void runThatEmptiesTheListsClearsTheirTooltips();
    void hoverShowsTheLineUnderTheMouse();
    void hoverBelowTheLastLineShowsTheSelectedOne();
    void tooltipsWrapWithinTheScreen();
    void fieldTooltipIsCutEarlier();
    void selectingAStepSelectsItInTheOtherList();
    void listsScrollTogether();
    void tabIntoAListSelectsItsFirstLine();
    void tabIntoAListKeepsItsSelectedLine();
    void markedRowsShowTheirMarksInTheirTooltips();
    void markedTooltipsWrapWithinTheScreen();
    void markedRowsTellAScreenReaderWhatTheirStepWrote();
    void rowAboveTheChosenStepIsPaintedWithWhatThatStepReplaces();
    void markedRowsAreCopiedAsPlainText();

    void fieldMarksStepOneWhileItHoldsTheListedText();

private:
    // The cast is not checked: it relies on both lists having a StepListModel as their model. The
    // reference is not const although the method is, because the model belongs to the tested
    // window and not to this object.
    StepListModel& model(const char* listName) const {
        return *static_cast<StepListModel*>(tested_->list(listName).model());
    }
    // Replaces the lines of one list and leaves the other list as it was. clear() makes repeated
    // calls within a test independent of each other, and publish() comes once, after the last line
    // is stored.
    void fill(const char* listName, const std::vector<std::string>& lines) const {
        StepListModel& stored = model(listName);
        stored.clear();
        for (const std::string& line : lines) {
            stored.store(line);
        }
        stored.publish();
    }
    // Paints the line as the list's sole row and returns the picture of that row. Each call
    // replaces the list's contents, but the returned image is a copy, so pictures of different
    // lines can be compared afterwards.
    QImage paintedFirstLine(const char* listName, const std::string& line) const {
        fill(listName, {line});
        StepListView& list = tested_->list(listName);
        return list.viewport()->grab(list.visualRect(list.model()->index(0, 0))).toImage();
    }
    // Asks for a tooltip at a point in the viewport's coordinates. The event is sent directly, so
    // the tooltip comes without the usual wait and without moving the real mouse. It goes to the
    // viewport because that is the widget under the mouse in an item view.
    void hover(StepListView& list, const QPoint& at) const {
        QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &help);
    }
    // Hovers over the centre of the row and returns the tooltip shown there. The row has to exist
    // and be scrolled into view, since its rectangle gives the point.
    QString hoverRow(const char* listName, int row) const {
        StepListView& list = tested_->list(listName);
        hover(list, list.visualRect(list.model()->index(row, 0)).center());
        return ShownToolTip();
    }
    // Runs the expression through the field, as a press of Enter does. Replacing with the answer
    // is switched off first, so that the field still holds the expression after the run.
    void calculate(const QString& expression) const {
        tested_->window().setReplaceWithAnswer(false);
        tested_->expressionField().assignText(expression);
        tested_->pressEnter();
    }
};

void ReadingStepsTest::longLineShowsItsLabelAndItsEnd() {
    // The reference picture. Each variant below differs from it in one character, so a changed or
    // unchanged picture can be put down to that character alone.
    const QImage line = paintedFirstLine("DirPr", LongRemainder('1', '5', '8'));

    QVERIFY2(line != paintedFirstLine("DirPr", LongRemainder('1', '5', '9')),
             "the line's last character is painted");
    QVERIFY2(line != paintedFirstLine("DirPr", LongRemainder('2', '5', '8')),
             "the start after the step label is painted");
    // Equal pictures for '5' and '6' in the middle show that this character is not painted. The
    // two checks above keep this one from passing on a row that paints nothing.
    QVERIFY2(line == paintedFirstLine("DirPr", LongRemainder('1', '6', '8')),
             "the middle is elided");
}

void ReadingStepsTest::linesAreAsWideAsTheList() {
    // All lines take the size of the first, so the longest goes first.
    fill("DirC", {LongRemainder('1', '5', '8'), " 2) 2+2= 4"});
    StepListView& list = tested_->list("DirC");
    const QRect longest = list.visualRect(list.model()->index(0, 0));
    const QRect shorter = list.visualRect(list.model()->index(1, 0));

    // The row takes the viewport's width although its text is far longer, which is why there is
    // nothing to scroll to sideways in the checks below.
    QCOMPARE(longest.width(), list.viewport()->width());
    QCOMPARE(shorter.size(), longest.size());
    QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
    QVERIFY(!list.horizontalScrollBar()->isVisible());
}

void ReadingStepsTest::currentLineHasAFocusFrame() {
    fill("DirC", {" 1) 3*4= 12", " 2) 2+12= 14"});
    StepListView& list = tested_->list("DirC");
    const QModelIndex second = list.model()->index(1, 0);
    list.setFocus();
    // The Clear flag makes the second line current without selecting it. Otherwise the highlight
    // of a selected line, which may also change with the focus, could account for the difference
    // between the two pictures.
    list.selectionModel()->setCurrentIndex(second, QItemSelectionModel::Clear);
    QVERIFY(!list.selectedLine());
    const QImage focused = list.viewport()->grab(list.visualRect(second)).toImage();

    tested_->expressionField().setFocus();
    // Same row, same current index, same lack of a selection: the focus is all that has moved
    // between the two pictures.
    const QImage unfocused = list.viewport()->grab(list.visualRect(second)).toImage();

    QVERIFY2(focused != unfocused, "the current line is framed while the list has the focus");
}

void ReadingStepsTest::tooltipFollowsMouseAndArrowSelection() {
    fill("DirPr", {" 1) 2+12", " 2) 14"});
    tested_->selectLine("DirPr", 0);
    StepListView& remainders = tested_->list("DirPr");
    // This is the list's own toolTip property, set when a line is selected, and not a tooltip on
    // the screen. It holds the whole line, label included.
    QCOMPARE(remainders.toolTip(), QStringLiteral(" 1) 2+12"));

    QTest::keyClick(&remainders, Qt::Key_Down);
    QCOMPARE(remainders.toolTip(), QStringLiteral(" 2) 14"));
}

void ReadingStepsTest::runThatEmptiesTheListsClearsTheirTooltips() {
    // The expression has to stay in the field, because the rest of the test goes on typing at its
    // end: first 2+3*4) and then 2+3*4+.
    tested_->window().setReplaceWithAnswer(false);
    tested_->type(QStringLiteral("2+3*4"));
    tested_->pressEnter();
    tested_->selectLine("DirC", 1);
    tested_->selectLine("DirPr", 0);

    // A failed bracket check keeps the lists, their selection and their tooltips.
    tested_->expressionField().setFocus();
    tested_->type(QStringLiteral(")"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Не хватает скобки: ''(''"));
    QCOMPARE(tested_->lines("DirC").size(), 2);
    QCOMPARE(tested_->list("DirC").toolTip(), QStringLiteral(" 2) 2+12= 14"));

    // A failure after the lists were emptied clears them and their tooltips.
    QTest::keyClick(&tested_->expressionField(), Qt::Key_End);
    // The backspace takes the ")" away again, so the brackets no longer stop the run early. The
    // "+" leaves 2+3*4+, whose last operator has no number after it.
    tested_->type(QStringLiteral("\b+"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Не хватает числа."));
    QVERIFY(tested_->lines("DirC").isEmpty());
    QCOMPARE(tested_->list("DirC").toolTip(), QString());
    QCOMPARE(tested_->list("DirPr").toolTip(), QString());
}

void ReadingStepsTest::hoverShowsTheLineUnderTheMouse() {
    fill("DirC", {" 1) 3*4= 12", " 2) 2+12= 14"});
    StepListView& actions = tested_->list("DirC");
    tested_->selectLine("DirC", 0);

    hover(actions, actions.visualRect(actions.model()->index(1, 0)).center());
    QCOMPARE(ShownToolTip(), ToolTipText(u" 2) 2+12= 14", kListToolTipLength));

    hover(actions, actions.visualRect(actions.model()->index(0, 0)).center());
    QCOMPARE(ShownToolTip(), ToolTipText(u" 1) 3*4= 12", kListToolTipLength));
    QCOMPARE(actions.toolTip(), QStringLiteral(" 1) 3*4= 12")); // hovering selects nothing
}

void ReadingStepsTest::hoverBelowTheLastLineShowsTheSelectedOne() {
    fill("DirPr", {" 1) 2+12", " 2) 14"});
    StepListView& remainders = tested_->list("DirPr");
    const QPoint belowTheLines(5, remainders.viewport()->height() - 5);
    // Guards the test's own setup: with a viewport so low that the two lines reach its bottom, the
    // point would hit a line and the test would check something else.
    QVERIFY(!remainders.indexAt(belowTheLines).isValid());

    hover(remainders, belowTheLines);
    QCOMPARE(ShownToolTip(), QString()); // nothing selected, nothing to show

    tested_->selectLine("DirPr", 1);
    hover(remainders, belowTheLines);
    QCOMPARE(ShownToolTip(), ToolTipText(u" 2) 14", kListToolTipLength));
}

void ReadingStepsTest::tooltipsWrapWithinTheScreen() {
    // The line has 6003 characters, 4 of the label and 5999 of the sum. It goes straight into the
    // model, so no limit on the field's text applies to it.
    const std::string line = " 1) " + Sum(3000).toStdString();
    fill("DirPr", {line});
    StepListView& remainders = tested_->list("DirPr");

    hover(remainders, remainders.visualRect(remainders.model()->index(0, 0)).center());

    const QString shown = ShownToolTip();
    QCOMPARE(shown, ToolTipText(QString::fromStdString(line), kListToolTipLength));
    // The ellipsis proves that the line was longer than the limit, so the width below is that of a
    // tooltip as long as one for a list can get.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const QWidget* tip = ToolTipWindow();
    QVERIFY(tip);
    // The sum has no blanks at which a label could wrap. Without the zero-width spaces put into
    // the text, it would be laid out as one line wider than the screen.
    QVERIFY2(tip->width() <= remainders.screen()->geometry().width(),
             qPrintable(QStringLiteral("%1 px wide").arg(tip->width())));
}

void ReadingStepsTest::fieldTooltipIsCutEarlier() {
    const QString expression = Sum(1000);
    tested_->expressionField().assignText(expression);
    QCOMPARE(tested_->expressionField().toolTip(), expression); // the field keeps its own text

    const QPoint at = tested_->expressionField().rect().center();
    QHelpEvent help(QEvent::ToolTip, at, tested_->expressionField().mapToGlobal(at));
    QApplication::sendEvent(&tested_->expressionField(), &help);

    QCOMPARE(ShownToolTip(), ToolTipText(expression, kFieldToolTipLength));
    // Sum(1000) has 1999 characters, of which the first 1000 are shown, followed by the ellipsis.
    // The zero-width spaces are removed before comparing, as they are there for wrapping and do
    // not count towards the limit.
    QCOMPARE(ShownToolTip().remove(QChar(0x200B)), expression.first(1000) + QChar(0x2026));
}

void ReadingStepsTest::selectingAStepSelectsItInTheOtherList() {
    calculate(Sum(30));
    StepListView& actions = tested_->list("DirC");
    StepListView& remainders = tested_->list("DirPr");
    QCOMPARE(actions.model()->rowCount(), 29);
    QCOMPARE(remainders.model()->rowCount(), 29);

    tested_->selectLine("DirC", 0);
    // End goes through the list's own key handling, so this checks a selection moved by the
    // keyboard; the selectLine() call further down checks the opposite direction.
    QTest::keyClick(&actions, Qt::Key_End);

    QCOMPARE(remainders.currentIndex().row(), 28);
    QCOMPARE(remainders.selectedLine(), tested_->lines("DirPr").at(28));
    // The last of 29 lines has to be scrolled into view as a whole, not just made current.
    QVERIFY(
        remainders.viewport()->rect().contains(remainders.visualRect(remainders.currentIndex())));
    QCOMPARE(remainders.toolTip(), QString()); // the other list's tooltip does not change
    QCOMPARE(actions.toolTip(), tested_->lines("DirC").at(28));

    tested_->selectLine("DirPr", 26);
    QCOMPARE(actions.currentIndex().row(), 26);
    QCOMPARE(actions.toolTip(), tested_->lines("DirC").at(28));
    QCOMPARE(remainders.toolTip(), tested_->lines("DirPr").at(26));
}

void ReadingStepsTest::listsScrollTogether() {
    calculate(Sum(40));
    QScrollBar& actions = *tested_->list("DirC").verticalScrollBar();
    QScrollBar& remainders = *tested_->list("DirPr").verticalScrollBar();
    QCoreApplication::processEvents(); // the lists lay their lines out
    // Without enough lines to scroll, both bars would stay at 0 and the next comparison would pass
    // without showing anything.
    QVERIFY(actions.maximum() > 0);

    actions.setValue(actions.maximum());
    QCOMPARE(remainders.value(), actions.maximum());
    // The second direction. Each bar moves the other, so this also shows that the two settle on
    // the value just set.
    remainders.setValue(3);
    QCOMPARE(actions.value(), 3);
}

void ReadingStepsTest::tabIntoAListSelectsItsFirstLine() {
    calculate(QStringLiteral("2+3*4"));
    StepListView& remainders = tested_->list("DirPr");
    tested_->list("DirC").setFocus();
    QVERIFY(!tested_->list("DirC").selectedLine()); // focus given otherwise selects nothing

    QTest::keyClick(&tested_->list("DirC"), Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), &remainders);
    QCOMPARE(remainders.selectedLine(), QStringLiteral(" 1) 2+12"));
    // The selected line is a real selection and not just a frame: Enter loads it into the field,
    // without its label.
    QTest::keyClick(&remainders, Qt::Key_Return);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+12"));
}

void ReadingStepsTest::tabIntoAListKeepsItsSelectedLine() {
    calculate(QStringLiteral("2+3*4"));
    // Selecting the second remainder also selects the second action. Tab into the action list then
    // finds a selected line there and must not go back to the first one.
    tested_->selectLine("DirPr", 1);
    tested_->expressionField().setFocus();

    QTest::keyClick(&tested_->expressionField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &tested_->list("DirC"));
    QCOMPARE(tested_->list("DirC").selectedLine(), QStringLiteral(" 2) 2+12= 14"));
    QTest::keyClick(&tested_->list("DirC"), Qt::Key_Tab);
    QCOMPARE(tested_->list("DirPr").selectedLine(), QStringLiteral(" 2) 14"));
}

void ReadingStepsTest::markedRowsShowTheirMarksInTheirTooltips() {
    // Has to be set before the run starts. The scripted steps then reach the lists in place of
    // calculated ones, with ranges known to the test.
    tested_->scriptedRun = MarkedRun;
    calculate(QStringLiteral("2*(3+4)-5"));

    const QString first = hoverRow("DirPr", 0);
    QVERIFY2(Qt::mightBeRichText(first), qPrintable(first));
    // No step is chosen yet, so the row shows just what step 1 wrote: the range {2, 1} of 2*7-5,
    // the bold 7.
    QCOMPARE(ReadMarks(first), QStringLiteral(" 1) 2*[7]-5"));

    // Above the chosen step, the row shows what that step replaces; the chosen row itself
    // shows only what it wrote.
    tested_->selectLine("DirPr", 1);
    // Step 2 replaces the range {0, 3} of this row, "2*7". The 7 was also written by step 1, so it
    // carries both marks, while "2*" is underlined only.
    QCOMPARE(ReadMarks(hoverRow("DirPr", 0)), QStringLiteral(" 1) _2*_[_7_]-5"));
    QCOMPARE(ReadMarks(hoverRow("DirPr", 1)), QStringLiteral(" 2) [14]-5"));

    // The actions and the list's own tooltip stay plain text.
    QCOMPARE(hoverRow("DirC", 0), ToolTipText(u" 1) 3+4= 7", kListToolTipLength));
    StepListView& remainders = tested_->list("DirPr");
    const QPoint belowTheLines(5, remainders.viewport()->height() - 5);
    QVERIFY(!remainders.indexAt(belowTheLines).isValid());
    hover(remainders, belowTheLines);
    QCOMPARE(ShownToolTip(), ToolTipText(u" 2) 14-5", kListToolTipLength));
}

void ReadingStepsTest::markedTooltipsWrapWithinTheScreen() {
    // A written part that the tooltip's length limit cuts through.
    const QString sum = Sum(3000);
    // The model is filled by hand because fill() stores no changes. storeChange() follows the
    // store() of the line it belongs to.
    StepListModel& stored = model("DirPr");
    stored.clear();
    stored.store(" 1) " + sum.toStdString());
    stored.storeChange({{0, 3}, {1990, 100}});
    stored.publish();

    const QString shown = hoverRow("DirPr", 0);

    // The written range starts at character 1990 of the sum, 1994 with the label, and runs on for
    // 100 characters. The limit has to fall inside it for this test to mean anything; the expected
    // bold part is what the limit leaves after those 1994 characters, with the ellipsis inside the
    // mark.
    const QString head = QStringLiteral(" 1) ") + sum.first(1990);
    QCOMPARE(ReadMarks(shown), head + u'[' + sum.sliced(1990, kListToolTipLength - head.size()) +
                                   QChar(0x2026) + u']');
    const QWidget* tip = ToolTipWindow();
    QVERIFY(tip);
    QVERIFY2(tip->width() <= tested_->list("DirPr").screen()->geometry().width(),
             qPrintable(QStringLiteral("%1 px wide").arg(tip->width())));
}

void ReadingStepsTest::markedRowsTellAScreenReaderWhatTheirStepWrote() {
    tested_->scriptedRun = MarkedRun;
    calculate(QStringLiteral("2*(3+4)-5"));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tested_->list("DirPr"));
    // The rows are reached as cells of one column, so the list has to offer a table interface to
    // assistive tools.
    QVERIFY(list && list->tableInterface());
    const struct {
        int row;
        const char16_t* name;
        const char16_t* description;
    } rows[] = {
        {0, u" 1) 2*7-5", u"Записано: 7"},
        {1, u" 2) 14-5", u"Записано: 14"},
        {2, u" 3) 9", u"Записано: 9"},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* cell = list->tableInterface()->cellAt(row.row, 0);
        QVERIFY(cell);
        // The name is the line as listed, label included, and the description repeats the
        // characters of the written range: {0, 2} of 14-5 gives 14.
        QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf16(row.name));
        QCOMPARE(cell->text(QAccessible::Description), QString::fromUtf16(row.description));
    }
    QAccessibleInterface* actions = QAccessible::queryAccessibleInterface(&tested_->list("DirC"));
    // An action line has no written part, so its description stays empty.
    QCOMPARE(actions->tableInterface()->cellAt(0, 0)->text(QAccessible::Description), QString());
}

void ReadingStepsTest::rowAboveTheChosenStepIsPaintedWithWhatThatStepReplaces() {
    tested_->scriptedRun = MarkedRun;
    calculate(QStringLiteral("2*(3+4)-5"));
    StepListView& remainders = tested_->list("DirPr");
    const auto paintedRow = [&remainders](int row) {
        return remainders.viewport()
            ->grab(remainders.visualRect(remainders.model()->index(row, 0)))
            .toImage();
    };
    // Taken while no step is chosen. Row 0 is not selected at any point in this test, so a
    // highlight cannot explain a later difference.
    const QImage before = paintedRow(0);

    tested_->selectLine("DirPr", 2);
    QCOMPARE(paintedRow(0), before); // two rows below: nothing more to mark
    tested_->selectLine("DirPr", 1);
    QVERIFY2(paintedRow(0) != before, "the row above the chosen step marks what it replaces");
}

void ReadingStepsTest::markedRowsAreCopiedAsPlainText() {
    tested_->scriptedRun = MarkedRun;
    calculate(QStringLiteral("2*(3+4)-5"));
    tested_->selectLine("DirPr", 0);

    QTest::keyClick(&tested_->list("DirPr"), Qt::Key_C, Qt::ControlModifier);
    // The step label is left out of the copy, and no HTML is offered, so a marked row pastes like
    // an unmarked one.
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("2*7-5"));
    QCOMPARE(tested_->clipboard.html, QString());

    UseContextMenu(tested_->list("DirPr"), QStringLiteral("к"));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("2*7-5"));
    QCOMPARE(tested_->clipboard.html, QString());
    // Both copies give the same text, so the text alone would not show that the menu did anything.
    // The count does: one write for Ctrl+C and one for the menu.
    QCOMPARE(tested_->clipboard.writes, 2);
}

void ReadingStepsTest::fieldMarksStepOneWhileItHoldsTheListedText() {
    calculate(QStringLiteral("2*(3+4)-5"));
    ExpressionField& field = tested_->expressionField();
    field.setCaret(4);
    // Painted with the focus in a list, as it is painted while a step is chosen.
    tested_->selectLine("DirC", 1);
    // Step 2 is chosen here, and the field marks step 1 only. With the focus in a list for this
    // picture and the later ones, no blinking caret can make them differ.
    const QImage unmarked = field.grab().toImage();
    const int recorded = tested_->history().position();

    // Step 1 replaced "(3+4)" of the field's own text.
    tested_->selectLine("DirPr", 0);
    // Five characters from position 2. The checks that follow show that the mark is paint alone:
    // text, caret, selection and history stay as they were.
    QCOMPARE(field.marks().replaced, std::optional(CharacterRange{2, 5}));
    QVERIFY(field.grab().toImage() != unmarked);
    QCOMPARE(field.text(), QStringLiteral("2*(3+4)-5"));
    QCOMPARE(field.cursorPosition(), 4);
    QVERIFY(!field.hasSelectedText());
    QCOMPARE(tested_->history().position(), recorded);
    const QPoint inside = field.rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, field.mapToGlobal(inside));
    QApplication::sendEvent(&field, &help);
    // The literal contains an invisible zero-width space after the "+", as the tooltip text does.
    // Retyping the string without it makes the check fail.
    QVERIFY2(ShownToolTip().contains(u"<u>(3+​4)</u>"), qPrintable(ShownToolTip()));
    QToolTip::hideText();

    // Another step chosen: the field shows no mark.
    tested_->selectLine("DirC", 1);
    QVERIFY(!field.marks().replaced.has_value());
    QCOMPARE(field.grab().toImage(), unmarked);

    // The next change takes the mark away, and a text other than the listed one gets none.
    tested_->selectLine("DirPr", 0);
    QVERIFY(field.marks().replaced.has_value());
    field.setFocus();
    field.end(false);
    // The field now holds 2*(3+4)-51, while the lists still show the steps of 2*(3+4)-5, since
    // nothing was run again.
    tested_->type(QStringLiteral("1"));
    QVERIFY(!field.marks().replaced.has_value());
    tested_->selectLine("DirPr", 1);
    tested_->selectLine("DirPr", 0);
    QVERIFY(!field.marks().replaced.has_value());
}

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated
// meta-object code has to be included here, after the class.
QTEST_MAIN(ReadingStepsTest)
#include "tst_ReadingSteps.moc"
