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

bool IsKeypadDecimal(int key, Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
}

} // namespace

QString FilterPasted(QStringView clipboardText) {
    QString result;
    result.reserve(clipboardText.size());
    for (const QChar c : clipboardText) {
        if (IsAccepted(c)) {
            result.append(c);
        } else if (IsPastedRootLetter(c)) {
            result.append(u'K');
        }
    }
    return result;
}

Keystroke DecideKeystroke(QChar typed, qsizetype caret, qsizetype textLength) {
    if (IsTypedRootLetter(typed)) {
        return Keystroke::InsertRoot;
    }
    if (typed == u'(' && caret == textLength) {
        return Keystroke::AppendBrackets;
    }
    if (typed == kEnterCode) {
        return Keystroke::Enter;
    }
    if (typed == u'=') {
        return Keystroke::TypePlus;
    }
    if (typed == kBackspaceCode || IsAccepted(typed)) {
        return Keystroke::Pass;
    }
    return Keystroke::Cancel;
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

QString RemainderOf(QStringView line) {
    const qsizetype bracket = line.indexOf(u')');
    const qsizetype start = bracket < 0 ? 1 : bracket + 2;
    if (start >= line.size()) {
        return {};
    }
    return line.mid(start).toString();
}

} // namespace tavrix::ui
