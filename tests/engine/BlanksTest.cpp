// SPDX-License-Identifier: GPL-3.0-or-later
// Blanks are no part of an expression: whole runs of texts with blanks, which read as the
// same texts without them. The carets of failed checks are in ChecksTest.cpp.

#include "RunCase.hpp"

namespace tavrix::engine::test {
namespace {

class TextWithBlanks : public testing::TestWithParam<RunCase> {};

TEST_P(TextWithBlanks, RunsAsWithoutThem) {
    ExpectRun(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, TextWithBlanks, testing::Values(
    RunCase{"LeadingBlankOfALoadedRootRemainder", " 4+1", {" 1) 4+1= 5"}, {" 1) 5"},
            "Ответ: 5"},
    RunCase{"LeadingBlankAlone", " 4", {}, {}, "Ответ: 4"},
    RunCase{"BetweenOperators", "2 + 3 * 4", {" 1) 3*4= 12", " 2) 2+12= 14"},
            {" 1) 2+12", " 2) 14"}, "Ответ: 14"},
    RunCase{"AfterBracket", "( 5)+1", {" 1) 5+1= 6"}, {" 1) 6"}, "Ответ: 6"},
    RunCase{"DigitsJoin", "1 000", {}, {}, "Ответ: 1000"},
    RunCase{"ThousandsInAStep", "1 000+2 500", {" 1) 1000+2500= 3500"}, {" 1) 3500"},
            "Ответ: 3500"},
    RunCase{"BetweenRootSignAndBracket", "K (4)", {" 1) K(4)=2"}, {" 1)  2"}, "Ответ: 2"},
    RunCase{"TrailingBlanks", "7*2  ", {" 1) 7*2= 14"}, {" 1) 14"}, "Ответ: 14"}
), RunCaseName);
// clang-format on

} // namespace
} // namespace tavrix::engine::test
