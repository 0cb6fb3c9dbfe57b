// SPDX-License-Identifier: GPL-3.0-or-later
// The run as a caller that takes its lines one by one sees it: the order of the calls, the
// same lines as the returned run, and the expression a remainder line holds.

#include "RunCase.hpp"

#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/engine/LineSink.hpp>
#include <vector>

namespace tavrix::engine::test {
namespace {

/// Writes down every call as one word, and copies the texts (valid during the call only).
class CallRecorder final : public LineSink {
public:
    std::vector<std::string> calls;
    Lines actions;
    Lines remainders;
    Ending ending = Ending::Answer;
    std::string answerLine;
    int caret = -1;
    std::string finalText;

    void listsEmptied() override { calls.emplace_back("emptied"); }
    void action(std::string_view line) override {
        calls.emplace_back("action");
        actions.emplace_back(line);
    }
    void remainder(std::string_view line) override {
        calls.emplace_back("remainder");
        remainders.emplace_back(line);
    }
    void finished(const RunEnd& end) override {
        calls.emplace_back("finished");
        ending = end.ending;
        answerLine = end.answerLine;
        caret = end.caret;
        finalText = end.finalText;
    }
};

std::vector<std::string> StepCalls(std::size_t steps) {
    std::vector<std::string> calls{"emptied"};
    for (std::size_t i = 0; i < steps; ++i) {
        calls.emplace_back("action");
        calls.emplace_back("remainder");
    }
    calls.emplace_back("finished");
    return calls;
}

class SinkRun : public testing::TestWithParam<std::string> {};

TEST_P(SinkRun, GetsTheLinesOfTheReturnedRunInStepOrder) {
    CallRecorder sink;
    Calculate(GetParam(), sink);
    const CalcRun run = Calculate(GetParam());
    ASSERT_TRUE(run.listsEmptied);
    EXPECT_EQ(sink.calls, StepCalls(run.actions.size()));
    EXPECT_EQ(sink.actions, run.actions);
    EXPECT_EQ(sink.remainders, run.remainders);
    EXPECT_EQ(sink.ending, run.ending);
    EXPECT_EQ(sink.answerLine, run.answerLine);
    EXPECT_EQ(sink.caret, run.caret);
    EXPECT_EQ(sink.finalText, run.workExpr);
}

// An answer, a root, a step stopped by a message, a failed operation check, the internal
// error after a step.
INSTANTIATE_TEST_SUITE_P(Endings, SinkRun,
                         testing::Values("2+3*4", "K(2+2)*3", "2*3+7/0", "5+*3", "(2E5)*3"));

TEST(SinkRun, FailedBracketCheckKeepsTheListsAndEndsAtOnce) {
    CallRecorder sink;
    Calculate("((5)", sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"finished"}));
    EXPECT_EQ(sink.ending, Ending::Check);
    EXPECT_EQ(sink.answerLine, "Не хватает скобки: '')''");
    EXPECT_EQ(sink.caret, 4);
}

TEST(SinkRun, LineTextIsTheStepsOwnEachTime) {
    // The sink gets views into buffers the engine reuses; each copy taken during the call
    // must still read as its own step.
    CallRecorder sink;
    Calculate("1+1+1+1", sink);
    EXPECT_EQ(sink.actions, (Lines{" 1) 1+1= 2", " 2) 2+1= 3", " 3) 3+1= 4"}));
    EXPECT_EQ(sink.remainders, (Lines{" 1) 2+1+1", " 2) 3+1", " 3) 4"}));
}

struct RemainderCase {
    const char* name;
    std::string line;
    std::string expression;
};

class RemainderLineExpression : public testing::TestWithParam<RemainderCase> {};

TEST_P(RemainderLineExpression, DropsLabelAndBlanks) {
    EXPECT_EQ(RemainderExpression(GetParam().line), GetParam().expression) << GetParam().line;
}

TEST_P(RemainderLineExpression, StartsWhereTheRowsPositionsCount) {
    // A step line's expression holds no blank, so it is the rest of the line from its start.
    const std::string& line = GetParam().line;
    if (line.find(' ', engine::RemainderExpressionStart(line)) == std::string::npos) {
        EXPECT_EQ(line.substr(RemainderExpressionStart(line)), GetParam().expression) << line;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, RemainderLineExpression, testing::Values(
    RemainderCase{"ArithmeticStep", " 1) 2+12", "2+12"},
    RemainderCase{"RootStepHasTwoBlanks", " 2)  4", "4"},
    RemainderCase{"RootStepBeforeMore", " 2)  2*3", "2*3"},
    RemainderCase{"LongStepNumber", " 32767) (1+2)*3", "(1+2)*3"},
    RemainderCase{"NegativeRemainder", " 1) -3", "-3"},
    RemainderCase{"BracketRemainsAfterLabel", " 1) (5)", "(5)"},
    RemainderCase{"NoLabel", "2+12", "2+12"},
    RemainderCase{"NoLabelWithBlanks", " 4 + 1 ", "4+1"},
    RemainderCase{"BracketedNumberIsNoLabel", "(5)+1", "(5)+1"},
    RemainderCase{"NumberAndBracketWithoutBlankIsNoLabel", "12)", "12)"},
    RemainderCase{"BlankAndBracketWithoutNumberIsNoLabel", " )", ")"},
    RemainderCase{"Empty", "", ""}
), [](const testing::TestParamInfo<RemainderCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST(RemainderLineExpression, ReadsBackEveryRemainderOfARun) {
    const CalcRun run = Calculate("K(9+7)*(2+3)");
    ASSERT_EQ(run.remainders.size(), 4U);
    EXPECT_EQ(RemainderExpression(run.remainders[0]), "K(9+7)*5");
    EXPECT_EQ(RemainderExpression(run.remainders[1]), "K(16)*5");
    EXPECT_EQ(RemainderExpression(run.remainders[2]), "4*5");
    EXPECT_EQ(RemainderExpression(run.remainders[3]), "20");
}

} // namespace
} // namespace tavrix::engine::test
