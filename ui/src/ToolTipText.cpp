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

bool Covers(const std::optional<CharacterRange>& range, qsizetype at) {
    return range && range->contains(at);
}

unsigned StyleAt(const RowMarks& marks, qsizetype at) {
    return (Covers(marks.written, at) ? kWrittenMark : kUnmarked) |
           (Covers(marks.replaced, at) ? kReplacedMark : kUnmarked);
}

/// The tags that open a style, and those that close it again in the opposite order, so that
/// the pieces never overlap.
QString Opening(unsigned style) {
    QString tags;
    if ((style & kWrittenMark) != 0) {
        tags += QStringLiteral("<b>");
    }
    if ((style & kReplacedMark) != 0) {
        tags += QStringLiteral("<u>");
    }
    return tags;
}

QString Closing(unsigned style) {
    QString tags;
    if ((style & kReplacedMark) != 0) {
        tags += QStringLiteral("</u>");
    }
    if ((style & kWrittenMark) != 0) {
        tags += QStringLiteral("</b>");
    }
    return tags;
}

void AppendEscaped(QString& html, QChar c) {
    switch (c.unicode()) {
    case u'<':
        html += QStringLiteral("&lt;");
        break;
    case u'>':
        html += QStringLiteral("&gt;");
        break;
    case u'&':
        html += QStringLiteral("&amp;");
        break;
    default:
        html += c;
    }
}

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

QString MarkedToolTipText(QStringView text, const RowMarks& marks, qsizetype limit) {
    const bool cut = text.size() > limit;
    const qsizetype shown = cut ? limit : text.size();
    // The blanks of the step label and of a root step's line stay as they are, and the lines
    // still break at the zero-width spaces.
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">");
    html.reserve(shown * 2 + 64);
    unsigned open = kUnmarked;
    const auto switchTo = [&html, &open](unsigned style) {
        if (style != open) {
            html += Closing(open) + Opening(style);
            open = style;
        }
    };
    for (qsizetype at = 0; at < shown; ++at) {
        switchTo(StyleAt(marks, at));
        const QChar c = text[at];
        AppendEscaped(html, c);
        if (kOperators.contains(c)) {
            html.append(kBreak);
        }
    }
    if (cut) {
        // The cut takes the style of what it stands in, so that a cut mark reads as one.
        switchTo(StyleAt(marks, limit - 1) & StyleAt(marks, limit));
        html.append(kEllipsis);
    }
    switchTo(kUnmarked);
    return html + QStringLiteral("</p>");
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
        const RowMarks marks = marks_ ? marks_() : RowMarks();
        QToolTip::showText(help->globalPos(),
                           marks.empty() ? ToolTipText(widget->toolTip(), limit_)
                                         : MarkedToolTipText(widget->toolTip(), marks, limit_),
                           widget);
    }
    return true;
}

} // namespace tavrix::ui
