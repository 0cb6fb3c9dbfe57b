// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/ui/EntryFilter.hpp>

namespace tavrix::ui {

bool IsAccepted(QChar c) {
    return c.unicode() < 0x80 &&
           engine::kTypedCharacters.find(static_cast<char>(c.unicode())) != std::string_view::npos;
}

bool IsTypedRootLetter(QChar c) {
    return c == u'K' || c == u'k' || c == u'Л' || c == u'л';
}

namespace {

bool IsPastedRootLetter(QChar c) {
    return c == u'K' || c == u'k' || c == u'К' || c == u'к';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// The clipboard text without its blanks, and with the signs other programs write for the
/// expression's own: the point for the comma, the minus sign and the dash for "-", the times
/// signs for "*", the division sign and the colon for "/".
QString PastedSigns(QStringView clipboardText) {
    QString text;
    text.reserve(clipboardText.size());
    for (const QChar c : clipboardText) {
        switch (c.unicode()) {
        case u'.':
            text.append(u',');
            break;
        case u'\u2212': // minus sign
        case u'\u2013': // en dash
            text.append(u'-');
            break;
        case u'\u00d7': // multiplication sign
        case u'\u00b7': // middle dot
            text.append(u'*');
            break;
        case u'\u00f7': // division sign
        case u':':
            text.append(u'/');
            break;
        default:
            if (!c.isSpace()) {
                text.append(c);
            }
            break;
        }
    }
    return text;
}

/// An "E" or "e" of a number's exponent: right after a digit or the comma, and followed by a
/// digit, or by a sign and a digit.
bool IsExponentAt(QStringView text, qsizetype at) {
    if ((text[at] != u'E' && text[at] != u'e') || at == 0) {
        return false;
    }
    if (!IsDigit(text[at - 1]) && text[at - 1] != u',') {
        return false;
    }
    const QStringView rest = text.mid(at + 1);
    if (!rest.isEmpty() && IsDigit(rest[0])) {
        return true;
    }
    return rest.size() >= 2 && (rest[0] == u'+' || rest[0] == u'-') && IsDigit(rest[1]);
}

bool IsKeypadDecimal(int key, Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
}

} // namespace

QString FilterPasted(QStringView clipboardText) {
    const QString text = PastedSigns(clipboardText);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsAccepted(c)) {
            result.append(c);
        } else if (IsPastedRootLetter(c)) {
            result.append(u'K');
        } else if (IsExponentAt(text, i)) {
            result.append(u'E');
            if (text[i + 1].isDigit()) {
                result.append(u'+');
            }
        }
    }
    return result;
}

QChar TypedInstead(QChar typed) {
    return typed == u'=' ? QChar(u'+') : typed;
}

Keystroke DecideKeystroke(QChar typed, qsizetype caret, qsizetype textLength) {
    if (IsTypedRootLetter(typed)) {
        return Keystroke::InsertRoot;
    }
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
    if (key == Qt::Key_Delete || text.isEmpty()) {
        return std::nullopt;
    }
    // A decimal point is written as the decimal comma, whichever key typed it.
    return text.front() == u'.' ? QChar(u',') : text.front();
}

} // namespace tavrix::ui
