#include <iterator>
#include <string_view>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/ui/StepListModel.hpp>

namespace tavrix::ui {

namespace {

// The start of a line, cut at a character boundary.
QString ShownPart(const std::string& line) {
    if (line.size() <= StepListModel::kShownLength) {
        return platform::FromUtf8(line);
    }
    std::size_t length = StepListModel::kShownLength;
    while (length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) {
        --length;
    }
    return platform::FromUtf8(std::string_view(line).substr(0, length));
}

} // namespace

int StepListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant StepListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::string& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return ShownPart(line);
    case kLineRole:
        return platform::FromUtf8(line);
    default:
        return {};
    }
}

void StepListModel::append(std::vector<std::string> lines) {
    if (lines.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    if (lines_.empty()) {
        lines_ = std::move(lines);
    } else {
        lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                      std::make_move_iterator(lines.end()));
    }
    endInsertRows();
}

void StepListModel::clear() {
    beginResetModel();
    lines_.clear();
    lines_.shrink_to_fit();
    endResetModel();
}

} // namespace tavrix::ui
