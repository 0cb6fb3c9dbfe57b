// SPDX-License-Identifier: GPL-3.0-or-later
// What holds for every run, whatever the text: one of the four endings, a caret within the
// text, one remainder line per action line, steps numbered 1, 2, 3 ..., and a fully folded
// expression after every step.

#include "FoldSigns.hpp"
#include "RandomText.hpp"

#include <gtest/gtest.h>
#include <string>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::engine::test {
namespace {

/// The expression a remainder line shows, after its label and blank(s).
std::string RemainderText(const std::string& line, int step) {
    std::string label = " " + std::to_string(step) + ")";
    EXPECT_TRUE(line.starts_with(label)) << line;
    std::size_t start = label.size() + 1; // the blank after the label
    if (line.size() > start && line[start] == ' ') {
        ++start; // a root step's label ends in a blank of its own
    }
    return line.substr(std::min(start, line.size()));
}

void ExpectSoundRun(const std::string& field) {
    const CalcRun run = Calculate(field);
    ASSERT_EQ(run.actions.size(), run.remainders.size()) << field;
    EXPECT_GE(run.caret, 0);
    EXPECT_LE(static_cast<std::size_t>(run.caret), field.size()) << field;
    if (run.ending != Ending::Check) {
        EXPECT_EQ(run.caret, 0) << field;
        EXPECT_TRUE(run.listsEmptied) << field;
    }
    for (std::size_t i = 0; i < run.actions.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        EXPECT_TRUE(run.actions[i].starts_with(" " + std::to_string(step) + ")"))
            << field << ": " << run.actions[i];
        const std::string rest = RemainderText(run.remainders[i], step);
        EXPECT_EQ(FoldSigns(rest, PlusAfterBracket::Drop), rest) << field << ": " << rest;
    }
    switch (run.ending) {
    case Ending::Answer:
        EXPECT_EQ(run.answerLine, "Ответ: " + run.workExpr) << field;
        break;
    case Ending::Internal:
        EXPECT_EQ(run.answerLine, "Ответ: ") << field;
        break;
    case Ending::Check:
        EXPECT_TRUE(run.actions.empty()) << field;
        break;
    case Ending::Message:
        EXPECT_FALSE(run.answerLine.starts_with("Ответ:")) << field;
        break;
    }
}

TEST(EveryRun, EndsInAnOrderlyWay) {
    RandomText random(2718);
    for (int i = 0; i < 40000; ++i) {
        // Mostly expressions that pass the checks, with faulty ones among them.
        const std::string field = random.next("0123456789,,+-*/\\^((()))KE", i % 4 ? 14 : 40);
        ExpectSoundRun(field);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(EveryRun, SurvivesBytesOutsideTheAlphabet) {
    for (const std::string& field :
         {std::string("\0+1", 3), std::string("2*\xff(3)"), std::string("Ответ"),
          std::string(" 2 + 3 "), std::string("1.5+2"), std::string("((((((((1))))))))")}) {
        ExpectSoundRun(field);
    }
}

} // namespace
} // namespace tavrix::engine::test
