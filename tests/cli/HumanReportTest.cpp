// SPDX-License-Identifier: GPL-3.0-or-later
// The report for a person as the sink writes it, on made-up runs: a failed check, the internal
// error, and the caret marker. Whole reports of real runs are in CasesTest.cpp.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tavrix/cli/CaretMarker.hpp>
#include <tavrix/cli/HumanReport.hpp>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::cli {
namespace {

using engine::Ending;

// Both rounds expect the same text, so listsEmptied() must not put the heading or the empty lists
// on the stream by itself. The caret line is indented by two spaces plus the caret: for 2 that
// makes four spaces, which puts the "^" under the "*".
TEST(HumanReport, CheckFailureShowsOnlyTheMessageAndTheCaret) {
    // An operation check fails after the lists were emptied, a bracket check before.
    for (const bool listsEmptied : {true, false}) {
        std::ostringstream out;
        HumanReport report(out, "5+*3", "a@b");
        if (listsEmptied) {
            report.listsEmptied();
        }
        report.finished({Ending::Check, "Два действия подряд.", 2, "5+*3"});
        EXPECT_EQ(report.ending(), Ending::Check);
        EXPECT_EQ(out.str(), "Два действия подряд.\n"
                             "  5+*3\n"
                             "    ^ курсор: 2\n");
    }
}

TEST(HumanReport, InternalErrorAddsTheTextOfItsBox) {
    // No text of the field's own characters ends this way any more; the report must still
    // say what the box says, after the steps done so far.
    std::ostringstream out;
    HumanReport report(out, "2+3", "a@b");
    report.listsEmptied();
    report.action(" 1) 2+3= 5");
    report.remainder(" 1) 5");
    report.finished({Ending::Internal, "Ответ: ", 0, "5"});
    EXPECT_EQ(report.ending(), Ending::Internal);
    EXPECT_TRUE(out.str().ends_with("\nОтвет: \n" + engine::InternalErrorText("a@b") + "\n"))
        << out.str();
    EXPECT_NE(out.str().find(" 1) 2+3= 5\n"), std::string::npos);
}

TEST(HumanReport, PassesTheWrittenSpansToTheSolutionWhenBoldIsWanted) {
    for (const solution::Emphasis emphasis :
         {solution::Emphasis::Plain, solution::Emphasis::Bold}) {
        std::ostringstream out;
        HumanReport report(out, "2*(3+4)-5", "a@b", emphasis);
        report.listsEmptied();
        report.action(" 1) 3+4= 7");
        report.remainder(" 1) 2*7-5");
        report.stepChanged({{2, 5}, {2, 1}});
        report.action(" 2) 2*7= 14");
        report.remainder(" 2) 14-5");
        report.stepChanged({{0, 3}, {0, 2}});
        report.finished({Ending::Message, "Сообщение.", 0, "14-5"});
        const std::string remainders = emphasis == solution::Emphasis::Bold
                                           ? " 1) 2*\x1b[1m7\x1b[22m-5\n 2) \x1b[1m14\x1b[22m-5\n"
                                           : " 1) 2*7-5\n 2) 14-5\n";
        EXPECT_TRUE(out.str().ends_with("\nОстаток примера:\n" + remainders + "\nСообщение.\n"))
            << out.str();
    }
}

// The caret counts the characters before it, so 0 points at the first one and 4 in "((5)" points
// just past the last. The optional third argument replaces the two-space indent on both lines.
TEST(CaretMarker, StandsBeforeTheCharacterAfterTheCaret) {
    EXPECT_EQ(CaretMarker("5)", 0), "  5)\n  ^ курсор: 0\n");
    EXPECT_EQ(CaretMarker("((5)", 4), "  ((5)\n      ^ курсор: 4\n");
    EXPECT_EQ(CaretMarker("K4", 1, ""), "K4\n ^ курсор: 1\n");
    // A caret past the end is shown at the end.
    EXPECT_EQ(CaretMarker("5^", 9), "  5^\n    ^ курсор: 2\n");
}

// Digits that encode their own position, so the character above the "^" tells where it is.
std::string Numbered(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>('0' + i % 10);
    }
    return text;
}

TEST(CaretMarker, LongExpressionShowsAWindowAroundTheCaret) {
    const std::string expression = Numbered(1000);
    for (const std::size_t caret : {0u, 1u, 29u, 30u, 31u, 500u, 969u, 970u, 999u, 1000u}) {
        const std::string marker = CaretMarker(expression, caret, "");
        const std::size_t lineEnd = marker.find('\n');
        const std::string shown = marker.substr(0, lineEnd);
        // Counts from the start of the second line. The search finds the marker and not the
        // expression because the numbered text holds digits only.
        const std::size_t column = marker.find('^') - lineEnd - 1;
        // The 6 leaves room for a "..." at either end.
        EXPECT_LE(shown.size(), kMarkerWindow + 6) << caret;
        EXPECT_EQ(shown.starts_with("..."), caret > kMarkerWindow / 2) << caret;
        EXPECT_EQ(shown.ends_with("..."), caret + kMarkerWindow / 2 < 1000) << caret;
        if (caret < expression.size()) {
            EXPECT_EQ(shown[column], expression[caret]) << caret;
            // Five characters are compared, not one, so that a "..." cannot cover what follows the
            // caret. At caret 999 both substrings shrink to the single last digit.
            EXPECT_EQ(shown.substr(column, 5), expression.substr(caret, 5)) << caret;
        } else {
            EXPECT_EQ(column, shown.size()) << "after the last character";
        }
        EXPECT_NE(marker.find("курсор: " + std::to_string(caret)), std::string::npos);
    }
}

} // namespace
} // namespace tavrix::cli
