// The solution text: its parts in order, each line ended, and the cut past the limit at a
// whole line, with the last line saying so.

#include <gtest/gtest.h>
#include <string>
#include <tavrix/ui/SolutionText.hpp>
#include <vector>

namespace tavrix::ui {
namespace {

// Checks SolutionText on short input compared whole and on long input sized around its limit. That
// limit is in characters, so Characters counts UTF-8 code points by skipping continuation bytes
// (10xxxxxx): "ж" is two bytes and counts once. Lines takes a result apart again for the tests
// that look at single lines or at their number.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Text after the last break would be missing from the result, so the expectation at the end
// requires the final break to be the last byte. An empty text passes and gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in a line break";
    return lines;
}

TEST(SolutionText, LaysOutTheExpressionBothListsAndTheAnswer) {
    EXPECT_EQ(
        SolutionText("2+3*4", {" 1) 3*4= 12", " 2) 2+12= 14"}, {" 1) 2+12", " 2) 14"}, "Ответ: 14"),
        "Пример: 2+3*4\n"
        "\n"
        "Список действий:\n"
        " 1) 3*4= 12\n"
        " 2) 2+12= 14\n"
        "\n"
        "Остаток примера:\n"
        " 1) 2+12\n"
        " 2) 14\n"
        "\n"
        "Ответ: 14\n");
}

TEST(SolutionText, ARunWithoutStepsKeepsItsHeadings) {
    EXPECT_EQ(SolutionText("1/0", {}, {}, "На ноль делить нельзя."),
              "Пример: 1/0\n\nСписок действий:\n\nОстаток примера:\n\nНа ноль делить нельзя.\n");
}

TEST(SolutionText, CutsPastTheLimitAtAWholeLine) {
    // 2,000 remainder lines of 1,000 characters each: twice the limit.
    const std::string remainder = " 1) " + std::string(996, '7');
    const std::vector<std::string> remainders(2000, remainder);
    const std::string text = SolutionText("7+7", {" 1) 7+7= 14"}, remainders, "Ответ: 14");

    const std::vector<std::string> lines = Lines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), kSolutionCutLine);
    // Takes off the closing notice and its line break, leaving the characters that the limit
    // applies to.
    const std::size_t solution = Characters(text) - Characters(lines.back()) - 1;
    EXPECT_LE(solution, kSolutionLimit);
    // One more line would cost 1,001 characters with its break; at or below this bound it would
    // still have fitted.
    EXPECT_GT(solution, kSolutionLimit - remainder.size() - 1) << "as much as fits";
    EXPECT_EQ(lines[lines.size() - 2], remainder) << "the last line kept is whole";
    EXPECT_EQ(lines[5], "Остаток примера:");
}

TEST(SolutionText, CountsCharactersNotBytes) {
    // 598,800 Cyrillic letters are two bytes each: a count of bytes would cut them.
    std::string cyrillic;
    for (std::size_t i = 0; i < 499; ++i) {
        cyrillic += "ж";
    }
    const std::vector<std::string> actions(600, cyrillic + cyrillic);
    const std::string text = SolutionText("1", actions, {}, "Ответ: 1");
    // 600 actions plus the expression, two headings, three blank lines and the answer make 607.
    EXPECT_EQ(Lines(text).size(), std::size_t{607}) << "all of it fits";
    EXPECT_EQ(text.find(kSolutionCutLine), std::string::npos);
}

} // namespace
} // namespace tavrix::ui
