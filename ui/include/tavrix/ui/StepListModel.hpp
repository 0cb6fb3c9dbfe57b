#pragma once
// The lines of one step list (the actions or the remainders) as a list model. The engine's
// lines are kept as they come, in UTF-8; a line becomes a QString only when the view asks
// for it, so a run of thousands of lines up to the field's length appears at once.
//
// The view is shown only the start of a line, as much as any list could be wide: a remainder
// can be 32,767 characters long, and laying out all of them for every visible row would cost
// more than the run itself. The whole line is the kLineRole data, which the tooltip and the
// load read.

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace tavrix::ui {

class StepListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    /// The whole line, however long.
    static constexpr int kLineRole = Qt::UserRole;
    /// The most characters of a line the view lays out.
    static constexpr std::size_t kShownLength = 1024;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Appends the lines after the existing ones, as one insertion.
    void append(std::vector<std::string> lines);
    /// Empties the list.
    void clear();

private:
    std::vector<std::string> lines_;
};

} // namespace tavrix::ui
