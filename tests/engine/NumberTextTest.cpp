// SPDX-License-Identifier: GPL-3.0-or-later
// The two text forms of a number and the reading of an operand.

#include "NumberText.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tavrix::engine::test {
namespace {

// The two forms differ in more than the sign: locale has a decimal comma and keeps the zero before
// it, while blankSigned has a point, drops that zero and puts a blank where a minus would stand.
// So 0.5 is "0,5" and " .5".
struct TextCase {
    float value;
    std::string locale;
    std::string blankSigned;
};

// Lets a failed row show its number text instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.locale;
}

class NumberTexts : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTexts, WriteSevenSignificantDigits) {
    EXPECT_EQ(LocaleText(GetParam().value), GetParam().locale);
    EXPECT_EQ(BlankSignedText(GetParam().value), GetParam().blankSigned);
}

// Negative zero is written without a minus in both forms. 1234567.5 is exact as a float, so its
// seven digits come from rounding the half up to 1234568; trailing zeros go, as in 0.1.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTexts,
    testing::Values(
        TextCase{12.0f, "12", " 12"}, TextCase{-3.0f, "-3", "-3"}, TextCase{0.5f, "0,5", " .5"},
        TextCase{-0.5f, "-0,5", "-.5"}, TextCase{0.0f, "0", " 0"}, TextCase{-0.0f, "0", " 0"},
        TextCase{1.0f / 3.0f, "0,3333333", " .3333333"},
        TextCase{2.0f / 3.0f, "0,6666667", " .6666667"}, TextCase{1.5f, "1,5", " 1.5"},
        TextCase{-1234.5f, "-1234,5", "-1234.5"},
        // Exponent form below 1E-4 and from 1E+07 on.
        TextCase{0.0001f, "0,0001", " .0001"}, TextCase{0.00001f, "1E-05", " 1E-05"},
        TextCase{-0.00001f, "-1E-05", "-1E-05"}, TextCase{1.5e-7f, "1,5E-07", " 1.5E-07"},
        TextCase{9999999.0f, "9999999", " 9999999"}, TextCase{-9999999.0f, "-9999999", "-9999999"},
        TextCase{10000000.0f, "1E+07", " 1E+07"},
        // The seventh digit is rounded from the float's exact value.
        TextCase{1234567.5f, "1234568", " 1234568"}, TextCase{0.1f, "0,1", " .1"},
        TextCase{3.14159274f, "3,141593", " 3.141593"}));

// value is the exact float expected, not an approximation, since the test compares with plain
// equality.
struct ReadCase {
    std::string text;
    float value;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
    return out << '"' << c.text << '"';
}

class OperandReading : public testing::TestWithParam<ReadCase> {};

// The value is read only after ASSERT_TRUE, as an empty optional must not be dereferenced. signbit
// is compared separately because 0.0 and -0.0 are equal under ==, so "-," giving a positive zero
// would otherwise pass.
TEST_P(OperandReading, RoundsTheDecimalValueCorrectly) {
    const auto value = ParseNumber(GetParam().text);
    ASSERT_TRUE(value.has_value()) << GetParam();
    EXPECT_EQ(*value, GetParam().value);
    EXPECT_EQ(std::signbit(*value), std::signbit(GetParam().value)) << GetParam();
}

// From 16777216 (2^24) on, floats are 2 apart. 16777217 lies midway between 16777216 and 16777218
// and goes down, 16777219 lies between 16777218 and 16777220 and goes up, each time to the even
// significand. The smallest float is about 1.4E-45, so 7,1E-46 is just over half of it and must
// not become zero.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OperandReading,
    testing::Values(ReadCase{"12", 12.0f}, ReadCase{"-3", -3.0f}, ReadCase{",5", 0.5f},
                    ReadCase{"-,5", -0.5f}, ReadCase{"5,", 5.0f}, ReadCase{",", 0.0f},
                    ReadCase{"-,", -0.0f}, ReadCase{",E-05", 0.0f}, ReadCase{"007", 7.0f},
                    ReadCase{"0,1", 0.1f}, ReadCase{"-0", -0.0f},
                    ReadCase{"0,3333333", 0.333333313f}, ReadCase{"1E-05", 0.00001f},
                    ReadCase{"-1,5E-07", -1.5e-7f}, ReadCase{"2E+03", 2000.0f},
                    // Halfway between two floats: to the even one.
                    ReadCase{"16777217", 16777216.0f}, ReadCase{"16777219", 16777220.0f},
                    // Below the smallest float: a zero of its sign; just above half of it:
                    // the smallest float.
                    ReadCase{"1E-50", 0.0f}, ReadCase{"-1E-50", -0.0f},
                    ReadCase{"0,00000000000000000000000000000000000000000000000001", 0.0f},
                    ReadCase{"7,1E-46", std::numeric_limits<float>::denorm_min()},
                    ReadCase{"1E-40", 1e-40f}));

// Overflow gives an infinity of the number's sign and underflow gives zero; neither is refused as
// text. The twenty-digit exponents do not fit a 64-bit integer, so the exponent must not wrap
// round while it is read, and a mantissa such as 0,001 or 1000 must not change the outcome.
TEST(OperandReading, NumbersBeyondTheFloatRangeKeepTheirSize) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ParseNumber("1" + std::string(50, '0')), inf);
    EXPECT_EQ(ParseNumber("-1" + std::string(50, '0') + ",5"), -inf);
    EXPECT_EQ(ParseNumber("1E+39"), inf);
    EXPECT_EQ(ParseNumber("0,001E+99999999999999999999"), inf);
    EXPECT_EQ(ParseNumber("1000E-99999999999999999999"), 0.0f);
}

// The refused texts mark the edges of the grammar: one comma at most and none in the exponent, no
// point, no blank, a capital E only, and exactly one sign with digits after it. "E-05" fails for
// want of a mantissa, while ",E-05" in the table above is read as zero because a comma alone is
// enough.
TEST(OperandReading, RefusesTextThatIsNoNumber) {
    for (const char* text : {"",    "-",     ",,",      "-,,",     "1,2,3", "1,2,", "--5",   "5-",
                             "1.5", " 5",    "1E5",     "1E-",     "1E+-5", "E-05", "-E-05", "E",
                             "1E",  "1e-05", "1E-05,5", "1E-5E-5", "K5",    "5)"}) {
        // The quotes make the empty text and the leading blank visible in the message.
        EXPECT_FALSE(ParseNumber(text).has_value()) << '"' << text << '"';
    }
}

} // namespace
} // namespace tavrix::engine::test
