// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of one step list (the actions or the remainders) as a list model. The engine's
// lines are kept in UTF-8 as their changes (solution::LineStore); a line is made, and becomes
// a QString, only when the view asks for it, so a run of thousands of lines up to the field's
// length appears at once and takes a small part of the memory its lines would.
//
// A run hands its lines over one at a time, and storing one does nothing else: the views
// hear of the new rows once, when the run publishes them.
//
// The view elides a line in the middle, so that the step label and the result at its end
// stay visible. Eliding a 32,767-character remainder would lay out all of it for every
// visible row, so the view is given only the line's two ends (ElisionText); the whole line
// is the kLineRole data, which the tooltip, the copy and the load read.

#include <QAbstractListModel>
#include <QString>
#include <string_view>
#include <tavrix/solution/LineStore.hpp>

namespace tavrix::ui {

/// How many characters of each end of a long line the view is given to elide.
inline constexpr std::size_t kElisionEdge = 256;

/// The text a list elides in the middle: the line itself, or for a line longer than both
/// edges its first and last kElisionEdge characters around "…". Any list wider than about
/// 2 × kElisionEdge narrow characters would show the cut; the step lists are a few dozen wide.
QString ElisionText(std::string_view line);

class StepListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    /// The whole line, however long.
    static constexpr int kLineRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Keeps one more line after the others, unseen until publish().
    void store(std::string_view line) { lines_.append(line); }
    /// Shows the lines stored since the last publish as one insertion.
    void publish();
    /// Empties the list, the lines not yet published too.
    void clear();

    /// Every line stored, in order.
    const solution::LineStore& lines() const { return lines_; }

private:
    solution::LineStore lines_;
    /// The rows the views know of: the lines up to the last publish().
    std::size_t published_ = 0;
};

} // namespace tavrix::ui
