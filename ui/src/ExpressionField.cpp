// SPDX-License-Identifier: GPL-3.0-or-later
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextCharFormat>
#include <algorithm>
#include <tavrix/ui/ExpressionField.hpp>

namespace tavrix::ui {

// Shows an expression whose text, caret and selection are held by model_, with the line edit as
// their display. Keys, pastes and commands go to the model first, and showModel then copies the
// result into the widget; a caret or selection set in the widget goes back through
// onWidgetSelection. The flag showing_ separates the two directions, so that the copying is not
// taken for a selection by the user.
ExpressionField::ExpressionField(QWidget* parent) : QLineEdit(parent), model_(*this) {
    setMaxLength(kCapacity);
    setObjectName(QStringLiteral("Primer"));
    setAccessibleName(QStringLiteral("Пример"));
    // Without a description of its own a screen reader would read the tooltip, which is the
    // text, and so hear the expression twice.
    setAccessibleDescription(QStringLiteral("Пример: цифры, знаки действий, K(…) — корень"));
    // Text may enter only through the model: no drops, no input-method commits, no
    // primary-selection paste, no context menu of its own.
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Both signals are needed: the caret can move with nothing selected, and a selection can
    // change while the caret stays.
    connect(this, &QLineEdit::cursorPositionChanged, this, &ExpressionField::onWidgetSelection);
    connect(this, &QLineEdit::selectionChanged, this, &ExpressionField::onWidgetSelection);
}

bool ExpressionField::assignText(const QString& text) {
    const bool written = model_.assign(text);
    showModel();
    return written;
}

bool ExpressionField::assignAnswer(const QString& answer) {
    const bool written = model_.assignAnswer(answer);
    showModel();
    return written;
}

void ExpressionField::paste(const QString& clipboardText) {
    const QString note = model_.paste(clipboardText);
    showModel();
    if (!note.isEmpty()) {
        emit pasteDropped(note);
    }
}

LoadOutcome ExpressionField::load(const QString& text) {
    const LoadOutcome outcome = model_.load(text);
    showModel();
    return outcome;
}

void ExpressionField::deleteSelection() {
    model_.deleteSelection();
    showModel();
}

void ExpressionField::encloseInBrackets() {
    model_.encloseInBrackets();
    showModel();
}

void ExpressionField::enterKeypadKey(QChar key) {
    model_.enterKey(key);
    showModel();
}

int ExpressionField::caret() const {
    return model_.caret();
}

void ExpressionField::setCaret(int caret) {
    model_.setCaret(caret);
    showModel();
}

// The mark goes first, since its positions belong to the old text. The signal goes last, so that a
// slot reading text() or caret() finds the new state.
void ExpressionField::written(const TextWrite& write) {
    clearMark();
    showModel(write.replacement);
    emit changed(write.kind);
}

void ExpressionField::showMark(const CharacterRange& range) {
    // Clamped to the text shown: with 5 characters, start 3 and length 9 become 3 and 2, while
    // start 8 becomes 5 with length 0, which clears the mark.
    const qsizetype start = std::clamp<qsizetype>(range.start, 0, text().size());
    const CharacterRange shown{start,
                               std::clamp<qsizetype>(range.length, 0, text().size() - start)};
    if (shown.length == 0) {
        clearMark();
        return;
    }
    mark_ = shown;
    showMarkFormat();
}

void ExpressionField::clearMark() {
    if (mark_) {
        mark_.reset();
        showMarkFormat();
    }
}

// Underlines through an input-method event with no preedit or commit text, so the expression
// itself is untouched. With no mark the format list is empty, which removes the earlier underline.
// With the caret at 7, a mark starting at 2 is sent as -5.
void ExpressionField::showMarkFormat() {
    QList<QInputMethodEvent::Attribute> formats;
    if (mark_) {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        // The line edit counts a format's start from its caret.
        formats.append({QInputMethodEvent::TextFormat,
                        static_cast<int>(mark_->start) - cursorPosition(),
                        static_cast<int>(mark_->length), underlined});
    }
    QInputMethodEvent event(QString(), formats);
    QLineEdit::inputMethodEvent(&event);
}

void ExpressionField::askedToCalculate() {
    emit calculationAsked();
}

void ExpressionField::showModel(const std::optional<Replacement>& replacement) {
    const QScopedValueRollback showing(showing_, true);
    if (replacement) {
        showReplacement(*replacement);
    }
    // Also catches a replacement that did not bring the widget to the model's text. Equal text is
    // not set again, because setText drops the selection and moves the caret to the end.
    if (text() != model_.text()) {
        setText(model_.text());
    }
    const int cursor = model_.cursor();
    const int anchor = model_.anchor();
    if (cursor != anchor) {
        // The length is negative when the caret is left of the anchor: anchor 5 and cursor 2 give
        // setSelection(5, -3), which keeps the caret at 2.
        setSelection(anchor, cursor - anchor);
    } else if (hasSelectedText() || cursorPosition() != cursor) {
        setCursorPosition(cursor);
    }
}

// Replays one change as an edit of the widget. The model must already hold the new text, because
// the inserted characters are read from it at the same position.
void ExpressionField::showReplacement(const Replacement& replacement) {
    const auto [at, removed, inserted] = replacement;
    if (removed == 0 && inserted == 0) {
        return;
    }
    const bool selected =
        hasSelectedText() && selectionStart() == at && selectionLength() == removed;
    if (!hasSelectedText() && removed == 1 && inserted == 0) {
        // Backspace or Delete, as the line edit itself would do them.
        if (cursorPosition() == at + 1) {
            backspace();
            return;
        }
        if (cursorPosition() == at) {
            del();
            return;
        }
    }
    // A selection that already covers the removed characters is used as it is; otherwise one is
    // made, or the caret is placed for a pure insertion.
    if (!selected) {
        if (removed > 0) {
            setSelection(at, removed);
        } else {
            setCursorPosition(at);
        }
    }
    if (inserted > 0) {
        insert(model_.text().mid(at, inserted));
    } else {
        // Reached only with something removed, so a selection exists and del() removes all of it.
        del();
    }
}

void ExpressionField::onWidgetSelection() {
    if (showing_) {
        return;
    }
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText()) {
        // The caret stands at one end of the selection and the anchor is the other: for 2 to 6
        // with the caret at 2, the anchor is 6.
        anchor = selectionStart() == cursor ? selectionEnd() : selectionStart();
    }
    model_.select(anchor, cursor);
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
    switch (model_.press(event->key(), event->modifiers(), event->text())) {
    case KeyUse::MovesCaret:
        // The line edit moves its caret and its signals carry the new place to the model. Without
        // that, the showModel below would put the caret back.
        QLineEdit::keyPressEvent(event);
        break;
    case KeyUse::Taken:
        event->accept();
        break;
    case KeyUse::NotTaken:
        event->ignore();
        break;
    }
    showModel();
}

void ExpressionField::mousePressEvent(QMouseEvent* event) {
    // The middle button would paste the primary selection past the model.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void ExpressionField::mouseReleaseEvent(QMouseEvent* event) {
    // QLineEdit pastes the primary selection on release, so stopping the press alone would not be
    // enough.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tavrix::ui
