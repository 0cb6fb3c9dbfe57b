// SPDX-License-Identifier: GPL-3.0-or-later
// The edges of the arithmetic: the two number texts, operands that are no numbers or beyond
// the float range, "\" and "^" without a value, odd root arguments, results in exponent form
// read back, a number before "K", and the internal-error path.

#include "RunCase.hpp"

#include <string>

namespace tavrix::engine::test {
namespace {

// Feeds typed expressions to the engine and compares whole runs with the expected ones. A row
// holds a name, the input, the numbered action lines, the remainder lines after each step and the
// closing text; a Stopped row names just the input and its message. The suites share one fixture
// and one test body, so a new edge case is a new row. The last test builds the internal-error text
// directly, without a run.
class EdgeCase : public testing::TestWithParam<RunCase> {};

TEST_P(EdgeCase, GivesTheRun) {
    ExpectRun(GetParam());
}

// The 49 zeros after the comma put the 1 in the 50th decimal place. The smallest float above zero
// is about 1.4E-45, so this reads as 0: harmless in a sum, a zero divisor in a quotient.
const std::string kTiny = "0," + std::string(49, '0') + "1";       // 1E-50, below every float
const std::string kHuge = "1" + std::string(50, '0');              // 1E+50, beyond every float
// Unlike kTiny this stays above zero as a float, so it passes the zero-divisor test, and 9999999
// divided by it goes far out of range.
const std::string kSmallFloat = "0," + std::string(42, '0') + "1"; // 1E-43, a subnormal

// clang-format off
INSTANTIATE_TEST_SUITE_P(NumberTexts, EdgeCase, testing::Values(
    RunCase{"ExponentFormResult", "1/100000", {" 1) 1/100000= 1E-05"}, {" 1) 1E-05"},
            "Ответ: 1E-05"},
    RunCase{"ExponentFormWithFraction", "0,0001*0,0015", {" 1) .0001*0,0015= 1,5E-07"},
            {" 1) 1,5E-07"}, "Ответ: 1,5E-07"},
    RunCase{"LastFixedForm", "1/10000", {" 1) 1/10000= 0,0001"}, {" 1) 0,0001"},
            "Ответ: 0,0001"},
    RunCase{"BlankSignedHalf", "-0,5*2", {" 1)-.5*2= -1"}, {" 1) -1"}, "Ответ: -1"},
    RunCase{"NegativeZeroResult", "-0*5", {" 1) 0*5= 0"}, {" 1) 0"}, "Ответ: 0"}
), RunCaseName);

// Both bounds, 9999999 and -9999999, are still allowed. Near them floats are 1 apart, so 9999999,5
// becomes 10000000 and is refused as an operand. Operands are checked before the operation, which
// is why kHuge*0 stops instead of giving 0, and a result out of range has its own wording.
INSTANTIATE_TEST_SUITE_P(Operands, EdgeCase, testing::Values(
    Stopped("TwoCommas", "1,2,3+1", "Неверная запись числа."),
    Stopped("NotANumberComesBeforeRange", "1,2,3+" + kHuge, "Неверная запись числа."),
    Stopped("TooLargeForFloat", kHuge + "*0", "Число больше чем 9'999'999."),
    Stopped("TooSmallForFloat", "-" + kHuge + "+1", "Число меньше чем  -9'999'999."),
    Stopped("BelowRangeReportedFirst", kHuge + "*(-" + kHuge + ")",
            "Число меньше чем  -9'999'999."),
    RunCase{"TinyReadsAsZero", kTiny + "+1", {" 1) 0+1= 1"}, {" 1) 1"}, "Ответ: 1"},
    RunCase{"UpperBound", "9999999+0", {" 1) 9999999+0= 9999999"}, {" 1) 9999999"},
            "Ответ: 9999999"},
    RunCase{"LowerBound", "-9999999+0", {" 1)-9999999+0= -9999999"}, {" 1) -9999999"},
            "Ответ: -9999999"},
    Stopped("RoundsBeyondUpperBound", "9999999,5+0", "Число больше чем 9'999'999."),
    Stopped("ResultOneBeyondLowerBound", "-9999998-2",
            "При вычислении получено число меньше чем  -9'999'999.")
), RunCaseName);

// "\" rounds both operands to whole numbers before dividing: 7,5\2 is 8\2 = 4, while 0,5 rounds to
// 0 and so counts as a zero divisor.
INSTANTIATE_TEST_SUITE_P(NoValue, EdgeCase, testing::Values(
    Stopped("DivisorRoundsToZero", "7\\0,4", "На ноль делить нельзя."),
    Stopped("DivisorHalfRoundsToZero", "7\\0,5", "На ноль делить нельзя."),
    RunCase{"DivisorRoundsToOne", "7\\0,6", {" 1) 7\\0,6= 7"}, {" 1) 7"}, "Ответ: 7"},
    RunCase{"DividendRoundsFirst", "7,5\\2", {" 1) 7.5\\2= 4"}, {" 1) 4"}, "Ответ: 4"},
    Stopped("NegativeBaseFractionalPower", "-8^0,5", "Степень не вычисляется."),
    RunCase{"NegativeBaseWholePower", "-2^3", {" 1)-2^3= -8"}, {" 1) -8"}, "Ответ: -8"},
    RunCase{"ZeroToNegativePower", "0^(0-1)", {" 1) 0-1= -1"}, {" 1) 0^-1"},
            "При вычислении получено число больше чем 9'999'999.", Ending::Message},
    Stopped("HugeQuotient", "9999999/" + kSmallFloat,
            "При вычислении получено число больше чем 9'999'999."),
    Stopped("HugeNegativeQuotient", "-9999999/" + kSmallFloat,
            "При вычислении получено число меньше чем  -9'999'999."),
    Stopped("DivisorBelowFloatRangeIsZero", "1/" + kTiny, "На ноль делить нельзя.")
), RunCaseName);

// The action line repeats the argument as typed, ",25" included, but the message for a negative
// one shows it reformatted as "-.5". Negative zero is not refused.
INSTANTIATE_TEST_SUITE_P(RootArguments, EdgeCase, testing::Values(
    RunCase{"CommaIsZero", "K(,)", {" 1) K(,)=0"}, {" 1)  0"}, "Ответ: 0"},
    RunCase{"LeadingComma", "K(,25)", {" 1) K(,25)=0,5"}, {" 1)  0,5"}, "Ответ: 0,5"},
    RunCase{"NegativeZero", "K(-0)", {" 1) K(-0)=0"}, {" 1)  0"}, "Ответ: 0"},
    Stopped("NegativeFraction", "K(-0,5)", "Квадратный корень из -.5 не вычисляется."),
    RunCase{"ArgumentInTwoPairsOfBrackets", "K((5))", {" 1) K(5)=2,236068"}, {" 1)  2,236068"},
            "Ответ: 2,236068"}
), RunCaseName);

// The minus inside "1E-05" belongs to the number and must not be taken as an operator. In
// "1E-05-1" only the second minus subtracts, giving -0,99999.
INSTANTIATE_TEST_SUITE_P(ExponentFormReadBack, EdgeCase, testing::Values(
    RunCase{"AsLeftOperand", "1/100000*3", {" 1) 1/100000= 1E-05", " 2) 1E-05*3= 3E-05"},
            {" 1) 1E-05*3", " 2) 3E-05"}, "Ответ: 3E-05"},
    RunCase{"AsRightOperand", "2-1/100000", {" 1)-1/100000= -1E-05", " 2) 2-1E-05= 1,99999"},
            {" 1) 2-1E-05", " 2) 1,99999"}, "Ответ: 1,99999"},
    // The float nearest 1E-05 lies just below it, and so does its square.
    RunCase{"AsBase", "(1/100000)^2", {" 1) 1/100000= 1E-05", " 2) 1E-05^2= 9,999999E-11"},
            {" 1) 1E-05^2", " 2) 9,999999E-11"}, "Ответ: 9,999999E-11"},
    RunCase{"InGroupBesideOperator", "2*(1/100000-1)",
            {" 1) 1/100000= 1E-05", " 2) 1E-05-1= -0,99999", " 3) 2*-0,99999= -1,99998"},
            {" 1) 2*(1E-05-1)", " 2) 2*-0,99999", " 3) -1,99998"}, "Ответ: -1,99998"},
    RunCase{"AsRootArgument", "K(1/100000)", {" 1) 1/100000= 1E-05", " 2) K(1E-05)=0,003162278"},
            {" 1) K(1E-05)", " 2)  0,003162278"}, "Ответ: 0,003162278"},
    RunCase{"LoadedRemainder", "1E-05+1", {" 1) 1E-05+1= 1,00001"}, {" 1) 1,00001"},
            "Ответ: 1,00001"},
    RunCase{"NegativeMantissa", "-1E-05*2", {" 1)-1E-05*2= -2E-05"}, {" 1) -2E-05"},
            "Ответ: -2E-05"}
), RunCaseName);

// A number or ")" right before "K" multiplies the root, and a bare minus only signs it. The
// product is written out as "*", so a following power still goes first: 2K(4)^2 becomes 2*2^2,
// then 2*4 = 8.
INSTANTIATE_TEST_SUITE_P(NumberBeforeRoot, EdgeCase, testing::Values(
    RunCase{"Digit", "2K(4)", {" 1) K(4)=2", " 2) 2*2= 4"}, {" 1)  2*2", " 2) 4"}, "Ответ: 4"},
    RunCase{"Comma", "2,K(9)", {" 1) K(9)=3", " 2) 2*3= 6"}, {" 1)  2,*3", " 2) 6"},
            "Ответ: 6"},
    RunCase{"BracketGetsImplicitProduct", "(2)K(4)", {" 1) K(4)=2", " 2) 2*2= 4"},
            {" 1)  (2)*2", " 2) 4"}, "Ответ: 4"},
    RunCase{"Minus", "-K(4)", {" 1) K(4)=2"}, {" 1)  -2"}, "Ответ: -2"},
    RunCase{"BeforePower", "2K(4)^2", {" 1) K(4)=2", " 2) 2^2= 4", " 3) 2*4= 8"},
            {" 1)  2*2^2", " 2) 2*4", " 3) 8"}, "Ответ: 8"}
), RunCaseName);

// clang-format on

TEST(InternalErrorText, NamesTheContactAddress) {
    EXPECT_EQ(InternalErrorText("tavrix@example.org"),
              "Возникла ошибка. Отправьте пример на tavrix@example.org");
}

} // namespace
} // namespace tavrix::engine::test
