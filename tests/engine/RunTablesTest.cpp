// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs: precedence, brackets, roots, signs, the implicit products and the number texts,
// with exact list lines (leading blank included), and the steps that stop a run.

#include "RunCase.hpp"

namespace tavrix::engine::test {
namespace {

// Carries one RunCase row into the test body and adds no state of its own. The test below hands
// each row to ExpectRun, which runs the field through Calculate and compares both lists, the
// answer line and the ending. The Runs and ImplicitProducts tables share this fixture, so a row in
// either gets the same checks. The remainder of one step is the text the next step works on: 2+3*4
// leaves 2+12 after step 1, and step 2 folds that to 14. RunCaseName turns the row's name into the
// test name, so names must stay unique within a table.
class WholeRun : public testing::TestWithParam<RunCase> {};

// The lines are compared as exact strings, so blanks and number forms count. A negative left
// operand takes the place of the blank after the label, as in " 1)-5+2= -3", and a root's
// remainder has a second blank, as in " 1)  4". A left operand is shown with a point and no
// leading zero, while results and remainders keep the comma: 1/3*3 leaves 0,3333333 and the next
// action reads .3333333*3.
TEST_P(WholeRun, LeavesExactListsAndAnswer) {
    // A row that names no ending gets Ending::Answer, which makes ExpectRun also require the
    // answer line to be the prefix followed by workExpr. For (5) no step runs, both lists stay
    // empty, and workExpr must still come out as 5.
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
    RunCase{"DoubleBrackets", "((2+3))", {" 1) 2+3= 5"}, {" 1) (5)"}, "Ответ: 5"},
    RunCase{"BracketedLeftOperand", "(2)+3", {" 1) 2+3= 5"}, {" 1) 5"}, "Ответ: 5"},
    RunCase{"BracketedNegativeOperand", "(-5)*2", {" 1)-5*2= -10"}, {" 1) -10"}, "Ответ: -10"},
    RunCase{"BracketedNumber", "(5)", {}, {}, "Ответ: 5"},
    RunCase{"MinusBracketedNumber", "-(5)", {}, {}, "Ответ: -5"},
    RunCase{"NegativeZero", "-0", {}, {}, "Ответ: 0"},
    Stopped("RootOfNegative", "K(-4)", "Квадратный корень из -4 не вычисляется."),
    RunCase{"RootOfNegativeResult", "K(0-4)", {" 1) 0-4= -4"}, {" 1) K(-4)"},
            "Квадратный корень из -4 не вычисляется.", Ending::Message},
    RunCase{"NegativeNumber", "-5", {}, {}, "Ответ: -5"},
    RunCase{"DoubleMinusFoldsToPlus", "5--3", {" 1) 5+3= 8"}, {" 1) 8"}, "Ответ: 8"},
    RunCase{"BracketedNegativeRightOperand", "5*(-3)", {" 1) 5*-3= -15"}, {" 1) -15"},
            "Ответ: -15"},
    RunCase{"DecimalOperands", "1,5+2,5", {" 1) 1.5+2,5= 4"}, {" 1) 4"}, "Ответ: 4"},
    RunCase{"LeadingComma", ",5+1", {" 1) .5+1= 1,5"}, {" 1) 1,5"}, "Ответ: 1,5"},
    RunCase{"WholeDivisionTowardZero", "-7\\2", {" 1)-7\\2= -3"}, {" 1) -3"}, "Ответ: -3"},
    RunCase{"HalfRoundsToEvenDown", "2,5\\1", {" 1) 2.5\\1= 2"}, {" 1) 2"}, "Ответ: 2"},
    RunCase{"HalfRoundsToEvenUp", "3,5\\1", {" 1) 3.5\\1= 4"}, {" 1) 4"}, "Ответ: 4"},
    RunCase{"NegativeHalfRoundsToEven", "-2,5\\1", {" 1)-2.5\\1= -2"}, {" 1) -2"}, "Ответ: -2"},
    Stopped("WholeDivisorRoundsToZero", "1\\0,4", "На ноль делить нельзя."),
    RunCase{"FractionalPower", "2^0,5", {" 1) 2^0,5= 1,414214"}, {" 1) 1,414214"},
            "Ответ: 1,414214"},
    Stopped("ZeroToBracketedNegativePower", "0^(-1)",
            "При вычислении получено число больше чем 9'999'999."),
    RunCase{"RootOfANumber", "K(4)", {" 1) K(4)=2"}, {" 1)  2"}, "Ответ: 2"},
    RunCase{"RootOfARoot", "K(K(16))+1", {" 1) K(16)=4", " 2) K(4)=2", " 3) 2+1= 3"},
            {" 1)  K(4)+1", " 2)  2+1", " 3) 3"}, "Ответ: 3"}
), RunCaseName);

// The products that are not written: each missing "*" is inserted before the first step.
INSTANTIATE_TEST_SUITE_P(ImplicitProducts, WholeRun, testing::Values(
    RunCase{"NumberBeforeGroup", "2(3)", {" 1) 2*3= 6"}, {" 1) 6"}, "Ответ: 6"},
    RunCase{"NumberOfTwoDigitsBeforeGroup", "12(3)", {" 1) 12*3= 36"}, {" 1) 36"}, "Ответ: 36"},
    RunCase{"FractionBeforeGroup", "1,5(2)", {" 1) 1.5*2= 3"}, {" 1) 3"}, "Ответ: 3"},
    RunCase{"GroupBeforeNumber", "(2)3", {" 1) 2*3= 6"}, {" 1) 6"}, "Ответ: 6"},
    RunCase{"SumBeforeNumber", "(1+2)5", {" 1) 1+2= 3", " 2) 3*5= 15"}, {" 1) 3*5", " 2) 15"},
            "Ответ: 15"},
    RunCase{"GroupBeforeTwoDigits", "(2)34", {" 1) 2*34= 68"}, {" 1) 68"}, "Ответ: 68"},
    RunCase{"SumBeforeSum", "(1+2)(3+4)", {" 1) 3+4= 7", " 2) 1+2= 3", " 3) 3*7= 21"},
            {" 1) (1+2)*7", " 2) 3*7", " 3) 21"}, "Ответ: 21"},
    RunCase{"GroupsOfSums", "(2+3)(4+5)", {" 1) 4+5= 9", " 2) 2+3= 5", " 3) 5*9= 45"},
            {" 1) (2+3)*9", " 2) 5*9", " 3) 45"}, "Ответ: 45"},
    RunCase{"Chain", "2(3)(4)5", {" 1) 2*3= 6", " 2) 6*4= 24", " 3) 24*5= 120"},
            {" 1) 6*(4)*5", " 2) 24*5", " 3) 120"}, "Ответ: 120"},
    RunCase{"Nested", "2(3(4))", {" 1) 3*4= 12", " 2) 2*12= 24"}, {" 1) 2*12", " 2) 24"},
            "Ответ: 24"},
    RunCase{"NumberBeforeGroupedRoot", "3(K(4))", {" 1) K(4)=2", " 2) 3*2= 6"},
            {" 1)  3*(2)", " 2) 6"}, "Ответ: 6"},
    RunCase{"RootBeforeRoot", "K(4)K(9)", {" 1) K(9)=3", " 2) K(4)=2", " 3) 2*3= 6"},
            {" 1)  K(4)*3", " 2)  2*3", " 3) 6"}, "Ответ: 6"},
    RunCase{"GroupBeforeRoot", "(5)K(4)", {" 1) K(4)=2", " 2) 5*2= 10"},
            {" 1)  (5)*2", " 2) 10"}, "Ответ: 10"}
), RunCaseName);
// clang-format on

class StoppedStep : public testing::TestWithParam<RunCase> {};

// Covers runs whose very first step cannot be completed. The range rows sit on the boundary:
// 9999999 is accepted as an operand and 9999999+1 fails on its result, while 10000000+1 already
// fails on its operand and gets a different message.
TEST_P(StoppedStep, WritesNoLine) {
    // Stopped fills a row with two empty lists and Ending::Message, so a step that wrote its
    // action line before failing would break the comparison here.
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
    // Products and quotients go left to right before the sum, so 2*3 completes as step 1 and 7/0
    // stops the run as step 2. One finished step ahead of the failing one is what this test needs.
    const CalcRun run = Calculate("2*3+7/0");
    // Only step 1 is listed; the failed division leaves no " 2)" line. An expected list with a
    // second element would need parentheses around it, because the macro splits its arguments at
    // commas inside braces.
    EXPECT_EQ(run.actions, Lines{" 1) 2*3= 6"});
    // The lists stay paired: one action, one remainder, and the remainder still holds the division
    // that could not be done.
    EXPECT_EQ(run.remainders, Lines{" 1) 6+7/0"});
    // The message is the whole answer line, the same text as when 7/0 fails in the first step,
    // with no partial result attached.
    EXPECT_EQ(run.answerLine, "На ноль делить нельзя.");
    // Checked directly because ExpectRun looks at workExpr only when a run ends in an answer. It
    // matches the last remainder without its label.
    EXPECT_EQ(run.workExpr, "6+7/0") << "WorkExpr stays as it was before the stopped step";
}

} // namespace
} // namespace tavrix::engine::test
