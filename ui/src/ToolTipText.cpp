// SPDX-License-Identifier: GPL-3.0-or-later
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <tavrix/ui/ToolTipText.hpp>

namespace tavrix::ui {

namespace {

// Makes long expressions readable as tooltips. ToolTipText() cuts the text to a limit and adds
// invisible break points after operators, where the tip may wrap. WrappedToolTip is an event
// filter that shows a widget's own tooltip in that form.
constexpr QStringView kOperators = u"+-*/\\^";
constexpr QChar kBreak(0x200B);
constexpr QChar kEllipsis(0x2026);

} // namespace

QString ToolTipText(QStringView text, qsizetype limit) {
    const bool cut = text.size() > limit;
    const QStringView shown = cut ? text.first(limit) : text;
    QString result;
    // At worst each character is an operator with a break after it, plus the ellipsis.
    result.reserve(shown.size() * 2 + 1);
    for (const QChar c : shown) {
        result.append(c);
        if (kOperators.contains(c)) {
            result.append(kBreak);
        }
    }
    if (cut) {
        result.append(kEllipsis);
    }
    return result;
}

bool WrappedToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (widget->toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), ToolTipText(widget->toolTip(), limit_), widget);
    }
    // Returning true keeps the event from the widget, which would otherwise show its plain
    // tooltip.
    return true;
}

} // namespace tavrix::ui
