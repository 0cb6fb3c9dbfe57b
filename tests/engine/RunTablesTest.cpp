// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs and single steps: precedence, brackets, roots, signs and the number texts, with
// exact list lines (leading blank included).

#include "RunCase.hpp"

namespace tavrix::engine::test {
namespace {

// Each row pairs an expression with the complete lists a run must leave, so a change in step order
// shows up even when the answer stays the same. In (2+3)(4+5) the right group goes first: 4+5= 9
// leaves (2+3)*9, then 2+3= 5 leaves 5*9, then 45. Rows with empty lists, such as -(5), reach
// their answer without a single step.
class WholeRun : public testing::TestWithParam<RunCase> {};

// Results are read back from their written text, and the rows depend on it: 1/3 is written as
// 0,3333333, and three times that gives 0,9999999 rather than 1. A run may also stop after some
// steps, as K(0-4) does; its row keeps the line for 0-4= -4 and names Ending::Message itself.
TEST_P(WholeRun, LeavesExactListsAndAnswer) {
    ExpectRun(GetParam());
}

// In 5-1^2 a minus after a digit is a subtraction; in (-5)+1 a minus right after "(" is a sign.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, WholeRun, testing::Values(
    RunCase{"MultiplicationFirst", "2+3*4", {" 1) 3*4= 12", " 2) 2+12= 14"},
            {" 1) 2+12", " 2) 14"}, "Ответ: 14"},
    RunCase{"GroupFirst", "(2+3)*4", {" 1) 2+3= 5", " 2) 5*4= 20"}, {" 1) 5*4", " 2) 20"},
            "Ответ: 20"},
    RunCase{"GroupAsExponent", "2^(1+1)", {" 1) 1+1= 2", " 2) 2^2= 4"}, {" 1) 2^2", " 2) 4"},
            "Ответ: 4"},
    RunCase{"PowersLeftToRight", "2^3^2", {" 1) 2^3= 8", " 2) 8^2= 64"}, {" 1) 8^2", " 2) 64"},
            "Ответ: 64"},
    RunCase{"LeadingMinusIsSign", "-5+2", {" 1)-5+2= -3"}, {" 1) -3"}, "Ответ: -3"},
    RunCase{"PowerAfterSubtraction", "5-1^2", {" 1) 1^2= 1", " 2) 5-1= 4"},
            {" 1) 5-1", " 2) 4"}, "Ответ: 4"},
    RunCase{"WholeDivision", "10\\3", {" 1) 10\\3= 3"}, {" 1) 3"}, "Ответ: 3"},
    RunCase{"SinglePrecisionReadBack", "1/3*3",
            {" 1) 1/3= 0,3333333", " 2) .3333333*3= 0,9999999"},
            {" 1) 0,3333333*3", " 2) 0,9999999"}, "Ответ: 0,9999999"},
    RunCase{"Root", "K(16)", {" 1) K(16)=4"}, {" 1)  4"}, "Ответ: 4"},
    RunCase{"RootOfGroup", "K(9+7)", {" 1) 9+7= 16", " 2) K(16)=4"}, {" 1) K(16)", " 2)  4"},
            "Ответ: 4"},
    RunCase{"RootThenProduct", "K(2+2)*3", {" 1) 2+2= 4", " 2) K(4)=2", " 3) 2*3= 6"},
            {" 1) K(4)*3", " 2)  2*3", " 3) 6"}, "Ответ: 6"},
    RunCase{"NegativeGroupResult", "2*(1-2)", {" 1) 1-2= -1", " 2) 2*-1= -2"},
            {" 1) 2*-1", " 2) -2"}, "Ответ: -2"},
    RunCase{"MinusBeforeNegativeGroup", "3-(1-2)", {" 1) 1-2= -1", " 2) 3+1= 4"},
            {" 1) 3+1", " 2) 4"}, "Ответ: 4"},
    RunCase{"ImplicitProductOfGroups", "(2+3)(4+5)", {" 1) 4+5= 9", " 2) 2+3= 5", " 3) 5*9= 45"},
            {" 1) (2+3)*9", " 2) 5*9", " 3) 45"}, "Ответ: 45"},
    RunCase{"DoubleBrackets", "((2+3))", {" 1) 2+3= 5"}, {" 1) (5)"}, "Ответ: 5"},
    RunCase{"BracketedLeftOperand", "(2)+3", {" 1) 2+3= 5"}, {" 1) 5"}, "Ответ: 5"},
    RunCase{"BracketedNegativeOperand", "(-5)*2", {" 1)-5*2= -10"}, {" 1) -10"}, "Ответ: -10"},
    RunCase{"BracketedNumber", "(5)", {}, {}, "Ответ: 5"},
    RunCase{"MinusBracketedNumber", "-(5)", {}, {}, "Ответ: -5"},
    RunCase{"NegativeZero", "-0", {}, {}, "Ответ: 0"},
    Stopped("DivisionByZero", "7/0", "На ноль делить нельзя."),
    Stopped("RootOfNegative", "K(-4)", "Квадратный корень из -4 не вычисляется."),
    RunCase{"RootOfNegativeResult", "K(0-4)", {" 1) 0-4= -4"}, {" 1) K(-4)"},
            "Квадратный корень из -4 не вычисляется.", Ending::Message},
    RunCase{"BracketedNegativeThenPlus", "(-5)+1", {" 1)-5+1= -4"}, {" 1) -4"}, "Ответ: -4"}
), RunCaseName);
// clang-format on

// The first step of a run: its action line and the remainder it leaves.
struct StepCase {
    // Becomes the test's name suffix through the lambda below, so it must be unique in the table
    // and made of characters GoogleTest accepts in a name.
    const char* name;
    std::string workExpr;
    // The exact line, blanks included. A signed left operand follows the label with no blank, as
    // in " 1)-5+2= -3". The left operand shows a point where the right one and the result keep the
    // comma: 1,5+2,5 gives " 1) 1.5+2,5= 4".
    std::string action;
    // The whole expression once the result has taken the operation's place and the signs are
    // folded: in 3-(1-2) the group becomes -1, and the two minus signs leave 3+1.
    std::string remainder;
};

// The rows pin rules that a final answer could hide. A product takes the minus before it (5-3*2
// logs -3*2= -6), while a power leaves it (5-1^2 logs 1^2= 1). For "\", halves among the operands
// round to even, 2,5 to 2 and 3,5 to 4, but the quotient is cut toward zero: -7\2 is -3.
class FirstStep : public testing::TestWithParam<StepCase> {};

TEST_P(FirstStep, LogsOperationAndRemainder) {
    const StepCase& c = GetParam();
    const CalcRun run = Calculate(c.workExpr);
    // Has to end the test on failure, because front() on an empty list is undefined. The answer
    // line is printed since it tells why no step was logged.
    ASSERT_FALSE(run.actions.empty()) << c.workExpr << ": " << run.answerLine;
    EXPECT_EQ(run.actions.front(), c.action);
    EXPECT_EQ(run.remainders.front(), c.remainder);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Operations, FirstStep, testing::Values(
    StepCase{"Product", "2+3*4", " 1) 3*4= 12", " 1) 2+12"},
    StepCase{"SignedLeftOperand", "-5+2", " 1)-5+2= -3", " 1) -3"},
    StepCase{"MinusTakenByProduct", "5-3*2", " 1)-3*2= -6", " 1) 5-6"},
    StepCase{"PowerAfterSubtraction", "5-1^2", " 1) 1^2= 1", " 1) 5-1"},
    StepCase{"PowerAfterSubtractionNegative", "2-3^2", " 1) 3^2= 9", " 1) 2-9"},
    StepCase{"DecimalOperands", "1,5+2,5", " 1) 1.5+2,5= 4", " 1) 4"},
    StepCase{"LeadingComma", ",5+1", " 1) .5+1= 1,5", " 1) 1,5"},
    StepCase{"WholeDivision", "10\\3", " 1) 10\\3= 3", " 1) 3"},
    StepCase{"WholeDivisionTowardZero", "-7\\2", " 1)-7\\2= -3", " 1) -3"},
    StepCase{"HalfRoundsToEvenDown", "2,5\\1", " 1) 2.5\\1= 2", " 1) 2"},
    StepCase{"HalfRoundsToEvenUp", "3,5\\1", " 1) 3.5\\1= 4", " 1) 4"},
    StepCase{"NegativeHalfRoundsToEven", "-2,5\\1", " 1)-2.5\\1= -2", " 1) -2"},
    StepCase{"FractionalPower", "2^0,5", " 1) 2^0,5= 1,414214", " 1) 1,414214"},
    StepCase{"GroupLosesBrackets", "(2+3)*4", " 1) 2+3= 5", " 1) 5*4"},
    StepCase{"SignsFoldAfterGroup", "3-(1-2)", " 1) 1-2= -1", " 1) 3+1"},
    StepCase{"NegativeAfterOperator", "2*(1-2)", " 1) 1-2= -1", " 1) 2*-1"},
    StepCase{"RootKeepsBrackets", "K(9+7)", " 1) 9+7= 16", " 1) K(16)"},
    StepCase{"BracketedBase", "(2)^3", " 1) 2^3= 8", " 1) 8"},
    StepCase{"BracketedExponent", "2^(3)", " 1) 2^3= 8", " 1) 8"}
), [](const testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });
// clang-format on

class StoppedStep : public testing::TestWithParam<RunCase> {};

// The rows also fix which check speaks first. In 9999999+1 both operands are within the limit and
// only the sum exceeds it, so the result is named; in 10000000+1 the operand is already too large
// and is reported before any sum.
TEST_P(StoppedStep, WritesNoLine) {
    ExpectRun(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RangeAndDivisor, StoppedStep, testing::Values(
    Stopped("DivisionByZero", "7/0", "На ноль делить нельзя."),
    Stopped("WholeDivisionByZero", "0\\0", "На ноль делить нельзя."),
    Stopped("ResultAboveRange", "9999999+1", "При вычислении получено число больше чем 9'999'999."),
    Stopped("ResultBelowRange", "-9999999-1",
            "При вычислении получено число меньше чем  -9'999'999."),
    Stopped("OperandAboveRange", "10000000+1", "Число больше чем 9'999'999."),
    Stopped("OperandBelowRange", "-10000000+1", "Число меньше чем  -9'999'999.")
), RunCaseName);
// clang-format on

TEST(StepStop, KeepsTheLinesOfEarlierSteps) {
    // The product is the leftmost of the two equally binding operations, so it completes and is
    // logged before 7/0 stops the run; the addition is never reached.
    const CalcRun run = Calculate("2*3+7/0");
    // Comparing the whole list also proves that the stopped division added no line of its own.
    EXPECT_EQ(run.actions, Lines{" 1) 2*3= 6"});
    EXPECT_EQ(run.remainders, Lines{" 1) 6+7/0"});
    EXPECT_EQ(run.answerLine, "На ноль делить нельзя.");
    EXPECT_EQ(run.workExpr, "6+7/0") << "WorkExpr stays as it was before the stopped step";
}

} // namespace
} // namespace tavrix::engine::test
