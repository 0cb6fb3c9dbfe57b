// SPDX-License-Identifier: GPL-3.0-or-later
// The step list model: lines stored during a run stay unseen until they are published as one
// insertion after the lines already there, a reset empties it, and the view is given a long
// line's two ends to elide, while the whole line stays the line's data, made again from the
// lines' changes whichever row is asked for.

#include <QPoint>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <random>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <utility>

namespace tavrix::ui {
namespace {

// Exercises StepListModel without a view, and the ElisionText function that its display text is
// compared with. Lines go in as UTF-8 strings through store(), optionally followed by
// storeChange() for the line just stored, and become rows at publish(). The tests then read them
// back with data() under different roles, and signal spies count what a view would be told. Fill
// stores a batch and publishes it once, for tests that need only finished rows.
void Fill(StepListModel& model, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        model.store(line);
    }
    model.publish();
}

TEST(StepListModel, StoredLinesAppearOnlyWhenPublishedAsOneInsertion) {
    StepListModel model;
    Fill(model, {" 1) 3*4= 12"});
    // Created after the first batch is published, so it counts only what follows.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.store(" 2) 2+12= 14");
    model.store(" 3) 14-1= 13");
    EXPECT_EQ(model.rowCount(), 1);
    // Row 1 is stored but lies past the published count of 1, so asking for it has to give an
    // invalid value, not the waiting line.
    EXPECT_FALSE(model.data(model.index(1)).isValid());
    EXPECT_EQ(inserted.count(), 0);

    model.publish();
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row, both inclusive: with row 0
    // already there, two new lines are rows 1 to 2.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0)).toString(), Q(u" 1) 3*4= 12"));
    EXPECT_EQ(model.data(model.index(2)).toString(), Q(u" 3) 14-1= 13"));

    model.publish();
    EXPECT_EQ(inserted.count(), 1) << "nothing new, nothing announced";
}

TEST(StepListModel, ClearEmptiesTheListThroughAResetUnpublishedLinesToo) {
    StepListModel model;
    Fill(model, {" 1) 3*4= 12", " 2) 2+12= 14"});
    model.store(" 3) 14-1= 13");
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.clear();
    // Publishing after the clear is what tests the waiting third line: had it survived, this would
    // insert a row and the spy would count 1.
    model.publish();

    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.lines().empty());
    EXPECT_FALSE(model.data(model.index(0)).isValid());
}

TEST(StepListModel, ShowsUtf8LinesOnlyAsTheirDisplayText) {
    StepListModel model;
    Fill(model, {"Квадратный корень из -4"});
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first).toString(), Q(u"Квадратный корень из -4"));
    EXPECT_FALSE(model.data(first, Qt::ToolTipRole).isValid())
        << "the tooltips are the view's, not the model's";
}

TEST(StepListModel, GivesTheViewALongLinesEndsButKeepsItWhole) {
    // The line has 4 + 32000 + 2 = 32006 characters, with different ends, so the checks below can
    // tell the head from the tail.
    const std::string remainder = " 1) " + std::string(32000, '7') + "+2";
    StepListModel model;
    Fill(model, {remainder});

    const QString shown = model.data(model.index(0)).toString();
    EXPECT_EQ(shown, ElisionText(remainder));
    EXPECT_TRUE(shown.startsWith(Q(u" 1) 777")));
    EXPECT_TRUE(shown.endsWith(Q(u"777+2")));
    EXPECT_EQ(model.data(model.index(0), StepListModel::kLineRole).toString(),
              QString::fromStdString(remainder));
}

TEST(StepListModel, GivesEveryRowOfALongRunInAnyOrder) {
    std::string sum = "1/3";
    // Grows by 4 characters from 3, so it stops at 4003: a sum of 1001 thirds, whose run gives
    // many long remainders.
    while (sum.size() < 4000) {
        sum += "+1/3";
    }
    const engine::CalcRun run = engine::Calculate(sum);
    StepListModel model;
    Fill(model, run.remainders);
    ASSERT_EQ(model.rowCount(), static_cast<int>(run.remainders.size()));

    // The way a view reads: the last rows, a page in the middle, the first row, and jumps.
    std::vector<int> rows = {model.rowCount() - 1, model.rowCount() - 2};
    for (int row = model.rowCount() / 2; row < model.rowCount() / 2 + 20; ++row) {
        rows.push_back(row);
    }
    rows.push_back(0);
    // The fixed seed repeats the same jumps on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        rows.push_back(std::uniform_int_distribution<int>(0, model.rowCount() - 1)(random));
    }
    // Rows are read backwards, forwards and at random from one model, so an answer that depended
    // on which row was read before would show up here.
    for (const int row : rows) {
        const std::string& line = run.remainders[static_cast<std::size_t>(row)];
        ASSERT_EQ(model.data(model.index(row), StepListModel::kLineRole).toString(),
                  QString::fromStdString(line))
            << "row " << row;
        ASSERT_EQ(model.data(model.index(row)).toString(), ElisionText(line)) << "row " << row;
    }
}

TEST(StepListModel, TellsAScreenReaderWhatEachRemaindersStepWrote) {
    // 2*(3+4)-5 as its steps change it, and a root step's line with its second blank.
    StepListModel remainders;
    // Each change is a pair of start and length: first the part replaced in the line before, then
    // the part written in this one. Positions count from after the label and its blanks. In row 0,
    // {2, 5} is "(3+4)" in 2*(3+4)-5 and {2, 1} is the 7 in 2*7-5; in row 2, {0, 1} is the 9
    // although two blanks precede it.
    const std::pair<const char*, engine::StepChange> steps[] = {
        {" 1) 2*7-5", {{2, 5}, {2, 1}}},
        {" 2) 14-5", {{0, 3}, {0, 2}}},
        {" 3)  9", {{0, 4}, {0, 1}}},
    };
    for (const auto& [line, change] : steps) {
        remainders.store(line);
        // Comes straight after its line's store(), as the call names no row.
        remainders.storeChange(change);
    }
    remainders.publish();

    const auto description = [&remainders](int row) {
        return remainders.data(remainders.index(row), Qt::AccessibleDescriptionRole);
    };
    EXPECT_EQ(description(0).toString(), Q(u"Записано: 7"));
    EXPECT_EQ(description(1).toString(), Q(u"Записано: 14"));
    EXPECT_EQ(description(2).toString(), Q(u"Записано: 9"));
    EXPECT_EQ(remainders.data(remainders.index(1)).toString(), Q(u" 2) 14-5"))
        << "the name stays the line";
    // The point carries start and length, not coordinates: x = 2 and y = 1 is the written 7.
    EXPECT_EQ(remainders.data(remainders.index(0), StepListModel::kWrittenRole).toPoint(),
              QPoint(2, 1));
    // Taken from the following row's change: {0, 3} belongs to row 1 and marks the "2*7" in row 0
    // that the next step replaces.
    EXPECT_EQ(remainders.data(remainders.index(0), StepListModel::kNextReplacedRole).toPoint(),
              QPoint(0, 3));
    EXPECT_FALSE(remainders.data(remainders.index(2), StepListModel::kNextReplacedRole).isValid())
        << "the last row has no next step";

    StepListModel actions;
    Fill(actions, {" 1) 3+4= 7"});
    EXPECT_FALSE(actions.data(actions.index(0), Qt::AccessibleDescriptionRole).isValid())
        << "an action line carries no change";
}

TEST(ElisionText, KeepsLinesUpToBothEdgesWhole) {
    // Exactly two edges long, the greatest length that is still shown whole.
    const std::string edges(2 * kElisionEdge, '1');
    EXPECT_EQ(ElisionText(" 1) 2+12"), Q(u" 1) 2+12"));
    EXPECT_EQ(ElisionText(edges), QString::fromStdString(edges));
    EXPECT_EQ(ElisionText(""), QString());
}

TEST(ElisionText, JoinsTheFirstAndLastEdgeCharactersOfALongerLine) {
    const std::string head(kElisionEdge, 'a');
    const std::string tail(kElisionEdge, 'z');
    // The six characters of "middle" give way to a single ellipsis. The different letters at the
    // ends show that neither edge takes or loses a character.
    const QString shown = ElisionText(head + "middle" + tail);
    EXPECT_EQ(shown, QString::fromStdString(head) + QChar(0x2026) + QString::fromStdString(tail));
}

TEST(ElisionText, CountsCharactersNotBytes) {
    // Two-byte letters at both ends: the cut falls between characters, never inside one.
    std::string head;
    std::string tail;
    // Each letter takes two bytes in UTF-8, so head and tail together have 2 * kElisionEdge
    // characters but twice as many bytes. A count of bytes would cut that text, which the last
    // check expects whole.
    for (std::size_t i = 0; i < kElisionEdge; ++i) {
        head += "ж";
        tail += "ы";
    }
    const QString shown = ElisionText(head + "--" + tail);
    // The two hyphens become one ellipsis, which leaves both edges and one character. It is an
    // ASSERT because first() and last() below need a string at least one edge long.
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(2 * kElisionEdge + 1));
    EXPECT_EQ(shown.first(kElisionEdge), QString(static_cast<qsizetype>(kElisionEdge), u'ж'));
    EXPECT_EQ(shown.last(kElisionEdge), QString(static_cast<qsizetype>(kElisionEdge), u'ы'));
    EXPECT_EQ(ElisionText(head + tail), QString::fromStdString(head + tail))
        << "2 × edge two-byte characters are within the edges";
}

} // namespace
} // namespace tavrix::ui
