// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step list as the user browses it: one line selected at a time, each line elided in the
// middle to the list's width, a frame around the current line while the list has the focus,
// and Enter released in the list reported for loading a remainder.
//
// Tooltips: hovering a line shows that line; hovering below the last line shows the list's
// own tooltip, which is the line last selected in this list (so a line wider than the list can
// be read whole). Both are wrapped and cut for the screen (ToolTipText); a line with marks
// shows them in its tooltip too, as the row does.
//
// The keys that type an expression's characters (digits, the signs, brackets, the root letters)
// are not the list's: typedForField() hands them on, so that a student who has just loaded a
// step goes on typing into the field. The list has no type-ahead search of its own.
//
// The two lists of a window mirror each other (MirrorLists): rowSelected() reports a line the
// user selected here, and followRow() is how the other list's choice arrives, without
// touching this list's tooltip.

#include <QListView>
#include <QString>
#include <optional>
#include <tavrix/ui/MarkedRow.hpp>

namespace tavrix::ui {

class StepListView final : public QListView {
    Q_OBJECT

public:
    explicit StepListView(QWidget* parent = nullptr);

    /// The text of the selected line, or nothing when no line is selected.
    std::optional<QString> selectedLine() const;

    /// Selects `row` and scrolls it into view, as the other list's mirror: the tooltip stays
    /// and rowSelected() is not raised.
    void followRow(int row);

    /// The row of the chosen step: the current row while a line is selected, else -1.
    int chosenRow() const;

    /// The marks of a row, counted in its whole line: what its step wrote, and on the row
    /// above the chosen step, what that step replaces.
    RowMarks marksOf(const QModelIndex& row) const;

    /// Nothing: a typed character goes to the field, not to a search through the lines.
    void keyboardSearch(const QString& search) override;

signals:
    void enterReleased();
    /// A key that types into the expression was pressed here.
    void typedForField(const QKeyEvent& key);
    /// The user selected line `row` of this list.
    void rowSelected(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void showToolTip(const QHelpEvent& help);

    /// Set while followRow() selects, so that the selection is not taken for the user's.
    bool following_ = false;
};

} // namespace tavrix::ui
