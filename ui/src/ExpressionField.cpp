// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <tavrix/ui/EntryFilter.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <utility>

namespace tavrix::ui {

namespace {

// Keys that move the caret or the selection and type nothing: the field handles them itself.
bool IsCaretKey(const QKeyEvent& event) {
    // Shift extends the selection and Ctrl moves by larger steps, so both still count as caret
    // keys, as do arrows on the numeric pad. Alt or Meta disqualifies the key.
    const Qt::KeyboardModifiers others =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The match is exact apart from the numeric pad flag, so Shift+Del is not a plain Delete and falls
// through to the later checks in keyPressEvent.
bool IsPlain(const QKeyEvent& event, Qt::Key key) {
    return event.key() == key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

int Length(const QString& text) {
    return static_cast<int>(text.size());
}

} // namespace

ExpressionField::ExpressionField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kCapacity);
    setObjectName(QStringLiteral("Primer"));
    setAccessibleName(QStringLiteral("Пример"));
    // Text may enter only through the keystroke filter and the filtered Paste: no drops,
    // no input-method commits, no primary-selection paste, no context menu of its own.
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QLineEdit::textChanged, this, &ExpressionField::onTextChanged);
    connect(this, &QLineEdit::cursorPositionChanged, this, &ExpressionField::onCaretMoved);
    connect(this, &QLineEdit::selectionChanged, this, &ExpressionField::onCaretMoved);
}

// editing_ means knownEdit is tracking the change, so the recorded bracket positions survive;
// after any other change they no longer fit the text and are dropped. writing_ means the function
// doing the write emits changed() itself, so emitting here too would report one edit twice.
void ExpressionField::onTextChanged() {
    if (!editing_) {
        autoPairs_.forgetAll();
        rootBracket_.reset();
    }
    if (!writing_) {
        emit changed();
    }
}

void ExpressionField::onCaretMoved() {
    // The caret at 0 inside a whole-text write, and the steps of an edit, do not count.
    if (editing_ || writing_) {
        return;
    }
    rootBracket_.reset();
    settlePairs();
}

// Edits must call this themselves once they finish, because onCaretMoved ignores the caret while
// editing_ or writing_ is set.
void ExpressionField::settlePairs() {
    autoPairs_.keepAround(caret());
}

// Replaces the whole text as something unrelated to the old one, so the tracked brackets are
// forgotten first. Returns false, with the text untouched, when the new text is too long.
bool ExpressionField::assignText(const QString& text) {
    autoPairs_.forgetAll();
    rootBracket_.reset();
    return writeWholeText(text);
}

bool ExpressionField::writeWholeText(const QString& text) {
    // setText would cut an overlong text to maxLength(); refusing it here makes the write all or
    // nothing.
    if (text.size() > maxLength()) {
        return false;
    }
    {
        const QScopedValueRollback guard(writing_, true);
        setText(text);
        setCursorPosition(0);
    }
    // Emitted once per accepted write, even if the new text equals the old. The caret is still at
    // 0 here: callers that want it elsewhere move it after this returns, so listeners see 0.
    emit changed();
    return true;
}

std::pair<int, int> ExpressionField::selectedRange() const {
    return hasSelectedText() ? std::pair(selectionStart(), selectionLength())
                             : std::pair(cursorPosition(), 0);
}

// Runs write with the bracket tracking kept, then tells autoPairs_ what was replaced. The caller
// must pass the start and length of exactly what write removes. The inserted length is measured,
// not assumed: if 2 selected characters of a 4-character text give way to 1, the text ends at 3,
// and 3 - 4 + 2 = 1. A write that was refused or had no room thus counts as 0 inserted.
void ExpressionField::knownEdit(int at, int removed, const std::function<void()>& write) {
    const int before = Length(text());
    {
        const QScopedValueRollback guard(editing_, true);
        rootBracket_.reset();
        write();
    }
    autoPairs_.replaced(at, removed, Length(text()) - before + removed);
}

void ExpressionField::replaceSelection(const QString& text) {
    const auto [at, removed] = selectedRange();
    knownEdit(at, removed, [this, &text] {
        // Holds back the signal from onTextChanged, so changed() goes out once, after autoPairs_
        // has learned of the edit.
        const QScopedValueRollback guard(writing_, true);
        insert(text);
    });
    emit changed();
    settlePairs();
}

// With a selection this is its left end, whichever end the cursor is at. Keypad input and bracket
// insertion work from this position.
int ExpressionField::caret() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void ExpressionField::setCaret(int caret) {
    setCursorPosition(caret);
}

bool ExpressionField::event(QEvent* event) {
    // QLineEdit claims Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A, Del and more for its own
    // editing. Claim nothing, so that every shortcut reaches the window's menu entries.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void ExpressionField::keyPressEvent(QKeyEvent* event) {
    if (IsCaretKey(*event)) {
        // Needed even though onCaretMoved resets it too: a caret key that moves nothing, such as
        // Right at the end of the text, sends no signal.
        rootBracket_.reset();
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (IsPlain(*event, Qt::Key_Delete)) {
        event->accept();
        typeDelete();
        return;
    }
    if (IsPlain(*event, Qt::Key_Escape)) {
        event->accept();
        typeEscape();
        return;
    }
    const auto typed = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (!typed) {
        // Types nothing and edits nothing here (Shift+Del, Ctrl+Ins and the like would be
        // the line edit's own cut and copy): let the window see it.
        event->ignore();
        return;
    }
    event->accept();
    typeCharacter(*typed);
}

void ExpressionField::typeCharacter(QChar typed) {
    // Taken and cleared in one step, so the mark left by insertRoot is good for the very next
    // keystroke only.
    const std::optional<int> rootBracket = std::exchange(rootBracket_, std::nullopt);
    // The three bracket shortcuts come before DecideKeystroke and consume the key when they apply.
    // The tests run left to right, and the last two also perform their action.
    if ((typed == u'(' && isRootsOwnBracket(rootBracket)) ||
        (typed == u')' && stepOverClosingBracket()) ||
        (typed == kBackspaceCode && deleteEmptyPair())) {
        return;
    }
    switch (DecideKeystroke(typed, caret(), text().size())) {
    case Keystroke::InsertRoot:
        insertRoot();
        break;
    case Keystroke::AppendBrackets:
        appendBrackets();
        break;
    case Keystroke::Enter:
        emit calculationAsked();
        break;
    case Keystroke::TypePlus:
        typeIntoField(QStringLiteral("+"));
        break;
    case Keystroke::Pass:
        if (typed == kBackspaceCode) {
            typeBackspace();
        } else {
            typeIntoField(QString(typed));
        }
        break;
    case Keystroke::Cancel:
        break;
    }
}

void ExpressionField::typeIntoField(const QString& typed) {
    const auto [at, removed] = selectedRange();
    // Only editing_ is set during insert, so changed() is emitted by onTextChanged from inside the
    // call.
    knownEdit(at, removed, [this, &typed] { insert(typed); });
    settlePairs();
}

void ExpressionField::typeBackspace() {
    auto [at, removed] = selectedRange();
    // Without a selection Backspace removes the character before the caret: caret 3 gives at 2,
    // removed 1. At position 0 nothing is removed and the edit is reported as empty.
    if (removed == 0 && at > 0) {
        at -= 1;
        removed = 1;
    }
    knownEdit(at, removed, [this] { backspace(); });
    settlePairs();
}

void ExpressionField::typeDelete() {
    rootBracket_.reset();
    auto [at, removed] = selectedRange();
    if (removed == 0 && at < Length(text())) {
        removed = 1;
    }
    knownEdit(at, removed, [this] { del(); });
    settlePairs();
}

void ExpressionField::typeEscape() {
    rootBracket_.reset();
    // assignText emits changed() even for an identical text, so Escape in an empty field is
    // stopped here.
    if (!text().isEmpty()) {
        assignText(QString());
    }
}

void ExpressionField::enterKeypadKey(QChar key) {
    const std::optional<int> rootBracket = std::exchange(rootBracket_, std::nullopt);
    if (key == u'=') {
        emit calculationAsked();
        return;
    }
    if ((key == u'(' && isRootsOwnBracket(rootBracket)) ||
        (key == u')' && stepOverClosingBracket())) {
        return;
    }
    if (key == u'K') {
        insertRoot();
        return;
    }
    // Unlike typed characters, keypad characters do not replace a selection: they go in at its
    // left end and the selected text stays.
    insertAtCaret(QString(key), 1);
    settlePairs();
}

// True when the user types the "(" that insertRoot has just supplied. With the root inserted at 3,
// the bracket is at 4 and the caret at 5, so 5 == 4 + 1 and the key adds nothing.
bool ExpressionField::isRootsOwnBracket(std::optional<int> rootBracket) const {
    return rootBracket && !hasSelectedText() && caret() == *rootBracket + 1 &&
           autoPairs_.openingAt(*rootBracket);
}

// A typed ")" moves past a tracked closing bracket at the caret instead of adding a second one.
// Brackets that are not tracked do not count, and the key is then handled as usual.
bool ExpressionField::stepOverClosingBracket() {
    if (hasSelectedText() || !autoPairs_.closingAt(caret())) {
        return false;
    }
    {
        const QScopedValueRollback guard(editing_, true);
        setCaret(caret() + 1);
    }
    settlePairs();
    return true;
}

bool ExpressionField::deleteEmptyPair() {
    const int at = caret();
    const auto pair = autoPairs_.closingAt(at);
    // The pair must be empty. In "()" with the caret at 1, open is 0 == 1 - 1 and both brackets
    // go; in "(5)" with the caret at 2, open is 0, not 1, and Backspace deletes only the 5.
    if (hasSelectedText() || !pair || pair->open != at - 1) {
        return false;
    }
    knownEdit(pair->open, 2, [this, pair] {
        setSelection(pair->open, 2);
        del();
    });
    settlePairs();
    return true;
}

void ExpressionField::insertRoot() {
    const int at = caret();
    if (insertAtCaret(kRootInsertion.toString(), 2)) {
        // Added only after insertAtCaret has reported its edit, since these positions belong to
        // the new text. rootBracket_ must also wait, because knownEdit clears it.
        autoPairs_.add({at + 1, at + 2});
        rootBracket_ = at + 1;
    }
    settlePairs();
}

// Adds the brackets at the end of the text wherever the caret is, and puts the caret between them.
// For a text of length 3 they land at 3 and 4, with the caret at 4. If they do not fit, nothing is
// written and no pair is recorded.
void ExpressionField::appendBrackets() {
    const int end = Length(text());
    bool written = false;
    knownEdit(end, 0, [this, end, &written] {
        written = writeWholeText(text() + QStringLiteral("()"));
        if (written) {
            setCaret(end + 1);
        }
    });
    if (written) {
        autoPairs_.add({end, end + 1});
    }
    settlePairs();
}

// Rebuilds the whole text instead of calling insert(), so a string that does not fit is refused
// entirely. Returns whether it was written; the caret then stands caretAdvance characters past the
// insertion point.
bool ExpressionField::insertAtCaret(const QString& inserted, int caretAdvance) {
    const int at = caret();
    bool written = false;
    knownEdit(at, 0, [this, &inserted, caretAdvance, at, &written] {
        const QString current = text();
        written = writeWholeText(current.left(at) + inserted + current.mid(at));
        if (written) {
            setCaret(at + caretAdvance);
        }
    });
    return written;
}

void ExpressionField::encloseInBrackets() {
    if (text().isEmpty()) {
        appendBrackets();
        return;
    }
    // Read before the write, which sends the caret to 0. The opening bracket shifts everything by
    // one: "2+3" with the caret at 2 becomes "(2+3)" with the caret at 3. These brackets are not
    // tracked as a pair, since assignText forgets them all.
    const int at = caret();
    if (assignText(QStringLiteral("(") + text() + QStringLiteral(")"))) {
        setCaret(at + 1);
    }
}

void ExpressionField::mousePressEvent(QMouseEvent* event) {
    // The middle button would paste the primary selection past the filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void ExpressionField::mouseReleaseEvent(QMouseEvent* event) {
    // QLineEdit pastes the primary selection on release of the middle button, so stopping the
    // press alone would not be enough.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tavrix::ui
