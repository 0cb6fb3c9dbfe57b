// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPoint>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/text/Utf8.hpp>
#include <tavrix/ui/StepListModel.hpp>

namespace tavrix::ui {

// Feeds a step list: a line goes out whole for kLineRole and with its middle cut for display,
// unless the two kept ends meet or overlap. Stored lines become rows only when publish raises
// published_ to their number, and clear takes both back to zero. Entry n of changes_ belongs to
// row n, and there may be fewer entries than lines.
QString ElisionText(std::string_view line) {
    const std::size_t head = text::ByteOffsetOfCharacter(line, kElisionEdge);
    const std::size_t tail = text::StartOfLastCharacters(line, kElisionEdge);
    if (tail <= head) {
        return platform::FromUtf8(line);
    }
    return platform::FromUtf8(line.substr(0, head)) + QChar(0x2026) +
           platform::FromUtf8(line.substr(tail));
}

int StepListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(published_);
}

QVariant StepListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case kWrittenRole:
    case kNextReplacedRole:
        return changeSpan(static_cast<std::size_t>(index.row()), role);
    case Qt::AccessibleDescriptionRole:
        return writtenDescription(static_cast<std::size_t>(index.row()));
    case Qt::DisplayRole:
    case kLineRole:
        break;
    default:
        return {};
    }
    // The view asks for many roles of a row; only these two make its line.
    const std::string_view line = lines_.line(static_cast<std::size_t>(index.row()));
    return role == Qt::DisplayRole ? ElisionText(line) : platform::FromUtf8(line);
}

QVariant StepListModel::changeSpan(std::size_t row, int role) const {
    // A row shows what its own step wrote, and what the step after it replaces.
    const std::size_t step = row + (role == kWrittenRole ? 0 : 1);
    // The second test keeps the last shown row from announcing a step not yet published: with 3 of
    // 5 lines published, row 2 asks for step 3 and gets nothing.
    if (step >= changes_.size() || step >= published_) {
        return {};
    }
    const engine::TextSpan span =
        role == kWrittenRole ? changes_[step].written : changes_[step].replaced;
    return QPoint(static_cast<int>(span.start), static_cast<int>(span.length));
}

QVariant StepListModel::writtenDescription(std::size_t row) const {
    if (row >= changes_.size()) {
        return {};
    }
    // A remainder line is ASCII, so the step's span counts its bytes.
    const std::string_view line = lines_.line(row);
    const std::string_view expression = line.substr(engine::RemainderExpressionStart(line));
    const engine::TextSpan written = changes_[row].written;
    // substr throws when the start lies past the end; a start equal to the size gives an empty
    // text, and a length that runs over is cut short.
    if (written.start > expression.size()) {
        return {};
    }
    return QStringLiteral("Записано: ") +
           platform::FromUtf8(expression.substr(written.start, written.length));
}

void StepListModel::publish() {
    if (published_ == lines_.size()) {
        return;
    }
    // The last row is inclusive: going from 2 published to 5 stored inserts rows 2 to 4.
    // published_ has to change between the begin and end calls, since rowCount reads it.
    beginInsertRows({}, static_cast<int>(published_), static_cast<int>(lines_.size()) - 1);
    published_ = lines_.size();
    endInsertRows();
}

void StepListModel::clear() {
    beginResetModel();
    lines_.clear();
    changes_.clear();
    // clear keeps the capacity; this asks for the memory back.
    changes_.shrink_to_fit();
    published_ = 0;
    endResetModel();
}

} // namespace tavrix::ui
