// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the reduction that keep its answers those of ordinary arithmetic: each family
// holds the case the rule is for, its neighbours, and the cases it must leave alone.

#include "RunCase.hpp"

namespace tavrix::engine::test {
namespace {

class ReductionRule : public testing::TestWithParam<RunCase> {};

TEST_P(ReductionRule, GivesTheRun) {
    ExpectRun(GetParam());
}

// clang-format off

// the splice puts its "+" before a result of 0 or more, negative zero included.
INSTANTIATE_TEST_SUITE_P(ZeroAfterMinus, ReductionRule, testing::Values(
    RunCase{"ZeroProduct", "5-0*3", {" 1) 0*3= 0", " 2) 5+0= 5"}, {" 1) 5+0", " 2) 5"},
            "Ответ: 5"},
    RunCase{"AfterBracket", "(5)-0*3", {" 1) 0*3= 0", " 2) 5+0= 5"}, {" 1) (5)+0", " 2) 5"},
            "Ответ: 5"},
    RunCase{"ZeroQuotient", "2-0/5", {" 1) 0/5= 0", " 2) 2+0= 2"}, {" 1) 2+0", " 2) 2"},
            "Ответ: 2"},
    RunCase{"NegativeGetsNoPlus", "5-2*3", {" 1)-2*3= -6", " 2) 5-6= -1"},
            {" 1) 5-6", " 2) -1"}, "Ответ: -1"}
), RunCaseName);

// for "^" a minus right after a digit, "," or ")" is a subtraction.
INSTANTIATE_TEST_SUITE_P(PowerAfterSubtraction, ReductionRule, testing::Values(
    RunCase{"AfterDigit", "2-3^2", {" 1) 3^2= 9", " 2) 2-9= -7"}, {" 1) 2-9", " 2) -7"},
            "Ответ: -7"},
    RunCase{"AfterComma", "2,-1^2", {" 1) 1^2= 1", " 2) 2-1= 1"}, {" 1) 2,-1", " 2) 1"},
            "Ответ: 1"},
    RunCase{"AfterBracket", "(1)-2^2", {" 1) 2^2= 4", " 2) 1-4= -3"}, {" 1) (1)-4", " 2) -3"},
            "Ответ: -3"},
    RunCase{"LeadingMinusIsTheBase", "-1^2", {" 1)-1^2= 1"}, {" 1) 1"}, "Ответ: 1"},
    RunCase{"MinusAfterBracketIsTheBase", "(-2)^2", {" 1)-2^2= 4"}, {" 1) 4"}, "Ответ: 4"},
    RunCase{"OtherOperatorsStillTakeTheMinus", "5-3*2", {" 1)-3*2= -6", " 2) 5-6= -1"},
            {" 1) 5-6", " 2) -1"}, "Ответ: -1"}
), RunCaseName);

// a result right before "^" keeps its sign, or the sign before it, apart in brackets.
INSTANTIATE_TEST_SUITE_P(ResultBeforePower, ReductionRule, testing::Values(
    RunCase{"NegativeAfterMinus", "5-(0-1)^2", {" 1) 0-1= -1", " 2)-1^2= 1", " 3) 5-1= 4"},
            {" 1) 5-(-1)^2", " 2) 5-1", " 3) 4"}, "Ответ: 4"},
    RunCase{"NegativeAfterPlus", "1+(2-5)^2", {" 1) 2-5= -3", " 2)-3^2= 9", " 3) 1+9= 10"},
            {" 1) 1+(-3)^2", " 2) 1+9", " 3) 10"}, "Ответ: 10"},
    RunCase{"PositiveAfterMinus", "-(2+2)^2", {" 1) 2+2= 4", " 2) 4^2= 16"},
            {" 1) -(4)^2", " 2) -16"}, "Ответ: -16"},
    RunCase{"TypedLikeThat", "-(4)^2", {" 1) 4^2= 16"}, {" 1) -16"}, "Ответ: -16"},
    RunCase{"NegativePowerResult", "2+(-2)^3^2", {" 1)-2^3= -8", " 2)-8^2= 64", " 3) 2+64= 66"},
            {" 1) 2+(-8)^2", " 2) 2+64", " 3) 66"}, "Ответ: 66"},
    RunCase{"RootAfterMinus", "-K(4)^2", {" 1) K(4)=2", " 2) 2^2= 4"},
            {" 1)  -(2)^2", " 2) -4"}, "Ответ: -4"},
    RunCase{"RootAfterPlus", "1+K(9)^2", {" 1) K(9)=3", " 2) 3^2= 9", " 3) 1+9= 10"},
            {" 1)  1+(3)^2", " 2) 1+9", " 3) 10"}, "Ответ: 10"},
    RunCase{"NegativeExponentGroup", "2^(1-2)^2",
            {" 1) 1-2= -1", " 2) 2^-1= 0,5", " 3) .5^2= 0,25"},
            {" 1) 2^(-1)^2", " 2) 0,5^2", " 3) 0,25"}, "Ответ: 0,25"},
    RunCase{"NegativeAfterProduct", "2*(0-1)^2", {" 1) 0-1= -1", " 2)-1^2= 1", " 3) 2*1= 2"},
            {" 1) 2*(-1)^2", " 2) 2*1", " 3) 2"}, "Ответ: 2"},
    RunCase{"PlainGroupLosesBrackets", "(2+3)^2", {" 1) 2+3= 5", " 2) 5^2= 25"},
            {" 1) 5^2", " 2) 25"}, "Ответ: 25"},
    RunCase{"GroupAfterProductLosesBrackets", "2*(5-3)^2",
            {" 1) 5-3= 2", " 2) 2^2= 4", " 3) 2*4= 8"}, {" 1) 2*2^2", " 2) 2*4", " 3) 8"},
            "Ответ: 8"}
), RunCaseName);

// for "+" and "-", a minus before a bracketed left operand is its sign when nothing, "("
// or an operator stands before that minus.
INSTANTIATE_TEST_SUITE_P(SignBeforeBracketedOperand, ReductionRule, testing::Values(
    RunCase{"Plus", "-(5)+1", {" 1)-5+1= -4"}, {" 1) -4"}, "Ответ: -4"},
    RunCase{"Minus", "-(5)-1", {" 1)-5-1= -6"}, {" 1) -6"}, "Ответ: -6"},
    RunCase{"NegativeInside", "-(-5)+1", {" 1) 5+1= 6"}, {" 1) 6"}, "Ответ: 6"},
    RunCase{"AfterBracket", "2*(-(5)+1)", {" 1)-5+1= -4", " 2) 2*-4= -8"},
            {" 1) 2*-4", " 2) -8"}, "Ответ: -8"},
    RunCase{"MinusAfterDigitIsSubtraction", "3-(5)+1", {" 1) 3-5= -2", " 2)-2+1= -1"},
            {" 1) -2+1", " 2) -1"}, "Ответ: -1"},
    RunCase{"ProductTakesNoSign", "-(5)*2", {" 1) 5*2= 10"}, {" 1) -10"}, "Ответ: -10"}
), RunCaseName);

// a group's ")" is the one that pairs with its "(".
INSTANTIATE_TEST_SUITE_P(PairedClosingBracket, ReductionRule, testing::Values(
    RunCase{"Quotient", "(3+(1)/7)", {" 1) 1/7= 0,1428571", " 2) 3+0,1428571= 3,142857"},
            {" 1) (3+0,1428571)", " 2) 3,142857"}, "Ответ: 3,142857"},
    RunCase{"NegativeInner", "1+(2-(-2)*2)", {" 1)-2*2= -4", " 2) 2+4= 6", " 3) 1+6= 7"},
            {" 1) 1+(2+4)", " 2) 1+6", " 3) 7"}, "Ответ: 7"},
    RunCase{"Product", "(2+(3)*4)", {" 1) 3*4= 12", " 2) 2+12= 14"}, {" 1) (2+12)", " 2) 14"},
            "Ответ: 14"},
    RunCase{"TwoInnerGroups", "((2)+(3))*2", {" 1) 2+3= 5", " 2) 5*2= 10"},
            {" 1) 5*2", " 2) 10"}, "Ответ: 10"}
), RunCaseName);

// after a step a "+" right after "(" goes. Before the checks it stays, so that a typed
// (--5) is caught as a missing number (see the checks).
INSTANTIATE_TEST_SUITE_P(PlusAfterBracket, ReductionRule, testing::Values(
    RunCase{"DoubleNegative", "(-(0-5))^2", {" 1) 0-5= -5", " 2) 5^2= 25"},
            {" 1) (5)^2", " 2) 25"}, "Ответ: 25"},
    RunCase{"DoubleNegativeInSum", "1+(-(0-5))", {" 1) 0-5= -5", " 2) 1+5= 6"},
            {" 1) 1+(5)", " 2) 6"}, "Ответ: 6"},
    RunCase{"Root", "(-K(4))^2", {" 1) K(4)=2", " 2)-2^2= 4"}, {" 1)  (-2)^2", " 2) 4"},
            "Ответ: 4"}
), RunCaseName);

// the root's argument is range-checked like an operand, before the test for a sign.
INSTANTIATE_TEST_SUITE_P(RootArgumentRange, ReductionRule, testing::Values(
    Stopped("AboveRange", "K(100000000)", "Число больше чем 9'999'999."),
    Stopped("BelowRange", "K(-100000000)", "Число меньше чем  -9'999'999."),
    Stopped("OneBeyondUpperBound", "K(10000000)", "Число больше чем 9'999'999."),
    RunCase{"UpperBound", "K(9999999)", {" 1) K(9999999)=3162,278"}, {" 1)  3162,278"},
            "Ответ: 3162,278"}
), RunCaseName);

// a bracketed exponent waits for the "^" before it.
INSTANTIATE_TEST_SUITE_P(PowersLeftToRight, ReductionRule, testing::Values(
    RunCase{"BracketedExponent", "2^(2)^3", {" 1) 2^2= 4", " 2) 4^3= 64"}, {" 1) 4^3", " 2) 64"},
            "Ответ: 64"},
    RunCase{"Plain", "2^2^3", {" 1) 2^2= 4", " 2) 4^3= 64"}, {" 1) 4^3", " 2) 64"}, "Ответ: 64"},
    RunCase{"BracketedBase", "(2)^3", {" 1) 2^3= 8"}, {" 1) 8"}, "Ответ: 8"},
    RunCase{"BracketedOnly", "2^(3)", {" 1) 2^3= 8"}, {" 1) 8"}, "Ответ: 8"},
    RunCase{"BothBracketed", "(2)^(3)^2", {" 1) 2^3= 8", " 2) 8^2= 64"}, {" 1) 8^2", " 2) 64"},
            "Ответ: 64"},
    RunCase{"AfterProduct", "3*(2)^2", {" 1) 2^2= 4", " 2) 3*4= 12"}, {" 1) 3*4", " 2) 12"},
            "Ответ: 12"}
), RunCaseName);

// a minus right after "(" is the sign of the number after it.
INSTANTIATE_TEST_SUITE_P(MinusAfterBracket, ReductionRule, testing::Values(
    RunCase{"Alone", "(-5)", {}, {}, "Ответ: -5"},
    RunCase{"ThenPlus", "(-5)+1", {" 1)-5+1= -4"}, {" 1) -4"}, "Ответ: -4"},
    RunCase{"Negated", "-(-5)", {}, {}, "Ответ: 5"},
    RunCase{"NegatedZero", "-(-0)", {}, {}, "Ответ: 0"},
    RunCase{"Nested", "2+((-5)+1)", {" 1)-5+1= -4", " 2) 2-4= -2"}, {" 1) 2-4", " 2) -2"},
            "Ответ: -2"},
    RunCase{"BothOperands", "(-5)*(-2)", {" 1)-5*-2= 10"}, {" 1) 10"}, "Ответ: 10"}
), RunCaseName);

// clang-format on

} // namespace
} // namespace tavrix::engine::test
