// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that are no number: what is left at the end of a run or stands as a root's argument
// ends the run with "Неверная запись числа.", while a lone comma, signed or not, is 0 and a
// number keeps its text as typed.

#include "RunCase.hpp"

namespace tavrix::engine::test {
namespace {

class NumberText : public testing::TestWithParam<RunCase> {};

TEST_P(NumberText, IsReadOrRefused) {
    ExpectRun(GetParam());
}

const char* const kNotANumber = "Неверная запись числа.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(LoneComma, NumberText, testing::Values(
    RunCase{"AfterMinusIsNegativeZero", "2-,*3", {" 1) 0*3= 0", " 2) 2+0= 2"},
            {" 1) 2+0", " 2) 2"}, "Ответ: 2"},
    RunCase{"NegatedInRoot", "K(-(,))", {" 1) K(-,)=0"}, {" 1)  0"}, "Ответ: 0"},
    RunCase{"AsOperand", ",+1", {" 1) 0+1= 1"}, {" 1) 1"}, "Ответ: 1"},
    RunCase{"SignedAsOperand", "-,+1", {" 1) 0+1= 1"}, {" 1) 1"}, "Ответ: 1"}
), RunCaseName);

INSTANTIATE_TEST_SUITE_P(AnswerAsTyped, NumberText, testing::Values(
    RunCase{"Comma", ",", {}, {}, "Ответ: ,"},
    RunCase{"LeadingComma", ",5", {}, {}, "Ответ: ,5"},
    RunCase{"TrailingComma", "5,", {}, {}, "Ответ: 5,"},
    RunCase{"SignedComma", "-,", {}, {}, "Ответ: -,"},
    RunCase{"ExponentForm", "1E-05", {}, {}, "Ответ: 1E-05"}
), RunCaseName);

INSTANTIATE_TEST_SUITE_P(AnswerThatIsNoNumber, NumberText, testing::Values(
    Stopped("TwoCommas", "1,2,3", kNotANumber),
    Stopped("CommasOnly", ",,", kNotANumber),
    Stopped("InBrackets", "(1,2,3)", kNotANumber),
    Stopped("InTwoPairsOfBrackets", "((1,2,3))", kNotANumber)
), RunCaseName);

INSTANTIATE_TEST_SUITE_P(RootArgumentThatIsNoNumber, NumberText, testing::Values(
    Stopped("TwoCommas", "K(1,2,3)", kNotANumber),
    Stopped("CommasOnly", "K(,,)", kNotANumber),
    RunCase{"KeepsTheStepsDone", "K(1,2,3)+K(4)", {" 1) K(4)=2"}, {" 1)  K(1,2,3)+2"},
            kNotANumber, Ending::Message}
), RunCaseName);
// clang-format on

} // namespace
} // namespace tavrix::engine::test
