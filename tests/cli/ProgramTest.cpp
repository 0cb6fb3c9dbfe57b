// SPDX-License-Identifier: GPL-3.0-or-later
// tavrix-calc run in-process on the real engine: its modes, streams and exit statuses.
// Expected answers are worked out by hand from the calculator's rules (2+3*4 multiplies
// first: 14).

#include "TextInput.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tavrix/cli/ExitStatus.hpp>
#include <tavrix/cli/Program.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

// Calls RunProgram with arguments, an in-memory input and two string streams, and checks the exit
// status, the reports on the output and the messages on the error stream together. Expressions
// come either from the arguments or, when there are none, line by line from the input. Each is
// checked before it is evaluated, and a refused one goes to the error stream without a report.
// RunCalc gathers the three results in a Result, and JsonLines parses the output of --json runs.
// Several tests rank the statuses: a failed read beats a refused line, which beats an ending
// without an answer.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

Result RunCalc(std::vector<std::string_view> args, InputSource& in,
               const OutputTerminal& output = {}) {
    std::ostringstream out;
    std::ostringstream err;
    Result result;
    result.status = RunProgram(args, in, out, err, output);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// For runs where the input is plain text. Left out, it is empty, which suits runs with expressions
// among the arguments.
Result RunCalc(std::vector<std::string_view> args, const std::string& input = "") {
    TextInput in(input);
    return RunCalc(std::move(args), in);
}

/// Standard output as a terminal that shows bold sees it.
Result RunOnTerminal(std::vector<std::string_view> args, const std::string& input = "") {
    TextInput in(input);
    return RunCalc(std::move(args), in, {true, "xterm-256color", ""});
}

// parse() throws on a line that is not complete JSON, an empty line included, so any stray text in
// the output fails the test.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& text) {
    std::vector<nlohmann::ordered_json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::ordered_json::parse(line));
    }
    return objects;
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Refused text leaves the output empty and goes to the error stream, so a caller reading only the
// output never takes it for a result.
TEST(Program, RefusedInputIsNotEvaluated) {
    const Result r = RunCalc({"2+x"});
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Contains(r.err, "«x» (U+0078) в позиции 3")) << r.err;
}

TEST(Program, ReadsTheExpressionAsTheWindowsPasteDoes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2.5 × 2 − 1", "Пример: 2,5 * 2 - 1\n"},
        {"√16+1", "Пример: K(16)+1\n"},
        {"2E5*3", "Пример: 2E+5*3\n"},
    };
    const std::string_view answers[] = {"\nОтвет: 4\n", "\nОтвет: 5\n", "\nОтвет: 600000\n"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Result r = RunCalc({cases[i].first});
        EXPECT_EQ(r.status, kExitAnswer) << cases[i].first;
        EXPECT_TRUE(r.out.starts_with(cases[i].second)) << r.out;
        EXPECT_TRUE(r.out.ends_with(answers[i])) << r.out;
    }
    // The caret of a failed check counts in the text that was run.
    EXPECT_EQ(RunCalc({"√16+×1"}).out, "Два действия подряд.\n  K(16)+*1\n        ^ курсор: 6\n");
    const auto objects = JsonLines(RunCalc({"--json", "2.5*2", "1+2E+3.5"}).out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["expression"], "2,5*2");
    EXPECT_EQ(objects[0]["answer_line"], "Ответ: 5");
    EXPECT_EQ(objects[1]["expression"], "1+2E+3,5");
    EXPECT_EQ(objects[1]["ending"], "check");
    EXPECT_EQ(objects[1]["answer_line"], "Неверная запись числа.");
    EXPECT_EQ(objects[1]["caret"], 6);
    EXPECT_TRUE(Contains(RunCalc({}, "2.5*2\n").out, "Ответ: 5\n")) << "standard input too";
}

TEST(Program, RefusesWhatThePasteWouldDropWithItsPlaceInTheGivenText) {
    const Result r = RunCalc({"2 × x"});
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Contains(r.err, "«x» (U+0078) в позиции 5")) << r.err;
    EXPECT_TRUE(Contains(RunCalc({}, "5%*200\n").err, "строка 1: символ «%» (U+0025) в позиции 2"));
}

TEST(Program, RawHandsTheExpressionToTheEngineAsGiven) {
    const auto objects = JsonLines(RunCalc({"--raw", "--json", "2E5*3"}).out);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["expression"], "2E5*3");
    EXPECT_EQ(objects[0]["answer_line"], "Неверная запись числа.");
    EXPECT_EQ(objects[0]["caret"], 1);
    const Result point = RunCalc({"--raw", "2.5"});
    EXPECT_EQ(point.status, kExitBadUsage);
    EXPECT_TRUE(Contains(point.err, "«.» (U+002E) в позиции 2")) << point.err;
}

TEST(Program, AnUnknownOptionIsBadUsage) {
    const Result r = RunCalc({"-V"});
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("tavrix-calc: неизвестный параметр «-V»\n")) << r.err;
    EXPECT_TRUE(RunCalc({"-K(9)+1"}).out.ends_with("\nОтвет: -2\n"));
}

// The input does hold a line, so the empty output shows that the terminal flag is what stops the
// program, not a lack of data.
TEST(Program, NoExpressionFromATerminalIsBadUsage) {
    TextInput in("2+2\n");
    in.terminal = true;
    const Result r = RunCalc({}, in);
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_EQ(r.out, "") << "the terminal is not read";
    EXPECT_TRUE(Contains(r.err, "не задан пример")) << r.err;
    EXPECT_TRUE(Contains(r.err, "--help")) << r.err;
}

TEST(Program, HumanStdinReportsEachLineFollowedByABlankLine) {
    const Result r = RunCalc({}, "2+3*4\r\n5+*3\n\n7/0");
    // The expected text is built from single runs, which ties the two ways of giving an expression
    // together: the same report, plus one "\n" for the blank line. The input mixes "\r\n", "\n"
    // and a last line without an end.
    const std::string expected = RunCalc({"2+3*4"}).out + "\n" + RunCalc({"5+*3"}).out + "\n" +
                                 RunCalc({""}).out + "\n" + RunCalc({"7/0"}).out + "\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_TRUE(Contains(r.out, "Не хватает числа.\n")) << "an empty line is the empty expression";
    EXPECT_EQ(r.err, "");
}

// The status is the worst of all lines, not that of the last one. In the last row 7/0 gives a
// message, 2+x is refused and 3*3 is answered, and the refusal decides. No lines at all count as
// success, but one empty line is an expression that fails its check.
TEST(Program, HumanStdinExitStatus) {
    struct Case {
        const char* name;
        std::string input;
        int status;
    };
    const Case cases[] = {
        {"no_lines", "", kExitAnswer},
        {"answers", "2+2\n3*3\n", kExitAnswer},
        {"a_message", "2+2\n7/0\n", kExitOtherEnding},
        {"a_failed_check", "2+2\n5+*3\n", kExitOtherEnding},
        {"empty_line", "\n", kExitOtherEnding},
        {"refused_beats_ending", "7/0\n2+x\n3*3\n", kExitBadUsage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunCalc({}, c.input).status, c.status);
    }
}

TEST(Program, HumanStdinGoesOnPastARefusedLine) {
    const Result r = RunCalc({}, "2+x\n3*3\n");
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_TRUE(Contains(r.err, "строка 1: ")) << r.err;
    // The blank line belongs to the report, so a refused line leaves none behind either.
    EXPECT_EQ(r.out, RunCalc({"3*3"}).out + "\n") << "a refused line has no report";
}

// The first line is refused, the second ends with a message and the read fails inside the third,
// since the two complete lines take 8 bytes and failAt is 9. All three statuses compete here, and
// the failed read wins in both modes.
TEST(Program, UnreadableStdinIsAToolFailure) {
    for (const std::string_view mode : {"", "--json"}) {
        SCOPED_TRACE(mode);
        TextInput in("2+x\n7/0\n1+1", 4);
        in.failAt = 9;
        in.failure = EIO;
        std::vector<std::string_view> args;
        // An empty mode stands for no option at all; passed on as an argument it would be an empty
        // expression, and the input would not be read.
        if (!mode.empty()) {
            args.push_back(mode);
        }
        const Result r = RunCalc(args, in);
        EXPECT_EQ(r.status, kExitToolFailure) << "beats the refused line";
        EXPECT_TRUE(Contains(r.err, "не удалось прочитать стандартный ввод")) << r.err;
        EXPECT_TRUE(Contains(r.out, "На ноль делить нельзя.")) << "lines before are reported";
    }
}

TEST(Program, AReadErrorIsNamedInRussian) {
    const std::pair<int, std::string> cases[] = {
        {EIO, "ошибка ввода-вывода"},
        {EBADF, "поток закрыт или открыт не для чтения"},
        {EISDIR, "это папка"},
        {ENOMEM, "не хватает памяти"},
        {EINVAL, "из этого потока читать нельзя"},
        {ENOSPC, "системная ошибка " + std::to_string(ENOSPC)},
    };
    for (const auto& [error, text] : cases) {
        TextInput in("1+1\n");
        in.failAt = 0;
        in.failure = error;
        const Result r = RunCalc({}, in);
        EXPECT_EQ(r.err, "tavrix-calc: не удалось прочитать стандартный ввод: " +
                             std::string(text) + "\n");
    }
}

TEST(Program, ALineLongerThanTheFieldIsRefusedAndSkipped) {
    for (const std::string_view mode : {"", "--json"}) {
        SCOPED_TRACE(mode);
        LongLineInput in(100000, '1', "\n2+2\n");
        std::vector<std::string_view> args;
        if (!mode.empty()) {
            args.push_back(mode);
        }
        const Result r = RunCalc(args, in);
        EXPECT_EQ(r.status, kExitBadUsage);
        EXPECT_TRUE(Contains(r.err, "строка 1: длина примера 100000 больше")) << r.err;
        EXPECT_TRUE(Contains(r.out, "Ответ: 4")) << "the next line is evaluated";
        // A run of ones could only come from the refused line being echoed; the answer to 2+2 has
        // none.
        EXPECT_FALSE(Contains(r.out, "11111")) << r.out.substr(0, 200);
    }
    // Within the part kept, a refused character is named first, as for an argument.
    TextInput in("2+x" + std::string(40000, '1') + "\n");
    // The line has 40003 characters and is cut by the reader, yet the message is about the "x" and
    // not the length.
    const Result r = RunCalc({"--json"}, in);
    EXPECT_TRUE(Contains(r.err, "строка 1: символ «x» (U+0078) в позиции 3")) << r.err;
}

TEST(Program, JsonKeysComeInStreamingOrder) {
    const Result r = RunCalc({"--json", "2+3*4"});
    ASSERT_EQ(r.status, kExitAnswer);
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& item : objects[0].items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"expression", "lists_emptied", "remainders", "actions",
                                        "ending", "answer_line", "caret", "changes"}));
    EXPECT_EQ(objects[0]["actions"].size(), 2u);
    EXPECT_EQ(objects[0]["remainders"].size(), 2u);
    EXPECT_EQ(objects[0]["answer_line"], "Ответ: 14");
}

// Arguments are all known at the start, so one bad expression stops the good ones too, and each
// bad one is named. The number counts expressions, not arguments: 2+x follows --json and 1+1 but
// is number 2.
TEST(Program, JsonArgumentsAreAllCheckedFirst) {
    const Result refused = RunCalc({"--json", "1+1", "2+x", "y"});
    EXPECT_EQ(refused.status, kExitBadUsage);
    EXPECT_EQ(refused.out, "") << "nothing is evaluated";
    EXPECT_TRUE(Contains(refused.err, "пример 2: ")) << refused.err;
    EXPECT_TRUE(Contains(refused.err, "пример 3: ")) << refused.err;

    const Result good = RunCalc({"--json", "2+3*4", "7/0"});
    // Unlike a run for a person, --json exits with success after 7/0, because the ending is told
    // in the object itself.
    EXPECT_EQ(good.status, kExitAnswer) << "every expression was evaluated";
    const auto objects = JsonLines(good.out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["answer_line"], "Ответ: 14");
    EXPECT_EQ(objects[1]["ending"], "message");
    EXPECT_EQ(objects[1]["answer_line"], "На ноль делить нельзя.");
}

TEST(Program, JsonStdinGoesOnPastARefusedLine) {
    const Result r = RunCalc({"--json"}, "2+3*4\r\n2+x\n\n(2+3)*4");
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_TRUE(Contains(r.err, "строка 2: ")) << r.err;
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["expression"], "2+3*4") << "the \\r is stripped";
    EXPECT_EQ(objects[0]["answer_line"], "Ответ: 14");
    // An empty line is the empty expression, which lacks a number.
    EXPECT_EQ(objects[1]["expression"], "");
    EXPECT_EQ(objects[1]["ending"], "check");
    EXPECT_EQ(objects[1]["answer_line"], "Не хватает числа.");
    // A real position at the start of the empty text, not the null that other endings have.
    EXPECT_EQ(objects[1]["caret"], 0);
    EXPECT_EQ(objects[2]["answer_line"], "Ответ: 20") << "a last line without a line end";
}

TEST(Program, JsonStdinIsReadFromATerminalToo) {
    // --json is for programs that feed it line by line, whatever its input is.
    TextInput in("1+1\n");
    in.terminal = true;
    const Result r = RunCalc({"--json"}, in);
    EXPECT_EQ(r.status, kExitAnswer);
    EXPECT_EQ(JsonLines(r.out).size(), 1u);
}

TEST(Program, JsonStdinWithoutLinesPrintsNothing) {
    const Result r = RunCalc({"--json"}, "");
    EXPECT_EQ(r.status, kExitAnswer);
    // Not even an empty line, which a program parsing line by line would fail on.
    EXPECT_EQ(r.out, "");
}

TEST(Program, HelpAndVersion) {
    const Result help = RunCalc({"--help"});
    EXPECT_EQ(help.status, kExitAnswer);
    EXPECT_TRUE(Contains(help.out, "--json"));
    EXPECT_TRUE(Contains(help.out, "Коды завершения"));
    const Result version = RunCalc({"--version"});
    EXPECT_EQ(version.status, kExitAnswer);
    EXPECT_EQ(version.out, "tavrix-calc 4.0\n");
}

TEST(Program, BoldIsWantedOnATerminalThatShowsItUnlessChosenOtherwise) {
    struct Case {
        ColorChoice color;
        OutputTerminal output;
        bool bold;
    };
    const Case cases[] = {
        {ColorChoice::Auto, {true, "xterm", ""}, true},
        {ColorChoice::Auto, {true, "", ""}, true},
        {ColorChoice::Auto, {false, "xterm", ""}, false},
        {ColorChoice::Auto, {true, "dumb", ""}, false},
        {ColorChoice::Auto, {true, "xterm", "1"}, false},
        {ColorChoice::Auto, {true, "xterm", "0"}, false},
        {ColorChoice::Always, {false, "dumb", "1"}, true},
        {ColorChoice::Never, {true, "xterm", ""}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoldWanted(c.color, c.output), c.bold)
            << static_cast<int>(c.color) << " " << c.output.isTerminal << " " << c.output.term
            << " " << c.output.noColor;
    }
}

/// `text` without its SGR sequences.
std::string WithoutSgr(std::string text) {
    for (std::size_t at = text.find('\x1b'); at != std::string::npos; at = text.find('\x1b', at)) {
        text.erase(at, text.find('m', at) + 1 - at);
    }
    return text;
}

TEST(Program, ColorChangesOnlyHowTheHumanReportLooks) {
    const Result bad = RunCalc({"--color=red", "2+3"});
    EXPECT_EQ(bad.status, kExitBadUsage);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(bad.err.starts_with("tavrix-calc: неверный параметр «--color=red»: нужно "
                                    "--color=auto, --color=always или --color=never\n"))
        << bad.err;
    EXPECT_TRUE(Contains(bad.err, "--help")) << bad.err;

    const std::string plain = RunCalc({"2*(3+4)-5"}).out;
    EXPECT_EQ(plain.find('\x1b'), std::string::npos) << "a string stream is no terminal";
    EXPECT_EQ(RunOnTerminal({"--color=never", "2*(3+4)-5"}).out, plain);
    for (const Result& r : {RunOnTerminal({"2*(3+4)-5"}), RunCalc({"--color=always", "2*(3+4)-5"}),
                            RunOnTerminal({"--color=always"}, "2*(3+4)-5\n")}) {
        EXPECT_EQ(r.status, kExitAnswer);
        EXPECT_TRUE(WithoutSgr(r.out).starts_with(plain)) << r.out;
    }
    const std::string json = RunCalc({"--json", "2*(3+4)-5"}).out;
    EXPECT_EQ(RunOnTerminal({"--json", "--color=always", "2*(3+4)-5"}).out, json);
    EXPECT_EQ(RunOnTerminal({"--json", "2*(3+4)-5"}).out, json);
}

/// Counts the changes a run tells its sink.
class ChangeCounter final : public engine::LineSink {
public:
    void listsEmptied() override {}
    void action(std::string_view /*line*/) override {}
    void remainder(std::string_view /*line*/) override {}
    void stepChanged(const engine::StepChange& /*change*/) override { ++changes; }
    void finished(const engine::RunEnd& /*end*/) override {}

    std::size_t changes = 0;
};

TEST(Program, BoldSetsWhatEachStepWroteInItsRemainder) {
    ChangeCounter counter;
    engine::Calculate("2+3", counter);
    if (counter.changes == 0) {
        GTEST_SKIP() << "the engine tells its sink no step's change yet";
    }
    // Step 1 writes the 7 of (3+4), step 2 the 14 of 2*7, step 3 the answer.
    const std::string remainders = "\nОстаток примера:\n"
                                   " 1) 2*\x1b[1m7\x1b[22m-5\n"
                                   " 2) \x1b[1m14\x1b[22m-5\n"
                                   " 3) \x1b[1m9\x1b[22m\n"
                                   "\nОтвет: 9\n";
    EXPECT_TRUE(RunOnTerminal({"2*(3+4)-5"}).out.ends_with(remainders))
        << RunOnTerminal({"2*(3+4)-5"}).out;
    EXPECT_TRUE(RunOnTerminal({}, "2*(3+4)-5\n").out.ends_with(remainders + "\n"));
    // The expression line and the action list stay plain.
    const std::string out = RunCalc({"--color=always", "2*(3+4)-5"}).out;
    EXPECT_EQ(out.find('\x1b'), out.find(remainders) + remainders.find('\x1b')) << out;
}

TEST(Program, AFailedWriteIsAToolFailure) {
    TextInput in("");
    std::ostringstream out;
    std::ostringstream err;
    // Set before the run, so every write is dropped without an exception. The evaluation itself
    // succeeds, and the program has to look at the stream's state to avoid reporting success for
    // an answer nobody received.
    out.setstate(std::ios::badbit);
    const std::vector<std::string_view> args = {"2+3*4"};
    EXPECT_EQ(RunProgram(args, in, out, err), kExitToolFailure);
    EXPECT_TRUE(Contains(err.str(), "не удалось записать"));
}

} // namespace
} // namespace tavrix::cli
