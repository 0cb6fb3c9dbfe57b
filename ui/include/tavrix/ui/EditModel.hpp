// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the expression field holds, and what each input does to it, with no widget: the text,
// the caret and the selection, the bracket pairs the field put in itself, the root's own
// bracket, and what the entry rules make of a key and a keypad key (EntryFilter) and of a
// paste (the foreign forms of tavrix::text, which tavrix-calc reads by too).
// The field's widget (ExpressionField) hands its events to the model and shows its state.
//
// Every write tells the listener once, while it happens, also when the text it writes is the
// old one. A whole-text write reports the caret at 0, and an edit at a known place (typing,
// Backspace, Delete, a paste) reports the caret where the edit left it; a caret that a
// whole-text write puts elsewhere is set after the report. A keystroke that changes nothing
// (Backspace at the start, Delete at the end, a character into a full field) writes nothing.
//
// Auto pairs (AutoPairs) make typing an expression key by key give exactly that expression: a
// ")" typed or keyed at the closing bracket of a pair steps over it, the "(" right after a
// root's "K()" is that root's own bracket, and Backspace in an empty pair takes both
// brackets. Edits at a known place and the keypad keep the pairs; any other write (a load,
// Undo, Redo, an answer, Esc) forgets them, and so does a caret that leaves a pair.

#include <QString>
#include <QStringView>
#include <Qt>
#include <algorithm>
#include <optional>
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/ui/AutoPairs.hpp>
#include <tavrix/ui/EntryFilter.hpp>
#include <utility>

namespace tavrix::ui {

/// What a write was, as the history needs to know it.
enum class WriteKind {
    Edit,   ///< the user's input, a command, a load, Undo or Redo
    Answer, ///< a calculation's answer written back into the field
};

/// The characters an edit at a known place replaced, so that a widget can show the write as
/// its own small edit.
struct Replacement {
    int at = 0;
    int removed = 0;
    /// How many characters stand at `at` now.
    int inserted = 0;
};

struct TextWrite {
    WriteKind kind = WriteKind::Edit;
    /// Empty for a whole-text write.
    std::optional<Replacement> replacement;
};

class EditListener {
public:
    /// Inside a write: the model holds the written text, with the caret the write reports.
    virtual void written(const TextWrite& write) = 0;
    /// Enter was typed, or the keypad's "=" used. Whether that calculates is the window's call;
    /// the model is done with the keystroke by then, so the calculation may write the field.
    virtual void askedToCalculate() = 0;

protected:
    EditListener() = default;
    ~EditListener() = default;
    EditListener(const EditListener&) = default;
    EditListener& operator=(const EditListener&) = default;
};

/// What a load of a remainder did.
enum class LoadOutcome {
    Written,     ///< the text was assigned, and reported as a write
    AlreadyHeld, ///< the field held that text already: nothing written
    Refused,     ///< longer than the field holds: nothing written, the field unchanged
};

/// What the widget is to do with a key press the model has seen.
enum class KeyUse {
    Taken,      ///< typed, edited or dropped here
    MovesCaret, ///< the widget moves the caret or the selection, and reports the move (select())
    NotTaken,   ///< not the field's: the window may use it
};

class EditModel {
public:
    /// The most characters the field holds.
    static constexpr int kCapacity = static_cast<int>(engine::kMaxExpressionLength);

    explicit EditModel(EditListener& listener) : listener_(listener) {}

    const QString& text() const { return text_; }
    /// The caret value: the characters before the caret, which is the selection's start when
    /// text is selected.
    int caret() const { return std::min(cursor_, anchor_); }
    /// The end of the selection where the cursor stands, and the other end; the two are equal
    /// when nothing is selected.
    int cursor() const { return cursor_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    const AutoPairs& autoPairs() const { return autoPairs_; }

    /// A key press in the field, with the text the key types.
    KeyUse press(int key, Qt::KeyboardModifiers modifiers, QStringView typed);
    /// One character as the keyboard typed it (TypedCharacter), Enter and Backspace included.
    void type(QChar typed);
    /// A keypad key, by its sign (kKeypadKeys).
    void enterKey(QChar sign);

    /// Paste: the clipboard text read by the foreign forms, with its blanks dropped, replaces
    /// the selection, or goes in at the caret, as far as there is room; one write, even of
    /// nothing. Returns the note that names what the forms dropped ("Пропущено при вставке:
    /// «%»."), or the empty text when nothing was dropped that is worth a word (blanks, format
    /// characters and a final "=" are not).
    QString paste(QStringView clipboardText);
    /// A load of a remainder: assigns the whole text, as assign() does, unless the field holds
    /// exactly that text already. Then nothing is written, and the field is left as a written
    /// load leaves it: the caret at 0, nothing selected, the auto pairs forgotten.
    LoadOutcome load(const QString& text);
    /// Delete from the Edit menu: the selection goes; with nothing selected nothing happens.
    void deleteSelection();
    /// "Взять пример в скобки": the whole text in brackets, the caret beside the character it
    /// stood by. An empty field becomes "()" with the caret between them.
    void encloseInBrackets();

    /// Assigns the whole text. A text longer than the field holds is refused: nothing is
    /// written and false returned. The auto pairs are forgotten either way.
    bool assign(const QString& text);
    /// The same, for a calculation's answer: the write reports itself as an Answer.
    bool assignAnswer(const QString& answer);
    /// Puts the caret there, with nothing selected. A place past the end changes nothing.
    void setCaret(int caret);
    /// A caret or selection the widget set itself: the mouse, Shift+arrows, select-all, a
    /// change of focus. Leaves the pairs the caret is no longer inside.
    void select(int anchor, int cursor);

private:
    /// Where typing and the keypad meet: the brackets the model put in itself are looked at
    /// first and once, then the keystroke's own decision is carried out.
    void enter(QChar entered, Keystroke keystroke);
    void typeOver(const QString& typed);
    void typeBackspace();
    void typeDelete();
    void typeEscape();
    void insertRoot();
    void appendBrackets();
    bool insertAtCaret(const QString& inserted, int caretAdvance);

    /// The "(" that comes right after a root's "K()" with the caret still between them.
    bool isRootsOwnBracket(std::optional<int> rootBracket) const;
    /// A ")" at the closing bracket of a pair, with nothing selected: the caret steps over it.
    bool stepOverClosingBracket();
    /// Backspace between the brackets of an empty pair: both go, in one write.
    bool deleteEmptyPair();

    /// A keyboard edit, which is no write at all when it would change nothing.
    void typedEdit(int at, int removed, QStringView inserted);
    /// Replaces `removed` characters from `at` on with as much of `inserted` as there is room
    /// for, in one write, and moves the auto pairs with it.
    void replace(int at, int removed, QStringView inserted);
    bool writeWholeText(const QString& text, WriteKind kind);
    /// Every write ends here: the text, the caret it reports, and the one report.
    void write(QString text, int caret, const TextWrite& report);

    /// The selection's start and length, or the caret and 0.
    std::pair<int, int> selectedRange() const;
    void placeCaret(int caret);
    /// After a keystroke, a key, a click or a command: only the pairs around the caret stay.
    void settlePairs();
    void forgetPairs();

    EditListener& listener_;
    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    AutoPairs autoPairs_;
    /// The place of the "(" of the root typed or keyed last, until the next key or any other
    /// edit or caret move.
    std::optional<int> rootBracket_;
};

} // namespace tavrix::ui
