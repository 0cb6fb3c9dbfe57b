// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/text/ForeignForms.hpp>
#include <tavrix/ui/EditModel.hpp>

namespace tavrix::ui {

namespace {

// Keys that move the caret or the selection and type nothing: the widget moves them itself.
bool IsCaretKey(int key, Qt::KeyboardModifiers modifiers) {
    // Shift and Ctrl are allowed because they select and jump, and the keypad flag because those
    // arrows carry it. With Alt or Meta held the key is not a caret key.
    const Qt::KeyboardModifiers others =
        modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) {
        return false;
    }
    switch (key) {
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

bool IsPlain(int key, Qt::KeyboardModifiers modifiers, Qt::Key wanted) {
    // Only the keypad flag is ignored, so Del on the keypad counts, while Shift+Del does not.
    return key == wanted && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

int Length(QStringView text) {
    return static_cast<int>(text.size());
}

} // namespace

KeyUse EditModel::press(int key, Qt::KeyboardModifiers modifiers, QStringView typed) {
    if (IsCaretKey(key, modifiers)) {
        // Whether the caret moves or not, the root's bracket is no longer the next key.
        rootBracket_.reset();
        return KeyUse::MovesCaret;
    }
    if (IsPlain(key, modifiers, Qt::Key_Delete)) {
        typeDelete();
        return KeyUse::Taken;
    }
    if (IsPlain(key, modifiers, Qt::Key_Escape)) {
        typeEscape();
        return KeyUse::Taken;
    }
    // Shift+Del, Ctrl+Ins and the like type nothing: they would be a line edit's own cut and
    // copy, and are the window's to use.
    const auto character = TypedCharacter(key, modifiers, typed);
    // A key that yields no character leaves the text and the root's mark alone and goes back to
    // the caller.
    if (!character) {
        return KeyUse::NotTaken;
    }
    type(*character);
    return KeyUse::Taken;
}

void EditModel::type(QChar typed) {
    enter(typed, DecideKeystroke(typed, caret(), text_.size()));
}

void EditModel::enterKey(QChar sign) {
    // Differs from type() only in who decides: a keypad key is judged by its sign alone, a typed
    // one also by the caret and the text's length.
    enter(sign, DecideKeypadKey(sign));
}

void EditModel::enter(QChar entered, Keystroke keystroke) {
    // The mark holds for one key only. It is taken and cleared in one go, and the old value is
    // what the bracket test below looks at.
    const std::optional<int> rootBracket = std::exchange(rootBracket_, std::nullopt);
    // These three come before the keystroke's own meaning. The first that applies has done all the
    // work, so nothing is typed.
    if ((entered == u'(' && isRootsOwnBracket(rootBracket)) ||
        (entered == u')' && stepOverClosingBracket()) ||
        (entered == kBackspaceCode && deleteEmptyPair())) {
        return;
    }
    switch (keystroke) {
    case Keystroke::InsertRoot:
        insertRoot();
        break;
    case Keystroke::AppendBrackets:
        appendBrackets();
        break;
    case Keystroke::Calculate:
        listener_.askedToCalculate();
        break;
    case Keystroke::TypeInstead:
        typeOver(QString(TypedInstead(entered)));
        break;
    case Keystroke::Pass:
        if (entered == kBackspaceCode) {
            typeBackspace();
        } else {
            typeOver(QString(entered));
        }
        break;
    case Keystroke::InsertAtCaret:
        // Unlike typeOver, this leaves selected text in place and inserts in front of it.
        insertAtCaret(QString(entered), 1);
        settlePairs();
        break;
    case Keystroke::Cancel:
        break;
    }
}

void EditModel::typeOver(const QString& typed) {
    const auto [at, removed] = selectedRange();
    typedEdit(at, removed, typed);
}

void EditModel::typeBackspace() {
    auto [at, removed] = selectedRange();
    // Without a selection Backspace takes the character before the caret: at 3 it removes the one
    // at index 2. At 0 there is nothing to remove.
    if (removed == 0 && at > 0) {
        at -= 1;
        removed = 1;
    }
    typedEdit(at, removed, {});
}

void EditModel::typeDelete() {
    rootBracket_.reset();
    auto [at, removed] = selectedRange();
    // Without a selection Delete takes the character after the caret, and at the end of the text
    // nothing.
    if (removed == 0 && at < Length(text_)) {
        removed = 1;
    }
    typedEdit(at, removed, {});
}

void EditModel::typeEscape() {
    rootBracket_.reset();
    // An empty text is not written again, so the listener hears of no change.
    if (!text_.isEmpty()) {
        assign(QString());
    }
}

void EditModel::typedEdit(int at, int removed, QStringView inserted) {
    // In a full text a typed character is dropped without a report to the listener, unless a
    // selection makes room for it.
    const bool room = Length(text_) < kCapacity;
    if (removed > 0 || (!inserted.isEmpty() && room)) {
        replace(at, removed, inserted);
    } else {
        rootBracket_.reset();
    }
    settlePairs();
}

void EditModel::insertRoot() {
    const int at = caret();
    if (insertAtCaret(kRootInsertion.toString(), 2)) {
        // Only after insertAtCaret, which clears the mark and shifts the known pairs. Inserted at
        // 4, the brackets stand at 5 and 6, the caret is at 6 between them, and the mark is 5.
        autoPairs_.add({at + 1, at + 2});
        rootBracket_ = at + 1;
    }
    settlePairs();
}

void EditModel::appendBrackets() {
    rootBracket_.reset();
    const int end = Length(text_);
    if (writeWholeText(text_ + QStringLiteral("()"), WriteKind::Edit)) {
        // Writing the whole text leaves the caret at 0, so it is placed afterwards. "2+" becomes
        // "2+()" with the caret at 3 and the pair at 2 and 3.
        placeCaret(end + 1);
        autoPairs_.add({end, end + 1});
    }
    settlePairs();
}

bool EditModel::insertAtCaret(const QString& inserted, int caretAdvance) {
    rootBracket_.reset();
    const int at = caret();
    // All or nothing: an insertion that does not fit changes no text, whereas replace() cuts it to
    // the room left.
    if (!writeWholeText(text_.left(at) + inserted + text_.mid(at), WriteKind::Edit)) {
        return false;
    }
    placeCaret(at + caretAdvance);
    autoPairs_.replaced(at, 0, Length(inserted));
    return true;
}

bool EditModel::isRootsOwnBracket(std::optional<int> rootBracket) const {
    // True only right after the root went in, with the caret still behind its opening bracket.
    // That "(" is then swallowed, because the bracket is already there.
    return rootBracket && !hasSelection() && caret() == *rootBracket + 1 &&
           autoPairs_.openingAt(*rootBracket);
}

bool EditModel::stepOverClosingBracket() {
    // Only a bracket the model added itself is stepped over. In "2+()" with the caret at 3, ")"
    // moves it to 4 and leaves the text unchanged.
    if (hasSelection() || !autoPairs_.closingAt(caret())) {
        return false;
    }
    placeCaret(caret() + 1);
    settlePairs();
    return true;
}

bool EditModel::deleteEmptyPair() {
    const int at = caret();
    const auto pair = autoPairs_.closingAt(at);
    // The pair must be empty, with the caret between its brackets. In "2+()" with the caret at 3
    // both go and "2+" remains.
    if (hasSelection() || !pair || pair->open != at - 1) {
        return false;
    }
    replace(pair->open, 2, {});
    settlePairs();
    return true;
}

QString EditModel::paste(QStringView clipboardText) {
    const text::ForeignFormsResult read =
        text::ApplyForeignForms(platform::ToUtf8(clipboardText.toString()), text::WhiteSpace::Drop);
    const auto [at, removed] = selectedRange();
    // The converted text replaces the selection, or goes in at the caret when nothing is selected.
    // The note returned is built from the characters the conversion dropped.
    replace(at, removed, platform::FromUtf8(read.expression));
    settlePairs();
    return platform::FromUtf8(text::PasteNote(read.dropped));
}

void EditModel::deleteSelection() {
    if (hasSelection()) {
        const auto [at, removed] = selectedRange();
        replace(at, removed, {});
        settlePairs();
    }
}

void EditModel::encloseInBrackets() {
    if (text_.isEmpty()) {
        appendBrackets();
        return;
    }
    const int at = caret();
    if (assign(QStringLiteral("(") + text_ + QStringLiteral(")"))) {
        // One further than before, because of the bracket put in front: "2+3" with the caret at 3
        // becomes "(2+3)" with the caret at 4.
        setCaret(at + 1);
    }
}

bool EditModel::assign(const QString& text) {
    // The remembered positions belong to the old text. They are dropped even if the new text turns
    // out to be too long and is refused.
    forgetPairs();
    return writeWholeText(text, WriteKind::Edit);
}

LoadOutcome EditModel::load(const QString& text) {
    if (text != text_) {
        return assign(text) ? LoadOutcome::Written : LoadOutcome::Refused;
    }
    // The same text is not written again and the listener is not called, but the caret and the
    // pairs end up as after a real load.
    forgetPairs();
    placeCaret(0);
    return LoadOutcome::AlreadyHeld;
}

bool EditModel::assignAnswer(const QString& answer) {
    forgetPairs();
    return writeWholeText(answer, WriteKind::Answer);
}

void EditModel::setCaret(int caret) {
    // A position past the end is ignored, not moved to the end.
    if (caret <= Length(text_)) {
        select(caret, caret);
    }
}

void EditModel::select(int anchor, int cursor) {
    const auto clamped = [this](int position) { return std::clamp(position, 0, Length(text_)); };
    // A selection that is already held must not clear the root's mark, or the "(" typed next would
    // no longer be swallowed.
    if (clamped(anchor) == anchor_ && clamped(cursor) == cursor_) {
        return;
    }
    anchor_ = clamped(anchor);
    cursor_ = clamped(cursor);
    rootBracket_.reset();
    settlePairs();
}

void EditModel::replace(int at, int removed, QStringView inserted) {
    rootBracket_.reset();
    // The removed characters count as room: with 3 places free and 2 characters replaced, up to 5
    // go in and the rest is cut off.
    const QStringView fitting = inserted.left(kCapacity - (Length(text_) - removed));
    const int count = Length(fitting);
    QString replaced = text_;
    replaced.replace(at, removed, fitting.data(), fitting.size());
    write(std::move(replaced), at + count,
          TextWrite{WriteKind::Edit, Replacement{at, removed, count}});
    autoPairs_.replaced(at, removed, count);
}

bool EditModel::writeWholeText(const QString& text, WriteKind kind) {
    // A text over the capacity is refused whole, and the old text and caret stay.
    if (Length(text) > kCapacity) {
        return false;
    }
    write(text, 0, TextWrite{kind, std::nullopt});
    return true;
}

void EditModel::write(QString text, int caret, const TextWrite& report) {
    // Text and caret are both set before the listener is called, so it finds the model in its new
    // state.
    text_ = std::move(text);
    placeCaret(caret);
    listener_.written(report);
}

std::pair<int, int> EditModel::selectedRange() const {
    // caret() serves as the start of the selection, whichever way it was drawn, and the length is
    // 0 without one.
    return {caret(), std::abs(cursor_ - anchor_)};
}

void EditModel::placeCaret(int caret) {
    cursor_ = caret;
    anchor_ = caret;
}

void EditModel::settlePairs() {
    // Called after edits and caret moves, because which pairs are kept depends on where the caret
    // stands.
    autoPairs_.keepAround(caret());
}

void EditModel::forgetPairs() {
    autoPairs_.forgetAll();
    rootBracket_.reset();
}

} // namespace tavrix::ui
