// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step-list row shows of its line when the line carries marks: the part its own step
// wrote, and, on the row above the chosen step, the part that step is about to replace.
//
// A row too wide for its list keeps its label, its marks and its end in sight: the cut goes
// where nothing is marked, on either side of the mark, and the mark grows its context outward
// while there is room. When both marks are there, the replaced part is the one kept in sight
// (it is the operation the student is looking at), and a mark too long for the row is itself
// cut in its middle.

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace tavrix::ui {

/// Characters [start, start + length) of a line.
struct CharacterRange {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    bool contains(qsizetype at) const { return at >= start && at < end(); }
    bool operator==(const CharacterRange&) const = default;
};

/// How a piece of a row is marked: bits, since the two marks may meet on the same characters.
inline constexpr unsigned kUnmarked = 0;
inline constexpr unsigned kWrittenMark = 1U << 0U;  ///< what this row's step wrote
inline constexpr unsigned kReplacedMark = 1U << 1U; ///< what the chosen step replaces

struct RowMarks {
    std::optional<CharacterRange> written;
    std::optional<CharacterRange> replaced;
    bool empty() const { return !written && !replaced; }
};

/// One run of equally marked characters, or a "…" where the row is cut.
struct RowPiece {
    QString text;
    unsigned style = kUnmarked;
    bool operator==(const RowPiece&) const = default;
};

/// Width in pixels of `text` drawn in `style`.
using PieceWidth = std::function<int(QStringView text, unsigned style)>;

/// The pieces of `line` that fit in `available` pixels. The first `labelLength` characters
/// (the step label) always stay; the ranges count characters of the whole line.
std::vector<RowPiece> LayOutMarkedRow(QStringView line, qsizetype labelLength,
                                      const RowMarks& marks, int available,
                                      const PieceWidth& width);

} // namespace tavrix::ui
