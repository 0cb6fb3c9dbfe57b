// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window puts on the clipboard besides the field's selection: a line of a step
// list, the whole solution, and the answer line.
//
// EditCopy (Ctrl+C) copies from where the focus is: from a step list that has a selected
// line, that line; otherwise the field's selection. A line of the action list is copied
// without its leading blank; a line of the remainder list as the expression it holds, as a
// load takes it, so that it pastes back as it was.
//
// The lists' context menus offer "Копировать строку" (the same) and "Копировать решение",
// which puts the solution on the clipboard as plain text and as HTML;
// the answer line's offers "Копировать", and "Копировать число" while it holds an answer.

#include "ListedRun.hpp"

#include <QString>
#include <optional>

class QPoint;
class QWidget;

namespace tavrix::platform {
class Clipboard;
}

namespace tavrix::ui {

class AnswerLine;
class ExpressionField;
class StepListModel;
class StepListView;
struct WindowControls;

class CopyCommands {
public:
    /// `window` is the one whose focus decides what EditCopy copies.
    CopyCommands(const WindowControls& controls, const ListedRun& listedRun,
                 platform::Clipboard& clipboard, QWidget& window);

    /// EditCopy's condition.
    bool canCopy() const;
    /// EditCopy; does nothing when its condition does not hold.
    void copy();

    /// Shows a list's context menu at `position` in the list's viewport.
    void showListMenu(StepListView& list, const QPoint& position);
    /// Shows the answer line's context menu at `position` on the line.
    void showAnswerMenu(const QPoint& position);

    /// The solution of the run the lists show; empty while both lists are empty.
    QString solution() const;
    /// The same as HTML, for pasting into a document, with each step's written part in bold.
    QString solutionHtml() const;

private:
    /// The list that has the focus and a selected line.
    StepListView* focusedListWithLine() const;
    /// The selected line of `list` as it is copied, or nothing when no line is selected.
    std::optional<QString> copiedLine(const StepListView& list) const;

    const WindowControls& controls_;
    const ListedRun& listedRun_;
    platform::Clipboard& clipboard_;
    QWidget& window_;
};

} // namespace tavrix::ui
