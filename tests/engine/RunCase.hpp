// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole calculation run as a table row: the field's text and everything the run leaves.

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <vector>

namespace tavrix::engine::test {

using Lines = std::vector<std::string>;

struct RunCase {
    const char* name; ///< test name: letters, digits and underscores
    std::string field;
    Lines actions;
    Lines remainders;
    std::string answerLine;
    Ending ending = Ending::Answer;
};

inline std::ostream& operator<<(std::ostream& out, const RunCase& c) {
    return out << '"' << c.field << '"';
}

inline std::string RunCaseName(const testing::TestParamInfo<RunCase>& info) {
    return info.param.name;
}

inline void ExpectRun(const RunCase& c) {
    const CalcRun run = Calculate(c.field);
    EXPECT_EQ(run.actions, c.actions) << "action list of " << c;
    EXPECT_EQ(run.remainders, c.remainders) << "remainder list of " << c;
    EXPECT_EQ(run.answerLine, c.answerLine) << "answer line of " << c;
    EXPECT_EQ(run.ending, c.ending) << "ending of " << c;
    EXPECT_EQ(run.caret, 0);
    EXPECT_TRUE(run.listsEmptied);
    if (c.ending == Ending::Answer) {
        EXPECT_EQ("Ответ: " + run.workExpr, run.answerLine) << "the answer is WorkExpr";
    }
}

/// A run that stops before its first step, with `answerLine` and no lines.
inline RunCase Stopped(const char* name, std::string field, std::string answerLine,
                       Ending ending = Ending::Message) {
    return {name, std::move(field), {}, {}, std::move(answerLine), ending};
}

inline constexpr const char* kInternal = "Ответ: ";

} // namespace tavrix::engine::test
