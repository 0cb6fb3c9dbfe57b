// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyCommands.hpp"

#include <QMenu>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/platform/Clipboard.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/solution/SolutionHtml.hpp>
#include <tavrix/solution/SolutionText.hpp>
#include <tavrix/ui/AnswerLine.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>
#include <tavrix/ui/WindowControls.hpp>

namespace tavrix::ui {

// All four are kept as references, so they must outlive this object, and a later run written into
// listedRun is seen without being passed again.
CopyCommands::CopyCommands(const WindowControls& controls, const ListedRun& listedRun,
                           platform::Clipboard& clipboard, QWidget& window)
    : controls_(controls), listedRun_(listedRun), clipboard_(clipboard), window_(window) {}

// Must test the same two conditions as copy(), or the command would be enabled with nothing to do.
bool CopyCommands::canCopy() const {
    return focusedListWithLine() != nullptr || controls_.expressionField->hasSelectedText();
}

void CopyCommands::copy() {
    // The list goes first: while it has the focus and a selected line, a selection left in the
    // field is not copied.
    if (const StepListView* list = focusedListWithLine()) {
        clipboard_.setText(copiedLine(*list).value_or(QString()));
    } else if (controls_.expressionField->hasSelectedText()) {
        clipboard_.setText(controls_.expressionField->selectedText());
    }
}

void CopyCommands::showListMenu(StepListView& list, const QPoint& position) {
    QMenu menu(&list);
    QAction* copyLine = menu.addAction(QStringLiteral("&Копировать строку"));
    // Read once, before the menu opens. The action captures it by reference, which holds because
    // exec returns only after the menu has closed.
    const std::optional<QString> line = copiedLine(list);
    copyLine->setEnabled(line.has_value());
    QObject::connect(copyLine, &QAction::triggered, &menu,
                     [this, &line] { clipboard_.setText(line.value_or(QString())); });
    QAction* copySolution = menu.addAction(QStringLiteral("Копировать &решение"));
    // One list with rows is enough, the same condition under which solution() has something to
    // return. Both forms of the solution are built only when the entry is chosen.
    copySolution->setEnabled(controls_.actions->rowCount() > 0 ||
                             controls_.remainders->rowCount() > 0);
    QObject::connect(copySolution, &QAction::triggered, &menu,
                     [this] { clipboard_.setTextAndHtml(solution(), solutionHtml()); });
    menu.exec(list.viewport()->mapToGlobal(position));
}

void CopyCommands::showAnswerMenu(const QPoint& position) {
    AnswerLine& answer = *controls_.answerLine;
    QMenu menu(&answer);
    QAction* copyAnswer = menu.addAction(QStringLiteral("&Копировать"));
    // The selected part of the line, or the whole line when nothing is selected.
    const QString copied = answer.copiedText();
    copyAnswer->setEnabled(!copied.isEmpty());
    QObject::connect(copyAnswer, &QAction::triggered, &menu,
                     [this, &copied] { clipboard_.setText(copied); });
    // The number alone, for pasting into another program's sum.
    const std::optional<QString> number = answer.answerNumber();
    // The entry is left out, not greyed, when the line holds no answer. The number is declared
    // outside this block because the action refers to it while the menu runs.
    if (number) {
        QAction* copyNumber = menu.addAction(QStringLiteral("Копировать &число"));
        QObject::connect(copyNumber, &QAction::triggered, &menu,
                         [this, &number] { clipboard_.setText(*number); });
    }
    menu.exec(answer.mapToGlobal(position));
}

QString CopyCommands::solution() const {
    const StepListModel& actions = *controls_.actions;
    const StepListModel& remainders = *controls_.remainders;
    if (actions.rowCount() == 0 && remainders.rowCount() == 0) {
        return {};
    }
    // The expression and the answer come from the listed run and not from the controls, so editing
    // the field afterwards does not mix a new expression with old steps.
    return platform::FromUtf8(solution::SolutionText(
        {listedRun_.expression, actions.lines(), remainders.lines(), listedRun_.answerLine}));
}

QString CopyCommands::solutionHtml() const {
    const StepListModel& actions = *controls_.actions;
    const StepListModel& remainders = *controls_.remainders;
    // Takes the same four parts as solution(), and also the remainder list's changes. The menu
    // entry that calls it is disabled while both lists are empty.
    return platform::FromUtf8(solution::SolutionHtml(
        {listedRun_.expression, actions.lines(), remainders.lines(), listedRun_.answerLine},
        remainders.changes()));
}

StepListView* CopyCommands::focusedListWithLine() const {
    // The window's own focus widget, which stays set while a menu or another window has the
    // keyboard.
    const QWidget* focus = window_.focusWidget();
    for (StepListView* list : {controls_.actionList, controls_.remainderList}) {
        if (focus == list && list->selectedLine()) {
            return list;
        }
    }
    return nullptr;
}

std::optional<QString> CopyCommands::copiedLine(const StepListView& list) const {
    const std::optional<QString> line = list.selectedLine();
    if (!line) {
        return std::nullopt;
    }
    // The list is recognised by its address. Its lines pass through the engine to get the
    // expression back, and the engine works in UTF-8.
    if (&list == controls_.remainderList) {
        return platform::FromUtf8(engine::RemainderExpression(platform::ToUtf8(*line)));
    }
    // Takes off one blank at most: " 2+3" is copied as "2+3", and a line without a leading blank
    // is copied unchanged.
    return line->startsWith(u' ') ? line->mid(1) : *line;
}

} // namespace tavrix::ui
