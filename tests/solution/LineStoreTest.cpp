// SPDX-License-Identifier: GPL-3.0-or-later
// The line store gives back every line byte for byte as it was appended, whatever the order of
// reading and however far apart its whole copies lie, whether it found each change itself or
// was given the engine's: over the runs of generated well-formed expressions, over long runs
// of the kinds that grow, shrink and change in the middle of their text, over lines that do
// not look like step lines at all, and with changes that do not fit their lines.

#include "WellFormedGenerator.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/solution/LineStore.hpp>
#include <vector>

namespace tavrix::solution {
namespace {

/// The spacings a test tries: a copy every line, some, the store's own, none but the first, and
/// every line whole with no changes worked out.
constexpr std::size_t kSpacings[] = {1, 3, kCheckpointSpacing, 0, kEveryLineWhole};

/// With `changes` (one for each line, or none), each line is appended with its own.
LineStore Stored(const std::vector<std::string>& lines, std::size_t spacing,
                 const std::vector<engine::StepChange>& changes = {}) {
    LineStore store(spacing);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        store.append(lines[i], changes.empty() ? nullptr : &changes[i]);
    }
    return store;
}

/// Reads every line forwards, backwards and in a shuffled order, and compares each with the
/// line appended.
void ExpectSameLines(const std::vector<std::string>& lines, std::size_t spacing,
                     const std::string& what, const std::vector<engine::StepChange>& changes = {}) {
    ASSERT_TRUE(changes.empty() || changes.size() == lines.size()) << what;
    const LineStore store = Stored(lines, spacing, changes);
    ASSERT_EQ(store.size(), lines.size()) << what;
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::size_t> shuffled = order;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(static_cast<unsigned>(spacing)));
    std::vector<std::size_t> reading = order;
    reading.insert(reading.end(), order.rbegin(), order.rend());
    reading.insert(reading.end(), shuffled.begin(), shuffled.end());
    for (const std::size_t i : reading) {
        ASSERT_EQ(store.line(i), lines[i]) << what << ", line " << i << ", spacing " << spacing;
    }
}

void ExpectRunKept(const std::string& expression) {
    const engine::CalcRun run = engine::Calculate(expression);
    for (const std::size_t spacing : kSpacings) {
        ExpectSameLines(run.actions, spacing, "actions of " + expression);
        ExpectSameLines(run.remainders, spacing, "remainders of " + expression);
        ExpectSameLines(run.remainders, spacing, "remainders with changes of " + expression,
                        run.changes);
    }
}

TEST(LineStore, GivesBackEveryLineOfGeneratedRuns) {
    engine::test::Generator generator(20261231);
    int steps = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto tree = generator.expression(0);
        const std::string text = generator.write(*tree, true);
        if (text.size() > 400) {
            continue;
        }
        ExpectRunKept(text);
        if (HasFatalFailure()) {
            return;
        }
        steps += static_cast<int>(engine::Calculate(text).remainders.size());
    }
    EXPECT_GT(steps, 5000) << "the runs are meant to take many steps";
}

std::string Repeated(std::string_view first, std::string_view next, std::size_t length) {
    std::string text(first);
    while (text.size() + next.size() <= length) {
        text += next;
    }
    return text;
}

TEST(LineStore, GivesBackEveryLineOfLongRuns) {
    const std::size_t length = 3000;
    std::string deep(length / 4, '(');
    deep += '1';
    for (std::size_t i = 0; i < length / 4; ++i) {
        deep += "+1)";
    }
    const std::string runs[] = {
        Repeated("1,5", "+2,5", length),   // each step at the start
        Repeated("1/3", "+1/3", length),   // the text grows, then shrinks
        deep,                              // each step in the middle
        Repeated("2", "*0,5*2", length),   // products, one at a time
        Repeated("K(16)", "+K(16)", 1200), // root steps: a label that ends in a blank
    };
    for (const std::string& run : runs) {
        ExpectRunKept(run);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(LineStore, GivesBackLinesThatAreNotStepLines) {
    const std::string longLine(5000, '7');
    const std::vector<std::string> lines = {
        "",
        "",
        "Квадратный корень из -4",
        "Квадратный корень из -5",
        " 9) 2+12",
        " 10) 2+12",
        " 11)  2+12",
        "(3+4)*2",
        "(3+4)*2",
        longLine,
        longLine + "+2",
        "1" + longLine + "+2",
        "no label here, and a ) far after the first bytes of the line",
        "",
        "ж) ыж",
        "ж) жж",
    };
    for (const std::size_t spacing : kSpacings) {
        ExpectSameLines(lines, spacing, "odd lines");
    }
}

// A change that the two lines' lengths do not bear out is not used: the store finds the
// change itself.
TEST(LineStore, GivesBackLinesWhoseChangesDoNotFitThem) {
    const std::vector<std::string> lines = {" 1) 2+12+3", " 2) 14+3", " 3) 17"};
    using Span = engine::TextSpan;
    const engine::StepChange unfitting[] = {
        {Span{0, 4}, Span{0, 3}},   // a length that is one off
        {Span{1, 4}, Span{0, 2}},   // the spans start apart
        {Span{3, 9}, Span{3, 0}},   // past the end of the line before
        {Span{0, 4}, Span{20, 2}},  // past the end of the line
        {Span{40, 0}, Span{40, 0}}, // both start past the ends
    };
    for (const engine::StepChange& change : unfitting) {
        for (const std::size_t spacing : kSpacings) {
            ExpectSameLines(lines, spacing, "unfitting changes", {change, change, change});
        }
    }
}

TEST(LineStore, ClearDropsEveryLineAndTheStoreStartsAfresh) {
    LineStore store(2);
    store.append(" 1) 2+12");
    store.append(" 2) 14");
    EXPECT_EQ(store.line(1), " 2) 14");

    store.clear();
    EXPECT_TRUE(store.empty());
    store.append(" 1) 7");
    ASSERT_EQ(store.size(), 1U);
    EXPECT_EQ(store.line(0), " 1) 7");
}

TEST(LineStore, HoldsALongRunInAFractionOfItsLinesBytes) {
    const engine::CalcRun run = engine::Calculate(Repeated("1/3", "+1/3", 8000));
    const LineStore store = Stored(run.remainders, kCheckpointSpacing);
    const std::size_t lineBytes =
        std::accumulate(run.remainders.begin(), run.remainders.end(), std::size_t{0},
                        [](std::size_t sum, const std::string& line) { return sum + line.size(); });
    EXPECT_LT(store.heldBytes() * 20, lineBytes)
        << store.heldBytes() << " bytes held for " << lineBytes;
}

} // namespace
} // namespace tavrix::solution
