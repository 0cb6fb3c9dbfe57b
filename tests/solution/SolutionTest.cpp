// SPDX-License-Identifier: GPL-3.0-or-later
// The solution's layout, written as a run goes and built from held lines, and its cut.

#include <gtest/gtest.h>
#include <optional>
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

struct MarkedStep {
    std::string action;
    std::string remainder;
    std::optional<engine::TextSpan> written; ///< nothing: the step tells no change
    std::string shown;                       ///< the remainder line as the writer shows it
};

/// A made-up run of "K(9)+2*(3+4)": a root step's line has a second blank before its
/// expression, a label of two digits is one character longer, and the spans count from
/// there. The last two steps test what no engine should send.
const std::vector<MarkedStep> kMarkedRun = {
    {" 1) K(9)= 3", " 1)  3+2*(3+4)", engine::TextSpan{0, 1}, " 1)  \x1b[1m3\x1b[22m+2*(3+4)"},
    {" 2) 3+4= 7", " 2) 3+2*7", engine::TextSpan{4, 1}, " 2) 3+2*\x1b[1m7\x1b[22m"},
    {" 3) 2*7= 14", " 3) 3+14", std::nullopt, " 3) 3+14"},
    {" 10) 3+14= 17", " 10) 17", engine::TextSpan{0, 2}, " 10) \x1b[1m17\x1b[22m"},
    {" 11) a", " 11) 17", engine::TextSpan{1, 9}, " 11) 1\x1b[1m7\x1b[22m"},
    {" 12) b", " 12) 17", engine::TextSpan{5, 1}, " 12) 17"},
    {" 13) c", " 13) 17", engine::TextSpan{1, 0}, " 13) 17"},
};

std::string WrittenMarked(Emphasis emphasis) {
    std::ostringstream out;
    SolutionWriter writer(out, "K(9)+2*(3+4)", emphasis);
    writer.listsEmptied();
    for (const MarkedStep& step : kMarkedRun) {
        writer.action(step.action);
        writer.remainder(step.remainder);
        if (step.written) {
            writer.stepChanged({{}, *step.written});
        }
    }
    writer.finished({engine::Ending::Answer, "Ответ: 17", 0, "17"});
    return out.str();
}

TEST(Solution, WriterSetsTheWrittenPartOfEachRemainderInBold) {
    std::string expected = "\nОстаток примера:\n";
    std::string plain = expected;
    for (const MarkedStep& step : kMarkedRun) {
        expected += step.shown + "\n";
        plain += step.remainder + "\n";
    }
    expected += "\nОтвет: 17\n";
    plain += "\nОтвет: 17\n";
    const std::string bold = WrittenMarked(Emphasis::Bold);
    EXPECT_TRUE(bold.ends_with(expected)) << bold;
    // Nothing but the remainder lines is marked.
    EXPECT_EQ(bold.find('\x1b'), bold.find("\nОстаток примера:\n") + expected.find('\x1b'));
    EXPECT_TRUE(WrittenMarked(Emphasis::Plain).ends_with(plain)) << "plain ignores the spans";
    EXPECT_EQ(WrittenMarked(Emphasis::Plain).find('\x1b'), std::string::npos);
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
