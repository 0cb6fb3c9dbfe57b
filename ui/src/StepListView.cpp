#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui {

StepListView::StepListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // Like a plain list box: long lines are cut at the edge and read through the tooltip.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(false);
}

std::optional<QString> StepListView::selectedLine() const {
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return rows.front().data(StepListModel::kLineRole).toString();
}

void StepListView::keyPressEvent(QKeyEvent* event) {
    // The view would copy the current line to the clipboard by itself; the clipboard is the
    // Edit menu's alone.
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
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
    // One tooltip for the whole list, not one per line under the mouse.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return QListView::viewportEvent(event);
}

void StepListView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (const auto line = selectedLine()) {
        setToolTip(*line);
    }
}

} // namespace tavrix::ui
