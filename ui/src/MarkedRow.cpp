// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <tavrix/ui/MarkedRow.hpp>

namespace tavrix::ui {
namespace {

constexpr QChar kEllipsis(0x2026);
/// How much of the line's end stays in sight when the row is cut: the last number, mostly.
constexpr qsizetype kEndInSight = 6;

/// The characters of the line that are shown, as ranges in order; a gap between two ranges
/// is shown as "…". A range of length 0 stands for nothing.
using Shown = std::vector<CharacterRange>;

unsigned StyleAt(const RowMarks& marks, qsizetype at) {
    unsigned style = kUnmarked;
    if (marks.written && marks.written->contains(at)) {
        style |= kWrittenMark;
    }
    if (marks.replaced && marks.replaced->contains(at)) {
        style |= kReplacedMark;
    }
    return style;
}

/// The pieces of the shown ranges, split where the style changes, with "…" between ranges
/// that do not meet.
std::vector<RowPiece> Pieces(QStringView line, const RowMarks& marks, const Shown& shown) {
    std::vector<RowPiece> pieces;
    const auto append = [&pieces](QChar c, unsigned style) {
        if (pieces.empty() || pieces.back().style != style) {
            pieces.push_back({QString(), style});
        }
        pieces.back().text.append(c);
    };
    qsizetype previousEnd = -1;
    for (const CharacterRange& range : shown) {
        if (range.length == 0) {
            continue;
        }
        if (previousEnd >= 0 && range.start > previousEnd) {
            // The cut takes the style of what it stands in, so that a cut mark reads as one.
            const unsigned around = StyleAt(marks, previousEnd - 1) & StyleAt(marks, range.start);
            append(kEllipsis, around);
        }
        for (qsizetype at = range.start; at < range.end(); ++at) {
            append(line[at], StyleAt(marks, at));
        }
        previousEnd = range.end();
    }
    return pieces;
}

int Width(const std::vector<RowPiece>& pieces, const PieceWidth& width) {
    int total = 0;
    for (const RowPiece& piece : pieces) {
        total += width(piece.text, piece.style);
    }
    return total;
}

CharacterRange Between(qsizetype start, qsizetype end) {
    return {start, std::max<qsizetype>(0, end - start)};
}

} // namespace

std::vector<RowPiece> LayOutMarkedRow(QStringView line, qsizetype labelLength,
                                      const RowMarks& marks, int available,
                                      const PieceWidth& width) {
    const qsizetype size = line.size();
    labelLength = std::clamp<qsizetype>(labelLength, 0, size);
    // Every character takes a pixel at least, so a row of more characters than pixels is cut
    // without measuring the whole of a line that may be 80,000 characters long.
    const auto mayFit = [available](qsizetype characters) { return characters <= available; };
    if (marks.empty() || mayFit(size)) {
        std::vector<RowPiece> whole = Pieces(line, marks, {Between(0, size)});
        if (marks.empty() || Width(whole, width) <= available) {
            return whole;
        }
    }
    const CharacterRange focus = marks.replaced ? *marks.replaced : *marks.written;
    const qsizetype focusStart = std::clamp(focus.start, labelLength, size);
    const qsizetype focusEnd = std::clamp(focus.end(), focusStart, size);
    const qsizetype endStart = std::max(focusEnd, size - kEndInSight);
    const CharacterRange label = Between(0, labelLength);
    const CharacterRange end = Between(endStart, size);
    const auto fits = [&](const Shown& shown) {
        qsizetype characters = 0;
        qsizetype previousEnd = -1;
        for (const CharacterRange& range : shown) {
            if (range.length == 0) {
                continue;
            }
            characters += range.length + (previousEnd >= 0 && range.start > previousEnd ? 1 : 0);
            previousEnd = range.end();
        }
        return mayFit(characters) && Width(Pieces(line, marks, shown), width) <= available;
    };

    // Not even the whole mark fits: it keeps its two ends around a cut of its own.
    if (!fits({label, Between(focusStart, focusEnd), end})) {
        qsizetype keep = 0;
        const qsizetype half = (focusEnd - focusStart) / 2;
        while (keep < half && fits({label, Between(focusStart, focusStart + keep + 1),
                                    Between(focusEnd - keep - 1, focusEnd), end})) {
            ++keep;
        }
        return Pieces(line, marks,
                      {label, Between(focusStart, focusStart + keep),
                       Between(focusEnd - keep, focusEnd), end});
    }

    // The mark grows its context outward, one character on each side in turn.
    qsizetype from = focusStart;
    qsizetype to = focusEnd;
    for (bool grew = true; grew;) {
        grew = false;
        if (from > labelLength && fits({label, Between(from - 1, to), end})) {
            --from;
            grew = true;
        }
        if (to < endStart && fits({label, Between(from, to + 1), end})) {
            ++to;
            grew = true;
        }
    }
    return Pieces(line, marks, {label, Between(from, to), end});
}

} // namespace tavrix::ui
