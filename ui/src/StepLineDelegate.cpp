// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepLineDelegate.hpp"

#include <QApplication>
#include <QPainter>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/ui/Contrast.hpp>
#include <tavrix/ui/MarkedRow.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui {

// Draws a row in layers. paintMarked tries first and turns down a row without marks, which the
// base class then paints; the dotted frame goes last, on top of either. A marked row gets its
// background from the style and its text from here: the view supplies the marks, LayOutMarkedRow
// picks the pieces to show, and one choice of font serves both measuring and drawing.
void StepLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (!paintMarked(painter, option, index)) {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (!option.state.testFlag(QStyle::State_HasFocus)) {
        return;
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
             Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle: with top 0 and
    // height 20 the lower line would fall on y = 20, in the next row.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

bool StepLineDelegate::paintMarked(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const auto* view = qobject_cast<const StepListView*>(option.widget);
    const RowMarks marks = view != nullptr ? view->marksOf(index) : RowMarks();
    if (marks.empty()) {
        return false;
    }
    // The marks count characters of the whole line, so the display text, which may have its middle
    // cut out, would put them in the wrong place.
    const QString line = index.data(StepListModel::kLineRole).toString();
    // The label stays in sight: it ends where the expression, and the marks' count, start.
    const auto start =
        static_cast<qsizetype>(engine::RemainderExpressionStart(line.left(16).toStdString()));

    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Emptied after initStyleOption, which fills it in; otherwise the style would draw the plain
    // text under the pieces.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor text =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor writtenColour = selected ? text : WrittenMarkColour(option.palette);
    const auto fontOf = [&option](unsigned pieceStyle) {
        QFont font = option.font;
        font.setBold((pieceStyle & kWrittenMark) != 0);
        font.setUnderline((pieceStyle & kReplacedMark) != 0);
        return font;
    };
    const auto width = [&fontOf](QStringView piece, unsigned pieceStyle) {
        return QFontMetrics(fontOf(pieceStyle)).horizontalAdvance(piece.toString());
    };

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    area.adjust(margin, 0, -margin, 0);
    painter->save();
    // The label and the line's end are never shortened, so in a very narrow list the pieces can
    // still be wider than the area.
    painter->setClipRect(area);
    int x = area.left();
    for (const RowPiece& piece : LayOutMarkedRow(line, start, marks, area.width(), width)) {
        const QFont font = fontOf(piece.style);
        painter->setFont(font);
        painter->setPen((piece.style & kWrittenMark) != 0 ? writtenColour : text);
        const int pieceWidth = QFontMetrics(font).horizontalAdvance(piece.text);
        painter->drawText(QRect(x, area.top(), pieceWidth, area.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece.text);
        x += pieceWidth;
    }
    // Drops the clip too, which would otherwise cut the frame that paint draws next.
    painter->restore();
    return true;
}

} // namespace tavrix::ui
