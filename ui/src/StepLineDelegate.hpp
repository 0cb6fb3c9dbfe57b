// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints one line of a step list as the style does, with two additions:
// - a dotted frame around the current line while the list has the focus, since some styles
//   draw none, or one too faint to find;
// - the marks of a remainder row: what its step wrote, in bold (and in a colour of its own
//   while the row is not selected), and on the row above the chosen step, underlined, what
//   that step is about to replace. A marked row too wide for the list is cut away from its
//   marks (LayOutMarkedRow).

#include <QStyledItemDelegate>

namespace tavrix::ui {

class StepLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    /// Paints a row that has marks; false, painting nothing, for a row without.
    bool paintMarked(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
};

} // namespace tavrix::ui
