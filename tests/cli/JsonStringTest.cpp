// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tavrix/cli/JsonString.hpp>

namespace tavrix::cli {
namespace {

// Holds the JSON string writers to the output of nlohmann::json. The first test checks that
// IsPlainJsonText accepts exactly the ASCII texts the library only wraps in quotes, and the second
// that WriteJsonString and AppendJsonString produce the library's bytes for plain and escaped
// texts alike.
std::string Written(std::string_view text) {
    std::ostringstream out;
    WriteJsonString(out, text);
    return out.str();
}

TEST(JsonString, PlainTextIsExactlyTheTextsThatEscapingLeavesAlone) {
    // Every byte at every place of texts that span the 16-byte blocks and their tail.
    for (const std::size_t length : {1u, 15u, 16u, 17u, 33u, 47u}) {
        for (std::size_t position = 0; position < length; ++position) {
            for (int byte = 0; byte < 0x80; ++byte) {
                std::string text(length, '1');
                text[position] = static_cast<char>(byte);
                const std::string escaped = nlohmann::json(text).dump();
                const bool unchanged = escaped == '"' + text + '"';
                ASSERT_EQ(IsPlainJsonText(text), unchanged)
                    << "byte " << byte << " at " << position << " of " << length;
            }
            std::string text(length, '1');
            // Checked apart from the loop above because a lone 0xC3 is not valid UTF-8, and the
            // library's dump() throws on it by default.
            text[position] = '\xC3';
            ASSERT_FALSE(IsPlainJsonText(text)) << "a byte past ASCII at " << position;
        }
    }
}

TEST(JsonString, WritesWhatTheJsonLibraryWrites) {
    const std::string texts[] = {"",
                                 " 1) 3*4= 12",
                                 "10\\3",
                                 " 1) 10\\3= 3",
                                 "Ответ: 14",
                                 "Не хватает скобки: '')''",
                                 std::string(40, '7') + "\\",
                                 "\"quoted\"",
                                 "tab\there",
                                 std::string("nul\0x", 5),
                                 std::string(1000, '1') + "К"};
    for (const std::string& text : texts) {
        const std::string expected = nlohmann::json(text).dump();
        EXPECT_EQ(Written(text), expected);
        // Starts with a bracket to show that appending keeps what the string already holds.
        std::string appended = "[";
        AppendJsonString(appended, text);
        EXPECT_EQ(appended, "[" + expected);
    }
}

} // namespace
} // namespace tavrix::cli
