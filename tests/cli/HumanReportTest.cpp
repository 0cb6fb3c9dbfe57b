#include <gtest/gtest.h>
#include <string>
#include <tavrix/cli/CaretMarker.hpp>
#include <tavrix/cli/HumanReport.hpp>

namespace tavrix::cli {
namespace {

using engine::CalcRun;
using engine::Ending;

TEST(HumanReport, AnswerShowsBothListsAndTheAnswerLine) {
    CalcRun run;
    run.answerLine = "Ответ: 14";
    run.listsEmptied = true;
    run.actions = {" 1) 3*4= 12", " 2) 2+12= 14"};
    run.remainders = {" 1) 2+12", " 2) 14"};
    EXPECT_EQ(HumanReport("2+3*4", run, "a@b"), "Список действий:\n"
                                                " 1) 3*4= 12\n"
                                                " 2) 2+12= 14\n"
                                                "\n"
                                                "Остаток примера:\n"
                                                " 1) 2+12\n"
                                                " 2) 14\n"
                                                "\n"
                                                "Ответ: 14\n");
}

TEST(HumanReport, CheckFailureShowsTheMessageAndTheCaret) {
    CalcRun run;
    run.ending = Ending::Check;
    run.answerLine = "Два действия подряд.";
    run.caret = 2;
    EXPECT_EQ(HumanReport("5+*3", run, "a@b"), "Два действия подряд.\n"
                                               "  5+*3\n"
                                               "    ^ курсор: 2\n");
}

TEST(HumanReport, EmptyListsAndTheInternalErrorText) {
    CalcRun run;
    run.ending = Ending::Internal;
    run.answerLine = "Ответ: ";
    run.listsEmptied = true;
    const std::string report = HumanReport("2*((5))", run, "a@b");
    EXPECT_EQ(report, "Список действий:\n (пусто)\n\nОстаток примера:\n (пусто)\n\nОтвет: \n" +
                          engine::InternalErrorText("a@b") + "\n");
}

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
        const std::size_t column = marker.find('^') - lineEnd - 1;
        EXPECT_LE(shown.size(), kMarkerWindow + 6) << caret;
        EXPECT_EQ(shown.starts_with("..."), caret > kMarkerWindow / 2) << caret;
        EXPECT_EQ(shown.ends_with("..."), caret + kMarkerWindow / 2 < 1000) << caret;
        if (caret < expression.size()) {
            EXPECT_EQ(shown[column], expression[caret]) << caret;
            EXPECT_EQ(shown.substr(column, 5), expression.substr(caret, 5)) << caret;
        } else {
            EXPECT_EQ(column, shown.size()) << "after the last character";
        }
        EXPECT_NE(marker.find("курсор: " + std::to_string(caret)), std::string::npos);
    }
}

} // namespace
} // namespace tavrix::cli
