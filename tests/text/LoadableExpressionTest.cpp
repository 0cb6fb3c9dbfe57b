// SPDX-License-Identifier: GPL-3.0-or-later
// A remainder line loaded back into the field: a negative number after "*", "/", "\" or "^"
// goes into brackets, so that every step can be continued to the run's own answer.

#include "WellFormedGenerator.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/text/LoadableExpression.hpp>

namespace tavrix::text {
namespace {

TEST(LoadableExpression, BracketsANegativeNumberAfterATightOperation) {
    const std::pair<const char*, const char*> cases[] = {
        {" 1) 2*-1", "2*(-1)"},     {" 1) 3-0*-1", "3-0*(-1)"},
        {" 3) 2^-0,5", "2^(-0,5)"}, {" 1) 8/-2+1", "8/(-2)+1"},
        {" 1) 7\\-2", "7\\(-2)"},   {" 1) 2*-1E-05+1", "2*(-1E-05)+1"},
        {" 1) 2*-,5", "2*(-,5)"},   {" 1) 2*-1*-3", "2*(-1)*(-3)"},
        {" 12) 2*-1", "2*(-1)"},    {" 2)  2*-3", "2*(-3)"}, // after a root step's two blanks
    };
    for (const auto& [line, loaded] : cases) {
        EXPECT_EQ(LoadableExpression(line), loaded) << line;
    }
}

TEST(LoadableExpression, LeavesEveryOtherMinusAsItStands) {
    for (const char* line : {" 1) 1E-05*3", " 1) 2*1E-05", " 1) -2*3", " 1) 5-3", " 1) 5+-3",
                             " 1) (-5)*2", " 1) 2*(-1)", " 1) 3-1E-05", " 1)  4", " 1) 2*-(3)"}) {
        EXPECT_EQ(LoadableExpression(line), engine::RemainderExpression(line)) << line;
    }
}

// Every remainder line of a run, loaded and calculated again, must end as the run itself
// ended: with its answer, or with the same message.
TEST(LoadableExpression, EveryStepOfAWellFormedRunCanBeContinued) {
    engine::test::Generator generator(20261222);
    int lines = 0;
    int continued = 0;
    int bracketed = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto tree = generator.expression(0);
        const std::string text = generator.write(*tree, true);
        if (text.size() > 400) {
            continue;
        }
        const engine::CalcRun run = engine::Calculate(text);
        for (const std::string& line : run.remainders) {
            ++lines;
            const std::string loaded = LoadableExpression(line);
            bracketed += loaded != engine::RemainderExpression(line) ? 1 : 0;
            const engine::CalcRun again = engine::Calculate(loaded);
            EXPECT_EQ(again.answerLine, run.answerLine)
                << "\"" << text << "\", step \"" << line << "\" loaded as \"" << loaded << "\"";
            continued += again.answerLine == run.answerLine ? 1 : 0;
        }
    }
    std::printf("%d remainder lines loaded, %d of them with a bracketed number, %d continued "
                "to the run's own ending\n",
                lines, bracketed, continued);
    EXPECT_GT(lines, 10000) << "the generator must reach many steps";
    EXPECT_GT(bracketed, 100) << "and many negative numbers after a tight operation";
}

} // namespace
} // namespace tavrix::text
