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
#include <tavrix/engine/LineSink.hpp>
#include <tavrix/solution/LineStore.hpp>
#include <vector>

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
    /// What the row's step wrote, as a QPoint(start, length) counted in the row's expression
    /// (the line without its label); nothing for a row without a change.
    static constexpr int kWrittenRole = Qt::UserRole + 1;
    /// What the next step replaces in this row, counted the same way.
    static constexpr int kNextReplacedRole = Qt::UserRole + 2;
    // Qt::AccessibleDescriptionRole: "Записано: " and what the row's step wrote.

    /// `checkpointSpacing` as the store of the lines takes it: kEveryLineWhole for the short
    /// action lines.
    explicit StepListModel(QObject* parent = nullptr,
                           std::size_t checkpointSpacing = solution::kCheckpointSpacing)
        : QAbstractListModel(parent), lines_(checkpointSpacing) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Keeps one more line after the others, unseen until publish(), and what its step
    /// changed when given: with it, the line is stored at the cost of the change.
    void store(std::string_view line, const engine::StepChange* change = nullptr) {
        lines_.append(line, change);
        if (change != nullptr) {
            changes_.push_back(*change);
        }
    }
    /// Keeps what the step of the last stored line changed, when the line came without it.
    void storeChange(const engine::StepChange& change) { changes_.push_back(change); }
    /// Shows the lines stored since the last publish as one insertion.
    void publish();
    /// Empties the list, the lines not yet published too.
    void clear();

    /// What each stored step changed, in order; empty for a list of actions.
    const std::vector<engine::StepChange>& changes() const { return changes_; }

    /// Every line stored, in order.
    const solution::LineStore& lines() const { return lines_; }

private:
    QVariant changeSpan(std::size_t row, int role) const;
    /// "Записано: " and what the row's step wrote, for a screen reader; its name stays the line.
    QVariant writtenDescription(std::size_t row) const;

    solution::LineStore lines_;
    /// One for each step whose line has come with its change; a list of actions holds none.
    std::vector<engine::StepChange> changes_;
    /// The rows the views know of: the lines up to the last publish().
    std::size_t published_ = 0;
};

} // namespace tavrix::ui
