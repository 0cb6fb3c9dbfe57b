// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tooltips that fit the screen. A tooltip wraps a text wider than the screen, but only where
// the text lets a line break, and an expression has no blank to break at: the tooltip text
// gets a zero-width space after each operator, which breaks the line there and shows nothing.
// Only the text shown is changed; the widget keeps its own tooltip as it was set.
//
// A step-list row with marks shows them in its tooltip as well, so that a row cut in the list
// can be read whole with its marks: that tooltip is rich text, wrapped and cut the same way.

#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>
#include <tavrix/ui/MarkedRow.hpp>
#include <utility>

namespace tavrix::ui {

/// The most characters a step list's tooltip shows, and the expression field's.
inline constexpr qsizetype kListToolTipLength = 2000;
inline constexpr qsizetype kFieldToolTipLength = 1000;

/// `text` as a tooltip shows it: cut after `limit` characters and then ending with "…", and
/// with U+200B after each operator.
QString ToolTipText(QStringView text, qsizetype limit);

/// `text` as ToolTipText shows it, as rich text with the characters `marks` cover (counted
/// in `text`) in bold where written and underlined where replaced, and everything else
/// escaped. A mark the cut goes through is closed, and the "…" is marked as it is.
QString MarkedToolTipText(QStringView text, const RowMarks& marks, qsizetype limit);

/// Installed on a widget, shows its tooltip as ToolTipText, or as MarkedToolTipText while
/// `marks` gives any.
class WrappedToolTip final : public QObject {
public:
    WrappedToolTip(qsizetype limit, QObject* parent, std::function<RowMarks()> marks = {})
        : QObject(parent), limit_(limit), marks_(std::move(marks)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qsizetype limit_;
    std::function<RowMarks()> marks_;
};

} // namespace tavrix::ui
