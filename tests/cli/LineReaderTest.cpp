// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextInput.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <tavrix/cli/LineReader.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

using Status = InputLine::Status;

// Runs LineReader over in-memory inputs and checks how it splits them into lines, what it keeps of
// a line that is too long, and how it tells the end of input from a failed read. Each next() gives
// one InputLine, whose status must be looked at before its text. This helper collects lines until
// the status is no longer Line and expects none of them to be cut; tests about cut lines or errors
// call next() themselves.
std::vector<std::string> AllLines(InputSource& in) {
    LineReader reader(in);
    std::vector<std::string> lines;
    for (InputLine line = reader.next(); line.status == Status::Line; line = reader.next()) {
        EXPECT_FALSE(line.cut);
        // Copies the text into a string of its own before the loop asks for the next line.
        lines.emplace_back(line.text);
    }
    return lines;
}

TEST(LineReader, SplitsLinesWhateverTheReadsAre) {
    const std::string text = "2+3*4\r\n\n(2+3)*4\n\r\n1,5\r";
    const std::vector<std::string> expected = {"2+3*4", "", "(2+3)*4", "", "1,5"};
    // Reads of one byte put "\r" and "\n" into different reads, so the reader must carry a "\r"
    // over before it can tell whether it belongs to the line end. The last "\r" has no "\n" after
    // it and is still dropped, as the input ends there.
    for (const std::size_t chunk : {1u, 2u, 3u, 7u, 64u * 1024u}) {
        TextInput in(text, chunk);
        EXPECT_EQ(AllLines(in), expected) << "reads of " << chunk;
    }
}

// An input without bytes has no lines, while a single "\n" is one empty line. A last line needs no
// line end to count.
TEST(LineReader, EndsOfInput) {
    TextInput empty("");
    EXPECT_EQ(AllLines(empty), std::vector<std::string>{});
    TextInput lineEndOnly("\n");
    EXPECT_EQ(AllLines(lineEndOnly), std::vector<std::string>{""});
    TextInput noLineEnd("7");
    EXPECT_EQ(AllLines(noLineEnd), std::vector<std::string>{"7"});
    // A "\r" inside a line is the line's own; only the one before "\n" is a line end.
    TextInput innerReturn("1\r2\n");
    EXPECT_EQ(AllLines(innerReturn), std::vector<std::string>{"1\r2"});
}

// A line of 32768 characters is still whole, and the cut starts at 32769. The "\r\n" rows show
// that the line end is not counted: 32768 with "\r\n" stays uncut.
TEST(LineReader, KeepsOneCharacterPastTheFieldAndCountsTheRest) {
    struct Case {
        std::size_t length;
        std::string lineEnd;
        bool cut;
    };
    for (const Case& c :
         {Case{32767, "\n", false}, Case{32767, "\r\n", false}, Case{32768, "\r\n", false},
          Case{32769, "\n", true}, Case{32769, "\r\n", true}, Case{100000, "", true}}) {
        const std::string next = c.lineEnd.empty() ? "" : "2+2\n";
        TextInput in(std::string(c.length, '1') + c.lineEnd + next, 4096);
        LineReader reader(in);
        const InputLine line = reader.next();
        SCOPED_TRACE(c.length);
        ASSERT_EQ(line.status, Status::Line);
        EXPECT_EQ(line.length, c.length);
        EXPECT_EQ(line.cut, c.cut);
        // The kept text stops at 32768 characters while the length above goes on counting, so a
        // message can name the true length.
        EXPECT_EQ(line.text, std::string(std::min<std::size_t>(c.length, 32768), '1'));
        if (!c.lineEnd.empty()) {
            EXPECT_EQ(reader.next().text, "2+2") << "the next line starts after the skipped rest";
        }
    }
}

TEST(LineReader, CountsCharactersNotBytes) {
    // 20,000 two-byte characters fit the field's count and are kept whole; 40,000 are not.
    const std::string cyrillic = "К";
    std::string fits;
    std::string past;
    for (int i = 0; i < 20000; ++i) {
        fits += cyrillic;
    }
    past = fits + fits;
    TextInput in(fits + "\n" + past + "\n");
    LineReader reader(in);
    const InputLine first = reader.next();
    EXPECT_EQ(first.length, 20000u);
    EXPECT_FALSE(first.cut);
    EXPECT_EQ(first.text, fits);
    const InputLine second = reader.next();
    EXPECT_EQ(second.length, 40000u);
    EXPECT_TRUE(second.cut);
    // 32768 two-byte characters make 65536 bytes; a limit in bytes would have cut the first line
    // too, at 40000 bytes.
    EXPECT_EQ(second.text.size(), 32768u * 2) << "whole characters are kept";
}

// The line has 314,572,800 characters, of which 32768 are kept. Reading on must still find the
// following line and then the end.
TEST(LineReader, AHugeLineIsSkippedNotStored) {
    LongLineInput in(std::size_t{300} * 1024 * 1024, '1', "\n2+2\n");
    LineReader reader(in);
    const InputLine line = reader.next();
    EXPECT_EQ(line.length, std::size_t{300} * 1024 * 1024);
    EXPECT_TRUE(line.cut);
    EXPECT_EQ(line.text.size(), 32768u);
    const InputLine next = reader.next();
    EXPECT_EQ(next.text, "2+2");
    EXPECT_EQ(reader.next().status, Status::End);
}

TEST(LineReader, AReadErrorEndsTheInput) {
    TextInput in("1+1\n2+2\n3+3", 4);
    // The two complete lines take 8 bytes, so a failure at 9 falls within the third. They are
    // returned first, and the started "3+3" is given up for the error instead of being passed off
    // as a last line.
    in.failAt = 9;
    in.failure = EIO;
    LineReader reader(in);
    EXPECT_EQ(reader.next().text, "1+1");
    EXPECT_EQ(reader.next().text, "2+2");
    const InputLine failed = reader.next();
    EXPECT_EQ(failed.status, Status::Error);
    EXPECT_EQ(failed.error, EIO);
}

} // namespace
} // namespace tavrix::cli
