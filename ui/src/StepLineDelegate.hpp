// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints one line of a step list as the style does, and a dotted frame around the current
// line while the list has the focus: some styles draw none, or one too faint to find.

#include <QStyledItemDelegate>

namespace tavrix::ui {

class StepLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tavrix::ui
