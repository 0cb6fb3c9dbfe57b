// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/ui/EntryFilter.hpp>

namespace tavrix::ui {

// Sorts typed and keypad input into decisions about the expression's text. TypedCharacter reduces
// a key event to one character or none, DecideKeystroke names what a character does, and
// TypedInstead gives the substitute where that decision is TypeInstead. Nothing here keeps state,
// so equal arguments give equal decisions.
bool IsAccepted(QChar c) {
    // The ASCII bound comes before the cast, which keeps only the low byte: U+0431 would otherwise
    // be looked up as 0x31, the digit 1.
    return c.unicode() < 0x80 &&
           engine::kTypedCharacters.find(static_cast<char>(c.unicode())) != std::string_view::npos;
}

bool IsTypedRootLetter(QChar c) {
    return c == u'K' || c == u'k' || c == u'Л' || c == u'л';
}

namespace {

bool IsKeypadDecimal(int key, Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
}

} // namespace

QChar TypedInstead(QChar typed) {
    switch (typed.unicode()) {
    case u'=':
        return u'+';
    case u':':
        return u'/';
    default:
        return typed;
    }
}

Keystroke DecideKeystroke(QChar typed, qsizetype caret, qsizetype textLength) {
    if (IsTypedRootLetter(typed)) {
        return Keystroke::InsertRoot;
    }
    // Only at the end of the text; a bracket typed further left goes on to the checks below.
    if (typed == u'(' && caret == textLength) {
        return Keystroke::AppendBrackets;
    }
    if (typed == kEnterCode) {
        return Keystroke::Calculate;
    }
    if (TypedInstead(typed) != typed) {
        return Keystroke::TypeInstead;
    }
    if (typed == kBackspaceCode || IsAccepted(typed)) {
        return Keystroke::Pass;
    }
    return Keystroke::Cancel;
}

Keystroke DecideKeypadKey(QChar sign) {
    if (sign == u'K') {
        return Keystroke::InsertRoot;
    }
    if (sign == u'=') {
        return Keystroke::Calculate;
    }
    return Keystroke::InsertAtCaret;
}

std::optional<QChar> TypedCharacter(int key, Qt::KeyboardModifiers modifiers, QStringView text) {
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Letters map to their control codes: Ctrl+A gives 1, Ctrl+Z gives 26.
            return QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
        }
        return key == Qt::Key_Backspace ? std::optional<QChar>(QChar(0x7f)) : std::nullopt;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return kEnterCode;
    }
    if (key == Qt::Key_Backspace) {
        return kBackspaceCode;
    }
    if (IsKeypadDecimal(key, modifiers)) {
        return QChar(u',');
    }
    // Qt gives Delete a text of its own, so the key is named here. The empty check also guards
    // front() below.
    if (key == Qt::Key_Delete || text.isEmpty()) {
        return std::nullopt;
    }
    // A decimal point is written as the decimal comma, whichever key typed it.
    return text.front() == u'.' ? QChar(u',') : text.front();
}

} // namespace tavrix::ui
