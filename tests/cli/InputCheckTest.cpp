// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <tavrix/cli/InputCheck.hpp>

namespace tavrix::cli {
namespace {

using Kind = InputRefusal::Kind;

// Acceptance is by character and length, not by grammar: the empty text and a bare run of
// operators both pass, because CheckInput answers nullopt for them.
TEST(InputCheck, AcceptsWhatTheFieldHolds) {
    for (const std::string text : {"", "2+3*4", "0123456789,^-+*()/\\KE ", "1E-05*3", "-K(4)"}) {
        EXPECT_EQ(CheckInput(text), std::nullopt) << text;
    }
    // The limit is inclusive: a text of exactly kFieldMaxLength characters passes, and one more is
    // refused in the ReadInput test below.
    EXPECT_EQ(CheckInput(std::string(kFieldMaxLength, '1')), std::nullopt);
}

// Positions count from 1 and in characters, not bytes, so a two-byte sign such as × moves the next
// position on by one.
InputRefusal Char(std::size_t position, char32_t c) {
    return {Kind::Character, position, c};
}

// The position is that of the byte where the malformed sequence starts, and that byte is the one
// reported.
InputRefusal Byte(std::size_t position, unsigned char b) {
    InputRefusal refusal{Kind::BadUtf8, position};
    refusal.byte = b;
    return refusal;
}

// The position keeps its default, since this refusal concerns the whole text and no one place in
// it.
InputRefusal TooLong(std::size_t length) {
    InputRefusal refusal{Kind::TooLong};
    refusal.length = length;
    return refusal;
}

struct RefusedCase {
    const char* name;
    // Not a C string, because the nul_not_shown row needs a NUL inside the text, which would
    // otherwise end it.
    std::string text;
    InputRefusal expected;
    std::string namedAs; ///< must appear in the message
};

TEST(InputCheck, RefusalNamesTheCharacterAndItsPosition) {
    // A malformed sequence is named by its first byte even when a later one breaks it: "\xC3("
    // gives 0xC3 at 1, not the bracket. The overlong rows would decode to the accepted "/", the
    // surrogate row to U+D800 and the last range row to U+110000, so a decoder that skips those
    // checks fails here.
    const RefusedCase cases[] = {
        {"latin_letter", "2+x", Char(3, U'x'), "«x» (U+0078)"},
        {"lower_case_root", "k(4)", Char(1, U'k'), "«k» (U+006B)"},
        {"decimal_point", "2.5", Char(2, U'.'), "«.» (U+002E)"},
        {"equals_sign", "2+2=", Char(4, U'='), "«=» (U+003D)"},
        {"cyrillic_root", "К(4)", Char(1, U'К'), "«К» (U+041A)"},
        {"multiplication_sign", "1×2", Char(2, U'×'), "«×» (U+00D7)"},
        {"unicode_minus", "1−2", Char(2, U'−'), "«−» (U+2212)"},
        {"astral", "2😀", Char(2, U'😀'), "«😀» (U+1F600)"},
        {"tab_not_shown", "2\t3", Char(2, U'\t'), "символ (U+0009)"},
        {"nul_not_shown", std::string("1\0", 2), Char(2, U'\0'), "символ (U+0000)"},
        {"bidi_override_not_shown", "1\u202E2", Char(2, U'\u202E'), "символ (U+202E)"},
        {"truncated_sequence", "2+\xC3", Byte(3, 0xC3), "байт 0xC3"},
        {"lone_continuation", "1\x80", Byte(2, 0x80), "байт 0x80"},
        {"never_valid_byte", "\xFF", Byte(1, 0xFF), "байт 0xFF"},
        {"overlong_two_bytes", "\xC0\xAF", Byte(1, 0xC0), "байт 0xC0"},
        {"overlong_three_bytes", "\xE0\x80\xAF", Byte(1, 0xE0), "байт 0xE0"},
        {"surrogate", "1\xED\xA0\x80", Byte(2, 0xED), "байт 0xED"},
        {"past_unicode", "\xF4\x90\x80\x80", Byte(1, 0xF4), "байт 0xF4"},
        {"bad_continuation", "\xC3(", Byte(1, 0xC3), "байт 0xC3"},
        {"too_long", std::string(32768, '1'), TooLong(32768), "32768"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = CheckInput(c.text);
        // An assertion, because the refusal is dereferenced next.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(*refusal, c.expected);
        const std::string message = DescribeRefusal(*refusal);
        EXPECT_NE(message.find(c.namedAs), std::string::npos) << message;
        if (c.expected.kind != Kind::TooLong) {
            const std::string where = "в позиции " + std::to_string(c.expected.position);
            EXPECT_NE(message.find(where), std::string::npos) << message;
        }
    }
}

TEST(InputCheck, ReportsTheFirstFault) {
    // A bad character beats a bad byte after it, and both beat the length.
    std::string text(kFieldMaxLength + 5, '1');
    // Index 10 is position 11.
    text[10] = 'a';
    text[20] = '\xFF';
    EXPECT_EQ(CheckInput(text), Char(11, U'a'));
    // The literal is split because a hex escape would otherwise take the "a" as one more digit.
    EXPECT_EQ(CheckInput("2 + \xFF"
                         "a"),
              Byte(5, 0xFF));
}

TEST(ReadInput, ReadsForeignFormsAsThePasteDoes) {
    const std::pair<std::string, std::string> cases[] = {
        {"2.5 × 2 − 1", "2,5 * 2 - 1"},
        {"√16+1", "K(16)+1"},
        {"2E5*3", "2E+5*3"},
        {"k(4)", "K(4)"},
        {"К(4)", "K(4)"},
        {"2+2=", "2+2"},
        {"2\t3", "2 3"},
        {"1\u202E2\u200B", "12"},
        {"2+3\n4", "2+3 4"},
        {"10⁻³", "10^(-3)"},
    };
    for (const auto& [given, expression] : cases) {
        const CheckedInput input = ReadInput(given, Reading::AsPasted);
        EXPECT_EQ(input.refusal, std::nullopt) << given;
        EXPECT_EQ(input.expression, expression) << given;
    }
}

TEST(ReadInput, RefusesWhatThePasteWouldDropAtItsPlaceInTheGivenText) {
    const std::pair<std::string, InputRefusal> cases[] = {
        {"2+x", Char(3, U'x')},
        {"sqrt(16)", Char(1, U's')},
        {"×√x", Char(3, U'x')},
        {"1\u200B2%", Char(4, U'%')},
        {"2=3", Char(2, U'=')},
        {"2+2==", Char(4, U'=')},
        {"2E", Char(2, U'E')},
        {"Лл", Char(1, U'Л')},
        {"2+\xC3", Byte(3, 0xC3)},
        {"a\xFF", Char(1, U'a')},
        {"\xFF"
         "a",
         Byte(1, 0xFF)},
        {std::string(kFieldMaxLength + 1, '1'), TooLong(kFieldMaxLength + 1)},
    };
    for (const auto& [given, refusal] : cases) {
        EXPECT_EQ(ReadInput(given, Reading::AsPasted).refusal, refusal) << given;
    }
    // A text within the field's length that grows longer as it is read: 30000 characters
    // that the engine would get as 50000.
    std::string roots;
    // Each "√1+" is read as "K(1)+", so three characters become five.
    for (int i = 0; i < 10000; ++i) {
        roots += "√1+";
    }
    const CheckedInput grown = ReadInput(roots, Reading::AsPasted);
    ASSERT_TRUE(grown.refusal.has_value());
    EXPECT_EQ(grown.refusal->kind, Kind::TooLong);
    // The length reported is that of the converted text, as the given one fits the field.
    EXPECT_GT(grown.refusal->length, kFieldMaxLength);
}

// Raw skips the conversion but not the check: "2E5" gains no plus, and the point that a paste
// turns into a comma is refused.
TEST(ReadInput, RawHandsTheTextOnAsGiven) {
    const CheckedInput exponent = ReadInput("2E5 *3", Reading::Raw);
    EXPECT_EQ(exponent.refusal, std::nullopt);
    EXPECT_EQ(exponent.expression, "2E5 *3");
    EXPECT_EQ(ReadInput("2.5", Reading::Raw).refusal, Char(2, U'.'));
}

// The second argument is the length of the whole line, which the refusal reports in place of the
// five characters passed. As pasted, the point and × convert, leaving x at 5 to be refused; raw,
// the point at 2 comes first.
TEST(CheckLineStart, NamesARefusedCharacterOfTheReadingBeforeTheLength) {
    EXPECT_EQ(CheckLineStart("2.5×x", 40000, Reading::AsPasted), Char(5, U'x'));
    EXPECT_EQ(CheckLineStart("2.5×1", 40000, Reading::AsPasted), TooLong(40000));
    EXPECT_EQ(CheckLineStart("2.5×1", 40000, Reading::Raw), Char(2, U'.'));
}

} // namespace
} // namespace tavrix::cli
