// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Edit menu's entries do to the expression field, and when they are enabled.
// Every write goes through the field, so the history records it like any other edit.

namespace tavrix::platform {
class Clipboard;
}

namespace tavrix::ui {

class EditHistory;
class ExpressionField;

/// The Edit menu's entries that are enabled only while their condition holds.
enum class GatedEntry { Undo, Redo, Copy, Paste, Delete };

class EditCommands {
public:
    EditCommands(ExpressionField& expressionField, EditHistory& history,
                 platform::Clipboard& clipboard);

    /// The enabling table of the Edit menu, evaluated when the menu opens and again before
    /// an entry's shortcut acts.
    bool isEnabled(GatedEntry entry) const;

    /// Each command does nothing when its condition does not hold.
    void undo();
    void redo();
    void paste();
    void deleteSelection();
    void selectAll();
    /// "Взять пример в скобки": the whole expression in one pair of brackets.
    void bracket();

private:
    ExpressionField& expressionField_;
    EditHistory& history_;
    platform::Clipboard& clipboard_;
};

} // namespace tavrix::ui
