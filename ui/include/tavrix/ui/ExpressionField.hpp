// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// Brackets it put in itself are kept as auto pairs (AutoPairs), so that typing an expression
// key by key gives exactly that expression: a ")" typed or keyed at the closing bracket of a
// pair steps over it, the "(" right after a root's "K()" is that root's own bracket, and
// Backspace in an empty pair takes both brackets. Edits whose place the field knows (typing,
// Backspace, Delete, the keypad, a paste) keep the pairs; any other write (a load, Undo, Redo,
// an answer, Esc) forgets them, and so does a caret that leaves a pair.

#include <QLineEdit>
#include <functional>
#include <optional>
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/ui/AutoPairs.hpp>

namespace tavrix::ui {

class ExpressionField final : public QLineEdit {
    Q_OBJECT

public:
    /// The most characters the field holds.
    static constexpr int kCapacity = static_cast<int>(engine::kMaxExpressionLength);

    explicit ExpressionField(QWidget* parent = nullptr);

    /// Assigns the whole text. changed() runs with the caret at 0 and nothing selected.
    /// A text longer than the field holds is refused: nothing is written and false returned.
    /// The field forgets its auto pairs.
    bool assignText(const QString& text);

    /// Replaces the selection, or inserts at the caret when nothing is selected, as far as
    /// the field has room. changed() runs with the caret after the inserted text.
    void replaceSelection(const QString& text);

    /// A keypad key, by the character it stands for (kKeypadText): the digits and signs go in
    /// at the caret by a whole-text assignment, with a selection left in place after them;
    /// "K" inserts "K()" with the caret between the brackets; "=" asks for a calculation.
    void enterKeypadKey(QChar key);

    /// "Взять пример в скобки": the whole text in brackets, the caret beside the character it
    /// stood by. An empty field becomes "()" with the caret between them.
    void encloseInBrackets();

    /// The caret value: the characters before the caret, which is the selection's start
    /// when text is selected.
    int caret() const;
    /// Puts the caret there, with nothing selected.
    void setCaret(int caret);

signals:
    /// The change notification.
    void changed();
    /// Enter was typed, or the keypad's "=" used. Enter is never inserted; whether it
    /// calculates is the window's call.
    void calculationAsked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typeCharacter(QChar typed);
    void typeIntoField(const QString& typed);
    void typeBackspace();
    void typeDelete();
    void typeEscape();
    void insertRoot();
    void appendBrackets();
    bool insertAtCaret(const QString& inserted, int caretAdvance);
    bool writeWholeText(const QString& text);

    /// The "(" that comes right after a root's "K()" with the caret still between them.
    bool isRootsOwnBracket(std::optional<int> rootBracket) const;
    /// A ")" at the closing bracket of a pair, with nothing selected: the caret steps over it.
    bool stepOverClosingBracket();
    /// Backspace between the brackets of an empty pair: both go, in one write.
    bool deleteEmptyPair();

    /// Runs `write`, which replaces the `removed` characters from `at` on, and moves the auto
    /// pairs with it. The caret moves inside it do not count against the pairs.
    void knownEdit(int at, int removed, const std::function<void()>& write);
    /// The selection's start and length, or the caret and 0.
    std::pair<int, int> selectedRange() const;
    /// After a keystroke, a key, a click or a command: only the pairs around the caret stay.
    void settlePairs();
    void onTextChanged();
    void onCaretMoved();

    AutoPairs autoPairs_;
    /// The place of the "(" of the root typed or keyed last, until the next key or any other
    /// edit or caret move.
    std::optional<int> rootBracket_;
    /// Set while the field writes its text for a caller, which raises changed() itself.
    bool writing_ = false;
    /// Set inside a knownEdit() or a step over a bracket.
    bool editing_ = false;
};

} // namespace tavrix::ui
