// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepLineDelegate.hpp"

#include <QPainter>

namespace tavrix::ui {

// Lets the base class draw the row, then frames it on top in the text colour that suits its
// selected state.
void StepLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!option.state.testFlag(QStyle::State_HasFocus)) {
        return;
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
             Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // An outline covers one pixel more than its size, so a 100 by 20 row needs 99 by 19.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace tavrix::ui
