// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 helper: each encoded length at its edges both ways, the bytes it refuses, and the
// counting that takes any bytes, a bad one or a character cut short included.

#include <gtest/gtest.h>
#include <string>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::text {
namespace {

// The bytes are held in a std::string and not a char pointer, so that the U+0000 row can carry a
// real zero byte: std::string(1, '\0') has size 1, where a plain "\0" literal would convert to an
// empty string.
struct EncodedCase {
    char32_t codePoint;
    std::string bytes;
};

class Encoded : public testing::TestWithParam<EncodedCase> {};

TEST_P(Encoded, DecodesAndEncodesBothWays) {
    const EncodedCase& c = GetParam();
    std::string written;
    AppendUtf8(written, c.codePoint);
    EXPECT_EQ(written, c.bytes);
    // After a leading byte, so that the offset counts.
    const std::string text = "1" + c.bytes;
    // For U+0080 the text is the three bytes 31 C2 80: decoding at offset 1 must report two bytes
    // used, and the whole text counts as two characters.
    const DecodedChar decoded = DecodeUtf8At(text, 1);
    EXPECT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.codePoint, c.codePoint);
    EXPECT_EQ(decoded.byteCount, c.bytes.size());
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(CountCharacters(text), 2U);
}

// The rows are the first and last code point of each length: one byte up to 7F, two up to 7FF,
// three up to FFFF, four up to 10FFFF. D7FF and E000 stand on either side of the surrogates, which
// UTF-8 does not encode.
INSTANTIATE_TEST_SUITE_P(
    EachLengthAtItsEdges, Encoded,
    testing::Values(EncodedCase{U'\0', std::string(1, '\0')}, EncodedCase{0x7F, "\x7F"},
                    EncodedCase{0x80, "\xC2\x80"}, EncodedCase{0x7FF, "\xDF\xBF"},
                    EncodedCase{0x800, "\xE0\xA0\x80"}, EncodedCase{0xD7FF, "\xED\x9F\xBF"},
                    EncodedCase{0xE000, "\xEE\x80\x80"}, EncodedCase{0xFFFF, "\xEF\xBF\xBF"},
                    EncodedCase{0x10000, "\xF0\x90\x80\x80"},
                    EncodedCase{0x10FFFF, "\xF4\x8F\xBF\xBF"}));

class Refused : public testing::TestWithParam<std::string> {};

TEST_P(Refused, IsOneBadByte) {
    const std::string& bytes = GetParam();
    const DecodedChar decoded = DecodeUtf8At(bytes, 0);
    EXPECT_FALSE(decoded.valid);
    EXPECT_EQ(decoded.byteCount, 1U) << "the next character starts at the next byte";
    // Here the bytes stand between two digits, so a sequence cut short, such as C3, is followed by
    // a wrong byte and not by the end of the text.
    EXPECT_FALSE(IsValidUtf8("1" + bytes + "1"));
}

// The rows cover lone continuation bytes, overlong forms (E0 9F BF would be U+07FF), a surrogate
// (ED A0 80), values above U+10FFFF, sequences cut short, and leads followed by "(".
INSTANTIATE_TEST_SUITE_P(Bytes, Refused,
                         testing::Values("\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF",
                                         "\xED\xA0\x80", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80",
                                         "\xF5\x80\x80\x80", "\xFF", "\xC3", "\xE2\x88",
                                         "\xF0\x9F\x98", "\xC3(", "\xE2\x88("));

TEST(Counting, CountsEveryByteThatStartsACharacter) {
    EXPECT_EQ(CountCharacters(""), 0U);
    EXPECT_EQ(CountCharacters("Ответ: 14"), 9U);
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the "2"
    // would become part of the escape.
    EXPECT_EQ(CountCharacters("1\xFF"
                              "2"),
              3U)
        << "a bad lead byte is a character";
    // A character cut between two reads is counted once, with its first part.
    const std::string root = "\xE2\x88\x9A"; // U+221A
    // The first part, "1" and E2, counts 2; the second, 88 9A and "2", counts 1, because
    // continuation bytes start no character.
    EXPECT_EQ(CountCharacters("1" + root.substr(0, 1)) + CountCharacters(root.substr(1) + "2"), 3U);
}

// The characters start at bytes 0, 1, 3, 4 and 8 of 9. Indexes count from zero, and a request past
// either end stops at that end of the text.
TEST(Counting, FindsTheOffsetsOfCharactersFromBothEnds) {
    const std::string text = "1Ж2😀3"; // 1, 2, 1, 4 and 1 bytes
    EXPECT_EQ(ByteOffsetOfCharacter(text, 0), 0U);
    EXPECT_EQ(ByteOffsetOfCharacter(text, 2), 3U);
    EXPECT_EQ(ByteOffsetOfCharacter(text, 4), 8U);
    EXPECT_EQ(ByteOffsetOfCharacter(text, 5), text.size()) << "no character 5";
    EXPECT_EQ(StartOfLastCharacters(text, 1), 8U);
    EXPECT_EQ(StartOfLastCharacters(text, 2), 4U);
    EXPECT_EQ(StartOfLastCharacters(text, 4), 1U);
    EXPECT_EQ(StartOfLastCharacters(text, 5), 0U);
    EXPECT_EQ(StartOfLastCharacters(text, 6), 0U) << "no more characters than that";
    EXPECT_EQ(StartOfLastCharacters("", 1), 0U);
}

} // namespace
} // namespace tavrix::text
