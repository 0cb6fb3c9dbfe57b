// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/platform/Clipboard.hpp>
#include <tavrix/ui/EditCommands.hpp>
#include <tavrix/ui/EditHistory.hpp>
#include <tavrix/ui/ExpressionField.hpp>

namespace tavrix::ui {

EditCommands::EditCommands(ExpressionField& expressionField, EditHistory& history,
                           platform::Clipboard& clipboard)
    : expressionField_(expressionField), history_(history), clipboard_(clipboard) {}

// Tells whether a menu entry can act now. Copy and Delete share a condition, the field's
// selection, and an entry with no case here counts as disabled.
bool EditCommands::isEnabled(GatedEntry entry) const {
    switch (entry) {
    case GatedEntry::Undo:
        return history_.canUndo();
    case GatedEntry::Redo:
        return history_.canRedo();
    case GatedEntry::Copy:
    case GatedEntry::Delete:
        return expressionField_.hasSelectedText();
    case GatedEntry::Paste:
        return clipboard_.hasText();
    }
    return false;
}

void EditCommands::undo() {
    // Needed because stepBack moves its position without a check of its own.
    if (!history_.canUndo()) {
        return;
    }
    const EditHistory::Entry entry = history_.stepBack();
    // The text goes in before the caret, since the caret is a position in the restored text and
    // need not exist in the old one.
    expressionField_.assignText(entry.text);
    expressionField_.setCaret(entry.caret);
}

void EditCommands::redo() {
    // The same guard as in undo(), here for stepForward.
    if (!history_.canRedo()) {
        return;
    }
    const EditHistory::Entry entry = history_.stepForward();
    expressionField_.assignText(entry.text);
    expressionField_.setCaret(entry.caret);
}

void EditCommands::paste() {
    // With no text on the clipboard the field is still told to paste, with an empty string.
    expressionField_.paste(clipboard_.hasText() ? clipboard_.text() : QString());
}

void EditCommands::deleteSelection() {
    expressionField_.deleteSelection();
}

void EditCommands::selectAll() {
    expressionField_.selectAll();
}

void EditCommands::bracket() {
    expressionField_.encloseInBrackets();
}

} // namespace tavrix::ui
