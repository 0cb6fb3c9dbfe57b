// SPDX-License-Identifier: GPL-3.0-or-later
// The solution's layout, written as a run goes and built from held lines, and its cut.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tavrix/solution/SolutionText.hpp>
#include <tavrix/solution/SolutionWriter.hpp>
#include <vector>

namespace tavrix::solution {
namespace {

struct Lines {
    std::string expression;
    std::vector<std::string> actions;
    std::vector<std::string> remainders;
    std::string answerLine;
};

/// Feeds `lines` to a writer as the engine would: one action and one remainder per step.
std::string Written(const Lines& lines) {
    std::ostringstream out;
    SolutionWriter writer(out, lines.expression);
    writer.listsEmptied();
    for (std::size_t i = 0; i < lines.actions.size(); ++i) {
        writer.action(lines.actions[i]);
        if (i < lines.remainders.size()) {
            writer.remainder(lines.remainders[i]);
        }
    }
    writer.finished({engine::Ending::Answer, lines.answerLine, 0, {}});
    return out.str();
}

LineStore Stored(const std::vector<std::string>& lines) {
    LineStore store;
    for (const std::string& line : lines) {
        store.append(line);
    }
    return store;
}

std::string Built(const Lines& lines) {
    const LineStore actions = Stored(lines.actions);
    const LineStore remainders = Stored(lines.remainders);
    return SolutionText({lines.expression, actions, remainders, lines.answerLine});
}

TEST(Solution, LaysOutTheExpressionBothListsAndTheAnswer) {
    const Lines lines{
        "2+3*4", {" 1) 3*4= 12", " 2) 2+12= 14"}, {" 1) 2+12", " 2) 14"}, "Ответ: 14"};
    const std::string expected = "Пример: 2+3*4\n"
                                 "\n"
                                 "Список действий:\n"
                                 " 1) 3*4= 12\n"
                                 " 2) 2+12= 14\n"
                                 "\n"
                                 "Остаток примера:\n"
                                 " 1) 2+12\n"
                                 " 2) 14\n"
                                 "\n"
                                 "Ответ: 14\n";
    EXPECT_EQ(Written(lines), expected);
    EXPECT_EQ(Built(lines), expected);
}

TEST(Solution, EmptyListsAreMarked) {
    const Lines noSteps{"5", {}, {}, "Ответ: 5"};
    const std::string expected = "Пример: 5\n"
                                 "\n"
                                 "Список действий:\n"
                                 " (пусто)\n"
                                 "\n"
                                 "Остаток примера:\n"
                                 " (пусто)\n"
                                 "\n"
                                 "Ответ: 5\n";
    EXPECT_EQ(Written(noSteps), expected);
    EXPECT_EQ(Built(noSteps), expected);

    const Lines noExpression{"", {}, {}, "На ноль делить нельзя."};
    EXPECT_TRUE(Built(noExpression).starts_with("Пример: \n\n")) << Built(noExpression);
}

TEST(Solution, WriterSendsActionsAtOnceAndHoldsRemaindersUntilTheEnd) {
    std::ostringstream out;
    SolutionWriter writer(out, "2+3*4");
    writer.listsEmptied();
    EXPECT_EQ(out.str(), "") << "nothing before the first line: a failed check shows itself";
    writer.action(" 1) 3*4= 12");
    writer.remainder(" 1) 2+12");
    writer.action(" 2) 2+12= 14");
    writer.remainder(" 2) 14");
    EXPECT_EQ(out.str(), "Пример: 2+3*4\n\nСписок действий:\n 1) 3*4= 12\n 2) 2+12= 14\n");
    writer.finished({engine::Ending::Answer, "Ответ: 14", 0, "14"});
    EXPECT_TRUE(out.str().ends_with("\nОстаток примера:\n 1) 2+12\n 2) 14\n\nОтвет: 14\n"))
        << out.str();
}

TEST(Solution, WriterShowsTheStepsDoneBeforeAMessage) {
    std::ostringstream out;
    SolutionWriter writer(out, "K(0-4)");
    writer.listsEmptied();
    writer.action(" 1) 0-4= -4");
    writer.remainder(" 1) K(-4)");
    writer.finished(
        {engine::Ending::Message, "Квадратный корень из -4 не вычисляется.", 0, "K(-4)"});
    EXPECT_EQ(out.str(), "Пример: K(0-4)\n\nСписок действий:\n 1) 0-4= -4\n\n"
                         "Остаток примера:\n 1) K(-4)\n\n"
                         "Квадратный корень из -4 не вычисляется.\n");
}

TEST(Solution, WriterKeepsEveryRemainderInOrderHoweverLong) {
    // Some megabytes of lines of many lengths, one longer than any holding block.
    Lines lines{"1+1", {}, {}, "Ответ: 2"};
    std::string expectedRemainders;
    for (std::size_t i = 0; i < 3000; ++i) {
        const std::size_t length = i == 1500 ? 3'000'000 : i % 1700;
        lines.actions.push_back(" " + std::to_string(i + 1) + ") a");
        lines.remainders.push_back(" " + std::to_string(i + 1) + ") " +
                                   std::string(length, static_cast<char>('0' + i % 10)));
        expectedRemainders += lines.remainders.back() + "\n";
    }
    const std::string text = Written(lines);
    const std::string heading = "\nОстаток примера:\n";
    const std::size_t start = text.find(heading) + heading.size();
    EXPECT_EQ(text.substr(start, expectedRemainders.size()), expectedRemainders);
    EXPECT_EQ(text.substr(start + expectedRemainders.size()), "\nОтвет: 2\n");
}

// The cut is stated in characters, written out here so that the test pins the number.
constexpr std::size_t kLimit = 1'000'000;

// The fixed lines of a run "1+1" answered "Ответ: 2", counted in characters by hand (the
// headings are Cyrillic, two bytes a character): "Пример: 1+1" 11, "" 0, "Список действий:"
// 16, "" 0, "Остаток примера:" 16, "" 0, "Ответ: 2" 8, and a line end after each of the 7.
constexpr std::size_t kFixedCharacters = 11 + 16 + 16 + 8 + 7;

/// 500 action and 500 remainder lines, all of 999 characters but the last remainder line,
/// which makes the whole text exactly `total` characters long.
Lines RunOfLength(std::size_t total) {
    Lines lines{"1+1", {}, {}, "Ответ: 2"};
    const std::string line = " " + std::string(998, '1');
    lines.actions.assign(500, line);
    lines.remainders.assign(499, line);
    // 999 full lines of 1000 characters with their line ends; the last takes the rest.
    const std::size_t rest = total - kFixedCharacters - std::size_t{999} * 1000;
    lines.remainders.push_back(" " + std::string(rest - 2, '2'));
    return lines;
}

/// The first `count` lines of `text`, each with its line end.
std::string FirstLines(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

TEST(Solution, TextOfExactlyTheLimitIsWhole) {
    const Lines lines = RunOfLength(kLimit);
    const std::string text = Built(lines);
    EXPECT_GT(text.size(), kLimit) << "the limit counts characters, not bytes";
    EXPECT_EQ(text, Written(lines));
    EXPECT_EQ(text.find("обрезано"), std::string::npos);
}

TEST(Solution, TextPastTheLimitIsCutAtALineAndSaysSo) {
    const Lines lines = RunOfLength(kLimit + 1);
    const std::string whole = Written(lines);
    const std::string text = Built(lines);
    const std::string notice = "… (решение обрезано: больше 1 000 000 знаков)\n";
    ASSERT_TRUE(text.ends_with(notice)) << text.substr(text.size() - 200);
    // The kept lines plus the notice (46 characters and its line end) fit; the next line,
    // the last remainder of 942 characters, would not: 3 head lines, 500 actions, a blank
    // line and the heading, and 499 remainders are kept.
    const std::string kept = FirstLines(whole, 3 + 500 + 2 + 499);
    EXPECT_EQ(text, kept + notice);
    EXPECT_EQ(text.size(), kept.size() + notice.size());
}

TEST(Solution, CutComesAtTheFirstLineThatDoesNotFit) {
    // A long first action pushes the text far past the limit: everything after the head
    // goes, and the notice follows the heading of the action list.
    Lines lines{"1+1", {" " + std::string(kLimit, '1'), " 2) 1+1= 2"}, {}, "x"};
    lines.remainders = {" 1) 2", " 2) 2"};
    EXPECT_EQ(Built(lines), "Пример: 1+1\n\nСписок действий:\n"
                            "… (решение обрезано: больше 1 000 000 знаков)\n");
}

} // namespace
} // namespace tavrix::solution
