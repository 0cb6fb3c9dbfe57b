// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <tavrix/engine/Texts.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/ui/AnswerLine.hpp>

namespace tavrix::ui {

AnswerLine::AnswerLine(QWidget* parent) : QLabel(parent) {
    // Two lines' height: the longest message wraps onto the second line.
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // After the interaction flags, which would give the line the focus on a click.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void AnswerLine::showText(const QString& text) {
    if (text != this->text()) {
        setText(text); // raises the name change itself
        return;
    }
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

bool AnswerLine::isCut() const {
    return heightForWidth(contentsRect().width()) > contentsRect().height();
}

bool AnswerLine::event(QEvent* event) {
    // A text too long for the line's two rows (a paste's note naming ten characters) shows
    // whole in a tip. The tip is not the line's tooltip property, which a screen reader would
    // read out after the line's own text.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<const QHelpEvent*>(event);
        if (isCut()) {
            QToolTip::showText(help->globalPos(), text(), this, rect());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}

QString AnswerLine::copiedText() const {
    return hasSelectedText() ? selectedText() : text();
}

std::optional<QString> AnswerLine::answerNumber() const {
    static const QString kPrefix = platform::FromUtf8(engine::text::kAnswerPrefix);
    const QString shown = text();
    if (!shown.startsWith(kPrefix) || shown.size() == kPrefix.size()) {
        return std::nullopt;
    }
    return shown.mid(kPrefix.size());
}

} // namespace tavrix::ui
