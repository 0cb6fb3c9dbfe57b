// SPDX-License-Identifier: GPL-3.0-or-later
// The solution as HTML: one table row per step with the written part in bold, break chances
// after the operators, escaping, and a cut that never splits a row.

#include <gtest/gtest.h>
#include <string>
#include <tavrix/solution/Layout.hpp>
#include <tavrix/solution/SolutionHtml.hpp>
#include <tavrix/text/Utf8.hpp>
#include <vector>

namespace tavrix::solution {
namespace {

using engine::StepChange;

// Turns made-up runs into an HTML page and compares the markup with hand-written pieces. Html
// packs a test's action and remainder lines into two line stores through Stored, then passes them
// with the expression, the answer line and the step changes to SolutionHtml. The tests look for
// exact rows, so labels, bold spans and break tags are checked together. The last two cover both
// sides of the length limit: a run that must be cut and a run that must stay whole.
LineStore Stored(const std::vector<std::string>& lines) {
    LineStore store;
    for (const std::string& line : lines) {
        store.append(line);
    }
    return store;
}

// The stores are named locals because the aggregate passed on may only refer to them; they live
// until the page string is built.
std::string Html(std::string_view expression, const std::vector<std::string>& actions,
                 const std::vector<std::string>& remainders, std::string_view answerLine,
                 const std::vector<StepChange>& changes) {
    const LineStore actionStore = Stored(actions);
    const LineStore remainderStore = Stored(remainders);
    return SolutionHtml({expression, actionStore, remainderStore, answerLine}, changes);
}

TEST(SolutionHtml, OneRowPerStepWithTheWrittenPartInBold) {
    const std::vector<std::string> actions{" 1) 3+4= 7", " 2) 2*7= 14", " 3) 14-5= 9"};
    const std::vector<std::string> remainders{" 1) 2*7-5", " 2) 14-5", " 3) 9"};
    // Each pair is position and length, first of the replaced part in the old expression, then of
    // the result in the new one. In the first step {2, 5} covers (3+4) in 2*(3+4)-5, and {2, 1}
    // covers the 7 in 2*7-5.
    const std::vector<StepChange> changes{{{2, 5}, {2, 1}}, {{0, 3}, {0, 2}}, {{0, 4}, {0, 1}}};

    const std::string html = Html("2*(3+4)-5", actions, remainders, "Ответ: 9", changes);

    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"));
    EXPECT_NE(html.find("<p>Пример: 2*(3+4)-5</p>\n<table>\n"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><td>1</td><td>3+<wbr>4= 7</td>"
                        "<td>2*<wbr><b>7</b>-<wbr>5</td></tr>\n"
                        "<tr><td>2</td><td>2*<wbr>7= 14</td><td><b>14</b>-<wbr>5</td></tr>\n"
                        "<tr><td>3</td><td>14-<wbr>5= 9</td><td><b>9</b></td></tr>\n"
                        "</table>\n<p>Ответ: 9</p>\n</body></html>\n"),
              std::string::npos)
        << html;
}

TEST(SolutionHtml, RootStepsAndMissingMarks) {
    // A root step's remainder line has a blank before its expression; the span counts in
    // the expression itself.
    const std::vector<std::string> actions{" 1) K(16)= 4"};
    const std::vector<std::string> remainders{" 1)  4+1"};
    EXPECT_NE(Html("K(16)+1", actions, remainders, "Ответ: 5", {{{0, 5}, {0, 1}}})
                  .find("<td><b>4</b>+<wbr>1</td>"),
              std::string::npos);
    // With no changes given the row still appears, only without bold.
    EXPECT_NE(Html("K(16)+1", actions, remainders, "Ответ: 5", {}).find("<td>4+<wbr>1</td>"),
              std::string::npos);
}

TEST(SolutionHtml, EscapesWhatHtmlGivesAMeaning) {
    // The expression and the answer line are escaped on separate paths, so both carry special
    // characters.
    const std::string html = Html("1<2 & \"3\">", {}, {}, "a<b", {});
    EXPECT_NE(html.find("<p>Пример: 1&lt;2 &amp; &quot;3&quot;&gt;</p>"), std::string::npos);
    EXPECT_NE(html.find("<p>a&lt;b</p>"), std::string::npos);
}

TEST(SolutionHtml, AHugeRunIsCutAfterAWholeRowWithinTheLimit) {
    // A row comes to a little over 30,000 characters, so a hundred of them make about three
    // million.
    const std::string remainder = " 1) " + std::string(30'000, '1') + "+1";
    const std::vector<std::string> actions(100, " 1) 1+1= 2");
    const std::vector<std::string> remainders(100, remainder);

    const std::string html = Html("1+1", actions, remainders, "Ответ: 2", {});

    EXPECT_LE(text::CountCharacters(html), kMaxSolutionCharacters);
    const std::string tail =
        "</td></tr>\n</table>\n<p>" + std::string(kCutNotice) + "</p>\n</body></html>\n";
    ASSERT_TRUE(html.ends_with(tail)) << html.substr(html.size() - 200);
    EXPECT_EQ(html.find("Ответ: 2"), std::string::npos);
    // As many rows as fit: one more would pass the limit.
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr>"); at != std::string::npos;
         at = html.find("<tr>", at + 1)) {
        ++rows;
    }
    // The 6 covers the closing row tag and its line end. Rows here are plain ASCII, so byte
    // offsets equal characters.
    const std::size_t rowCharacters = html.find("</tr>") + 6 - html.find("<tr>");
    EXPECT_GT(text::CountCharacters(html) + rowCharacters, kMaxSolutionCharacters);
    // With no rows at all both finds would give npos and rowCharacters would come out as 6, so the
    // count is checked too.
    EXPECT_GT(rows, 10U);
}

TEST(SolutionHtml, ARunThatFitsIsNotCut) {
    const std::vector<std::string> actions(3, " 1) 1+1= 2");
    const std::vector<std::string> remainders(3, " 1) 2");
    const std::string html = Html("1+1", actions, remainders, "Ответ: 2", {});
    EXPECT_EQ(html.find(std::string(kCutNotice)), std::string::npos);
    EXPECT_TRUE(html.ends_with("<p>Ответ: 2</p>\n</body></html>\n"));
}

} // namespace
} // namespace tavrix::solution
