#pragma once
// The expression field (object name "Primer"). It keeps one promise to everything that writes
// it: every write raises changed() before the write returns, exactly once, also when the text
// written equals the old one, and a whole-text assignment holds the caret at 0 while changed()
// runs.
// Typed edits report the caret where the edit left it.
//
// It filters its own keystrokes (EntryFilter), and it has no editing of its own beyond
// typing, Backspace and Delete: undo, redo, the clipboard and select-all belong to the
// window's Edit menu, whose shortcuts the field lets through.

#include <QLineEdit>
#include <tavrix/engine/Alphabet.hpp>

namespace tavrix::ui {

class ExpressionField final : public QLineEdit {
    Q_OBJECT

public:
    /// The most characters the field holds.
    static constexpr int kCapacity = static_cast<int>(engine::kMaxExpressionLength);

    explicit ExpressionField(QWidget* parent = nullptr);

    /// Assigns the whole text. changed() runs with the caret at 0 and nothing selected.
    /// A text longer than the field holds is refused: nothing is written and false returned.
    bool assignText(const QString& text);

    /// Replaces the selection, or inserts at the caret when nothing is selected, as far as
    /// the field has room. changed() runs with the caret after the inserted text.
    void replaceSelection(const QString& text);

    /// Puts `inserted` in at the caret by a whole-text assignment, then moves the caret on
    /// by `caretAdvance`. A selection is not replaced: it stays, after the insertion.
    void insertAtCaret(const QString& inserted, int caretAdvance);

    /// The caret value: the characters before the caret, which is the selection's start
    /// when text is selected.
    int caret() const;
    /// Puts the caret there, with nothing selected.
    void setCaret(int caret);

signals:
    /// The change notification.
    void changed();
    /// Enter was typed. It is never inserted; whether it calculates is the window's call.
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typeCharacter(QChar typed);
    void appendBrackets();

    /// Set while the field writes its text for a caller, which raises changed() itself.
    bool writing_ = false;
};

} // namespace tavrix::ui
