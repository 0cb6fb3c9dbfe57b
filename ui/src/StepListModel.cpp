// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPoint>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/ui/StepListModel.hpp>

namespace tavrix::ui {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte length of the first `characters` characters of a UTF-8 text, or npos when the
// text holds no more than that.
std::size_t HeadBytes(std::string_view text, std::size_t characters) {
    std::size_t counted = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsContinuationByte(text[at]) && counted++ == characters) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Where the last `characters` characters of a UTF-8 text begin, or npos as above.
std::size_t TailStart(std::string_view text, std::size_t characters) {
    std::size_t counted = 0;
    for (std::size_t at = text.size(); at-- > 0;) {
        if (!IsContinuationByte(text[at]) && ++counted == characters) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

QString ElisionText(std::string_view line) {
    const std::size_t head = HeadBytes(line, kElisionEdge);
    const std::size_t tail = head == std::string_view::npos ? head : TailStart(line, kElisionEdge);
    if (tail == std::string_view::npos || tail <= head) {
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
    const std::string& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return ElisionText(line);
    case kLineRole:
        return platform::FromUtf8(line);
    case kWrittenRole:
    case kNextReplacedRole: {
        const std::size_t step =
            static_cast<std::size_t>(index.row()) + (role == kWrittenRole ? 0 : 1);
        if (step >= changes_.size() || step >= published_) {
            return {};
        }
        const engine::TextSpan span =
            role == kWrittenRole ? changes_[step].written : changes_[step].replaced;
        return QPoint(static_cast<int>(span.start), static_cast<int>(span.length));
    }
    default:
        return {};
    }
}

void StepListModel::publish() {
    if (published_ == lines_.size()) {
        return;
    }
    beginInsertRows({}, static_cast<int>(published_), static_cast<int>(lines_.size()) - 1);
    published_ = lines_.size();
    endInsertRows();
}

void StepListModel::clear() {
    beginResetModel();
    lines_.clear();
    lines_.shrink_to_fit();
    changes_.clear();
    changes_.shrink_to_fit();
    published_ = 0;
    endResetModel();
}

} // namespace tavrix::ui
