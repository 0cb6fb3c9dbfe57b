// SPDX-License-Identifier: GPL-3.0-or-later
// What a marked row shows of its line: everything when it fits, and otherwise its label, its
// mark and its end, with the cut away from the mark. Widths here are one pixel a character,
// and a bold character two, so that the marks' own width counts.

#include <gtest/gtest.h>
#include <tavrix/ui/MarkedRow.hpp>

namespace tavrix::ui {
namespace {

int Pixels(QStringView text, unsigned style) {
    const int perCharacter = (style & kWrittenMark) != 0 ? 2 : 1;
    return static_cast<int>(text.size()) * perCharacter;
}

/// The pieces as one text, with [written] and _replaced_ around the marked characters.
QString Shown(const std::vector<RowPiece>& pieces) {
    QString shown;
    for (const RowPiece& piece : pieces) {
        QString text = piece.text;
        if ((piece.style & kReplacedMark) != 0) {
            text = u'_' + text + u'_';
        }
        if ((piece.style & kWrittenMark) != 0) {
            text = u'[' + text + u']';
        }
        shown += text;
    }
    return shown;
}

struct Row {
    const char* name;
    QString line;
    RowMarks marks;
    int available;
    QString shown;
};

class MarkedRow : public testing::TestWithParam<Row> {};

TEST_P(MarkedRow, ShowsItsLabelMarksAndEnd) {
    const Row& row = GetParam();
    // " 2) " is the label of every row here.
    EXPECT_EQ(Shown(LayOutMarkedRow(row.line, 4, row.marks, row.available, Pixels)), row.shown);
}

const QString kLong = QStringLiteral(" 2) 1+2+3+4+5+6+7+8+9*10+11+12+13+14+15+16+17");

/// Where `part` stands in the long line.
CharacterRange In(QStringView part) {
    return {kLong.indexOf(part), part.size()};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MarkedRow,
    testing::Values(
        Row{"fits_whole",
            QStringLiteral(" 2) 14-5"),
            {CharacterRange{4, 2}, {}},
            100,
            QStringLiteral(" 2) [14]-5")},
        Row{"both_marks_meet",
            QStringLiteral(" 2) 14-5"),
            {CharacterRange{4, 2}, CharacterRange{4, 4}},
            100,
            QStringLiteral(" 2) [_14_]_-5_")},
        // The written "9*10" in the middle of a long sum: the cut lands on both sides of it.
        Row{"cut_on_both_sides",
            kLong,
            {In(u"9*10"), {}},
            30,
            QStringLiteral(" 2) …+7+8+[9*10]+11+1…+16+17")},
        // Near the start there is no cut before the mark.
        Row{"mark_near_the_label",
            kLong,
            {CharacterRange{4, 3}, {}},
            24,
            QStringLiteral(" 2) [1+2]+3+4+5+…+16+17")},
        // The replaced part wins the place in sight over the written one, and near the end
        // there is no cut after it.
        Row{"replaced_wins",
            kLong,
            {In(u"1+2"), In(u"14+15")},
            24,
            QStringLiteral(" 2) …1+12+13+_14+15_+16+17")},
        // A mark too long for the row keeps its two ends around a cut of its own.
        Row{"long_mark_cut_in_its_middle",
            kLong,
            {{}, In(u"2+3+4+5+6+7+8+9*10+11+12+13+14")},
            20,
            QStringLiteral(" 2) …_2+3…+14_…+16+17")},
        Row{"unmarked_row_is_left_to_the_style", kLong, {}, 10, kLong}),
    [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

TEST(MarkedRowWidth, EveryCutRowFitsItsWidth) {
    for (int available = 16; available < 60; ++available) {
        for (qsizetype start = 4; start + 3 < kLong.size(); start += 5) {
            const RowMarks marks{CharacterRange{start, 3}, CharacterRange{start + 1, 4}};
            int width = 0;
            for (const RowPiece& piece : LayOutMarkedRow(kLong, 4, marks, available, Pixels)) {
                width += Pixels(piece.text, piece.style);
            }
            EXPECT_LE(width, available) << "width " << available << ", mark at " << start;
        }
    }
}

} // namespace
} // namespace tavrix::ui
