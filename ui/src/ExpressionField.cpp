#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <tavrix/ui/EntryFilter.hpp>
#include <tavrix/ui/ExpressionField.hpp>

namespace tavrix::ui {

namespace {

// Keys that move the caret or the selection and type nothing: the field handles them itself.
bool IsCaretKey(const QKeyEvent& event) {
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

bool IsPlainDelete(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!writing_) {
            emit changed();
        }
    });
}

bool ExpressionField::assignText(const QString& text) {
    if (text.size() > maxLength()) {
        return false;
    }
    {
        const QScopedValueRollback guard(writing_, true);
        setText(text);
        setCursorPosition(0);
    }
    emit changed();
    return true;
}

void ExpressionField::replaceSelection(const QString& text) {
    {
        const QScopedValueRollback guard(writing_, true);
        insert(text);
    }
    emit changed();
}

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
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (IsPlainDelete(*event)) {
        del();
        event->accept();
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
    switch (DecideKeystroke(typed, caret(), text().size())) {
    case Keystroke::InsertRoot:
        insertAtCaret(kRootInsertion.toString(), CaretAdvance(kRootInsertion));
        break;
    case Keystroke::AppendBrackets:
        appendBrackets();
        break;
    case Keystroke::Enter:
        emit enterPressed();
        break;
    case Keystroke::TypePlus:
        insert(QStringLiteral("+"));
        break;
    case Keystroke::Pass:
        if (typed == kBackspaceCode) {
            backspace();
        } else {
            insert(QString(typed));
        }
        break;
    case Keystroke::Cancel:
        break;
    }
}

void ExpressionField::insertAtCaret(const QString& inserted, int caretAdvance) {
    const int at = caret();
    const QString current = text();
    if (assignText(current.left(at) + inserted + current.mid(at))) {
        setCaret(at + caretAdvance);
    }
}

void ExpressionField::appendBrackets() {
    const int at = caret();
    if (assignText(text() + QStringLiteral("()"))) {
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
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tavrix::ui
