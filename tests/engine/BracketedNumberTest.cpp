// SPDX-License-Identifier: GPL-3.0-or-later
// A number in a second pair of brackets: one pair goes without a line, so that the number
// becomes an operand, a root's argument, a base or the answer, as in a single pair.

#include "RunCase.hpp"

namespace tavrix::engine::test {
namespace {

class BracketedNumber : public testing::TestWithParam<RunCase> {};

TEST_P(BracketedNumber, LeavesExactListsAndAnswer) {
    ExpectRun(GetParam());
}

// clang-format off

// ((x)) becomes (x), the outer pair first.
INSTANTIATE_TEST_SUITE_P(DoubledBrackets, BracketedNumber, testing::Values(
    RunCase{"Alone", "((5))", {}, {}, "Ответ: 5"},
    RunCase{"ThreePairs", "(((5)))", {}, {}, "Ответ: 5"},
    RunCase{"Negative", "((-2))", {}, {}, "Ответ: -2"},
    RunCase{"AfterMinus", "-((5))", {}, {}, "Ответ: -5"},
    RunCase{"RightOperand", "2*((5))", {" 1) 2*5= 10"}, {" 1) 10"}, "Ответ: 10"},
    RunCase{"OuterPairGoesBeforeTheGroupOnItsLeft", "(1+1)*((5))",
            {" 1) 1+1= 2", " 2) 2*5= 10"}, {" 1) 2*(5)", " 2) 10"}, "Ответ: 10"},
    RunCase{"LeftOperand", "((-2))+1", {" 1)-2+1= -1"}, {" 1) -1"}, "Ответ: -1"},
    RunCase{"NegativeRightOperand", "1+((-5))", {" 1) 1+-5= -4"}, {" 1) -4"}, "Ответ: -4"},
    RunCase{"Base", "((-5))^2", {" 1)-5^2= 25"}, {" 1) 25"}, "Ответ: 25"},
    RunCase{"Exponent", "2^((3))", {" 1) 2^3= 8"}, {" 1) 8"}, "Ответ: 8"},
    RunCase{"RootArgument", "K((2))", {" 1) K(2)=1,414214"}, {" 1)  1,414214"},
            "Ответ: 1,414214"},
    Stopped("NegativeRootArgument", "K((-3))", "Квадратный корень из -3 не вычисляется."),
    RunCase{"ResultOfAGroup", "2*(((1+1)))", {" 1) 1+1= 2", " 2) 2*2= 4"},
            {" 1) 2*((2))", " 2) 4"}, "Ответ: 4"},
    RunCase{"BeforePowerThenDivisionByZero", "(2/0)+((2))^2", {" 1) 2^2= 4"},
            {" 1) (2/0)+4"}, "На ноль делить нельзя.", Ending::Message},
    RunCase{"SinglePairInsideAGroupIsPassedOver", "(2+(5))", {" 1) 2+5= 7"}, {" 1) 7"},
            "Ответ: 7"},
    RunCase{"PairBeforeAnOperatorIsNoSecondPair", "((2)+1)", {" 1) 2+1= 3"}, {" 1) 3"},
            "Ответ: 3"}
), RunCaseName);

// (-(x)) becomes (-x), and the signs fold as after a step.
INSTANTIATE_TEST_SUITE_P(NegatedBrackets, BracketedNumber, testing::Values(
    RunCase{"Alone", "(-(5))", {}, {}, "Ответ: -5"},
    RunCase{"NegatedTwice", "-(-(2))", {}, {}, "Ответ: 2"},
    RunCase{"RightOperand", "2*(-(2))", {" 1) 2*-2= -4"}, {" 1) -4"}, "Ответ: -4"},
    RunCase{"NegativeInsideFoldsToPlusAndGoes", "2*(-(-2))", {" 1) 2*2= 4"}, {" 1) 4"},
            "Ответ: 4"},
    RunCase{"ThreeLevels", "(-(-(5)))", {}, {}, "Ответ: 5"},
    Stopped("RootArgument", "K(-(4))", "Квадратный корень из -4 не вычисляется."),
    RunCase{"MinusAfterDigitIsASubtraction", "(3-(5))", {" 1) 3-5= -2"}, {" 1) -2"},
            "Ответ: -2"}
), RunCaseName);

// A single pair stays until the number is an operand; the search passes over it meanwhile,
// and goes on passing over it in the next passes until a step reaches it.
INSTANTIATE_TEST_SUITE_P(SinglePairs, BracketedNumber, testing::Values(
    RunCase{"OperandsOfEveryStep", "(1)+(2)*(3)+(4)", {" 1) 2*3= 6", " 2) 1+6= 7", " 3) 7+4= 11"},
            {" 1) (1)+6+(4)", " 2) 7+(4)", " 3) 11"}, "Ответ: 11"},
    RunCase{"BesideAGroupTakenFirst", "(5)*(1+1)-(3)", {" 1) 1+1= 2", " 2) 5*2= 10", " 3) 10-3= 7"},
            {" 1) (5)*2-(3)", " 2) 10-(3)", " 3) 7"}, "Ответ: 7"}
), RunCaseName);

// clang-format on

} // namespace
} // namespace tavrix::engine::test
