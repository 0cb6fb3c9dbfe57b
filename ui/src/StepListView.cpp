// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepLineDelegate.hpp"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPoint>
#include <QToolTip>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>
#include <tavrix/ui/ToolTipText.hpp>

namespace tavrix::ui {

namespace {

/// A key that types one of the expression's characters, or a sign the field turns into one:
/// the digits, "," and ".", the operators, the brackets, "=", ":" and the root letters.
/// Shortcuts (Ctrl, Alt, Meta) keep their meaning in the list.
bool TypesIntoTheField(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString typed = key.text();
    if (typed.size() != 1) {
        return false;
    }
    const QChar c = typed.front();
    return (c >= u'0' && c <= u'9') || QStringView(u",.+-*/\\^()=:KkЛл").contains(c);
}

std::optional<CharacterRange> RangeOf(const QVariant& span, qsizetype offset) {
    if (!span.isValid()) {
        return std::nullopt;
    }
    const QPoint point = span.toPoint();
    return CharacterRange{offset + point.x(), point.y()};
}

} // namespace

// Shows step lines in a read-only list with one selected line at most. A selection made here
// updates the list's own tooltip and goes out as rowSelected, while followRow() takes over a row
// from elsewhere without reporting it. Enter is passed on as a signal when the key is released.
// Tooltips and selectedLine() use the full line, not the shortened text on display.
StepListView::StepListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view measures one row and takes that height for the rest, which spares it measuring
    // every line of a long run.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(new StepLineDelegate(this));
}

std::optional<QString> StepListView::selectedLine() const {
    // There is no selection model until a model has been set.
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return rows.front().data(StepListModel::kLineRole).toString();
}

void StepListView::followRow(int row) {
    const QModelIndex index = model() ? model()->index(row, 0) : QModelIndex();
    // A row this list does not have gives an invalid index, so the shorter of two lists stays
    // where it is.
    if (!index.isValid() || selectionModel()->isRowSelected(row)) {
        return;
    }
    // setCurrentIndex() calls selectionChanged() before it returns, so the flag has to be up for
    // just this one call.
    following_ = true;
    setCurrentIndex(index);
    following_ = false;
    scrollTo(index);
}

void StepListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Tabbing in selects a line, so that Enter has one to load.
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // A selection that is already there is kept, and an empty list gets none.
    if (byTab && !selectedLine() && model() != nullptr && model()->rowCount() > 0) {
        setCurrentIndex(model()->index(0, 0));
    }
}

void StepListView::keyPressEvent(QKeyEvent* event) {
    // The view would copy the current line to the clipboard by itself; the clipboard is the
    // Edit menu's alone.
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    if (TypesIntoTheField(*event)) {
        event->accept();
        emit typedForField(*event);
        return;
    }
    QListView::keyPressEvent(event);
}

void StepListView::keyboardSearch(const QString& /*search*/) {}

int StepListView::chosenRow() const {
    const bool selected = selectionModel() != nullptr && selectionModel()->hasSelection();
    return selected ? currentIndex().row() : -1;
}

RowMarks StepListView::marksOf(const QModelIndex& row) const {
    const QVariant written = row.data(StepListModel::kWrittenRole);
    const QVariant replaced =
        chosenRow() == row.row() + 1 ? row.data(StepListModel::kNextReplacedRole) : QVariant();
    if (!written.isValid() && !replaced.isValid()) {
        return {};
    }
    // The spans count from the expression, after the label; the label is ASCII, so its
    // bytes are its characters.
    const QString label = row.data(StepListModel::kLineRole).toString().left(16);
    const auto start =
        static_cast<qsizetype>(engine::RemainderExpressionStart(label.toStdString()));
    return {RangeOf(written, start), RangeOf(replaced, start)};
}

void StepListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // The row above the chosen one shows what the chosen step replaces, so it repaints too.
    viewport()->update();
}

void StepListView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterReleased();
        event->accept();
        return;
    }
    QListView::keyReleaseEvent(event);
}

bool StepListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        showToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QListView::viewportEvent(event);
}

void StepListView::showToolTip(const QHelpEvent& help) {
    const QModelIndex row = indexAt(help.pos());
    const QString text = row.isValid() ? row.data(StepListModel::kLineRole).toString() : toolTip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const RowMarks marks = row.isValid() ? marksOf(row) : RowMarks();
    const QString shown = marks.empty() ? ToolTipText(text, kListToolTipLength)
                                        : MarkedToolTipText(text, marks, kListToolTipLength);
    // Over a line, the tip goes when the mouse leaves that line, so the next one shows its own.
    QToolTip::showText(help.globalPos(), shown, viewport(),
                       row.isValid() ? visualRect(row) : QRect());
}

void StepListView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    // Leaving here while following keeps the row from being reported back to the list it came
    // from.
    if (following_ || selected.isEmpty()) {
        return;
    }
    if (const auto line = selectedLine()) {
        setToolTip(*line);
        // In single selection the newly selected part holds one row, so its first index is enough.
        emit rowSelected(selected.indexes().front().row());
    }
}

} // namespace tavrix::ui
