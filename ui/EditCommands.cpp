/*
 * Carries out the edit commands on the expression field and tells which of them can act now. Undo
 * and redo take an entry from the history and write it back, while the other changes are ordinary
 * writes to the field. The class holds only references, so the field, the history and the
 * clipboard must outlive it.
 */
#include "ui/EditCommands.hpp"

#include "ui/Clipboard.hpp"
#include "ui/EditHistory.hpp"
#include "ui/EntryFilter.hpp"
#include "ui/ExpressionField.hpp"

namespace tavrix::ui {

EditCommands::EditCommands(ExpressionField& primer, EditHistory& history, Clipboard& clipboard)
    : primer_(primer), history_(history), clipboard_(clipboard) {}

bool EditCommands::isEnabled(GatedEntry entry) const {
    switch (entry) {
    case GatedEntry::Undo:
        return history_.canUndo();
    case GatedEntry::Redo:
        return history_.canRedo();
    case GatedEntry::Copy:
    case GatedEntry::Delete:
        return primer_.hasSelectedText();
    case GatedEntry::Paste:
        return clipboard_.hasText();
    }
    return false;
}

void EditCommands::EditUndo() {
    if (!history_.canUndo()) {
        return;
    }
    const EditHistory::Entry entry = history_.stepBack();
    primer_.assignText(entry.text);
    // Set after the text, because the recorded caret is a position in that text.
    primer_.setCaret(entry.caret);
}

void EditCommands::EditRedo() {
    if (!history_.canRedo()) {
        return;
    }
    const EditHistory::Entry entry = history_.stepForward();
    primer_.assignText(entry.text);
    primer_.setCaret(entry.caret);
}

void EditCommands::EditCopy() {
    clipboard_.setText(primer_.selectedText());
}

void EditCommands::EditPaste() {
    const QString pasted = clipboard_.hasText() ? FilterPasted(clipboard_.text()) : QString();
    primer_.replaceSelection(pasted);
}

void EditCommands::EditDelete() {
    if (primer_.hasSelectedText()) {
        primer_.replaceSelection(QString());
    }
}

void EditCommands::EditAll() {
    primer_.selectAll();
}

void EditCommands::EditSkopki() {
    // Read before the text is replaced, so the old position can be shifted past the new "(". For
    // "2+3" with the caret at 3 the field becomes "(2+3)" and the caret goes to 4, still right
    // after the 3.
    const int at = primer_.caret();
    if (primer_.assignText(QStringLiteral("(") + primer_.text() + QStringLiteral(")"))) {
        primer_.setCaret(at + 1);
    }
}

} // namespace tavrix::ui
