#pragma once
// What the Edit menu's entries do to the expression field, and when they are enabled.
// Every write goes through the field, so the history records it like any other edit.

namespace tavrix::ui {

class Clipboard;
class EditHistory;
class ExpressionField;

/// The Edit menu's entries that are enabled only while their condition holds.
enum class GatedEntry { Undo, Redo, Copy, Paste, Delete };

class EditCommands {
public:
    EditCommands(ExpressionField& primer, EditHistory& history, Clipboard& clipboard);

    /// The enabling table of the Edit menu, evaluated when the menu opens and again before
    /// an entry's shortcut acts.
    bool isEnabled(GatedEntry entry) const;

    /// Each command does nothing when its condition does not hold.
    void EditUndo();
    void EditRedo();
    void EditCopy();
    void EditPaste();
    void EditDelete();
    void EditAll();
    void EditSkopki();

private:
    ExpressionField& primer_;
    EditHistory& history_;
    Clipboard& clipboard_;
};

} // namespace tavrix::ui
