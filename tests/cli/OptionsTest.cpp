// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <tavrix/cli/Options.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

// Checks how ParseOptions sorts arguments into a mode and a list of expressions, or refuses them
// with an error text. A minus at the front does not make an option by itself, since expressions
// can start with one. The good cases expect an empty error and the bad ones a fragment of the
// message, so callers can tell the two apart by the error alone.
ParsedOptions Parse(std::vector<std::string_view> args) {
    return ParseOptions(args);
}

struct GoodCase {
    std::vector<std::string_view> args;
    Mode mode;
    std::vector<std::string> expressions;
};

TEST(Options, TellsOptionsFromExpressions) {
    const std::vector<GoodCase> cases = {
        {{"2+3*4"}, Mode::Human, {"2+3*4"}},
        // No expression: the program reads them from standard input.
        {{}, Mode::Human, {}},
        // Expressions that start with a minus are not options.
        {{"-5+2"}, Mode::Human, {"-5+2"}},
        {{"-K(4)"}, Mode::Human, {"-K(4)"}},
        {{"-K(9)+1"}, Mode::Human, {"-K(9)+1"}},
        {{"-k(9)+1"}, Mode::Human, {"-k(9)+1"}},
        {{"-√16"}, Mode::Human, {"-√16"}},
        {{"-,5"}, Mode::Human, {"-,5"}},
        {{"--5"}, Mode::Human, {"--5"}},
        {{"-"}, Mode::Human, {"-"}},
        {{""}, Mode::Human, {""}},
        {{"--", "--json"}, Mode::Human, {"--json"}},
        {{"--json"}, Mode::Json, {}},
        {{"--json", "1", "-2"}, Mode::Json, {"1", "-2"}},
        {{"1", "--json"}, Mode::Json, {"1"}},
        {{"--json", "--", "--help"}, Mode::Json, {"--help"}},
        {{"-h"}, Mode::Help, {}},
        {{"--json", "--help", "1"}, Mode::Help, {"1"}},
        {{"--version"}, Mode::Version, {}},
        {{"--raw", "2E5"}, Mode::Human, {"2E5"}},
        {{"--json", "--raw"}, Mode::Json, {}},
    };
    for (const GoodCase& c : cases) {
        const ParsedOptions parsed = Parse(c.args);
        const std::string label = c.args.empty() ? "" : std::string(c.args.front());
        EXPECT_EQ(parsed.error, "") << label;
        EXPECT_EQ(parsed.options.mode, c.mode) << label;
        EXPECT_EQ(parsed.options.expressions, c.expressions) << label;
    }
}

TEST(Options, RawIsRecorded) {
    EXPECT_TRUE(Parse({"--raw", "1"}).options.raw);
    EXPECT_TRUE(Parse({"1", "--raw"}).options.raw);
    EXPECT_FALSE(Parse({"1"}).options.raw);
    EXPECT_FALSE(Parse({"--", "--raw"}).options.raw) << "after -- it is an expression";
}

TEST(Options, ColorIsRecordedTheLastOneWinning) {
    const std::vector<std::pair<std::vector<std::string_view>, ColorChoice>> cases = {
        {{"1"}, ColorChoice::Auto},
        {{"--color=always", "1"}, ColorChoice::Always},
        {{"1", "--color=never"}, ColorChoice::Never},
        {{"--color=never", "--color=auto", "1"}, ColorChoice::Auto},
        {{"--json", "--color=always"}, ColorChoice::Always},
    };
    for (const auto& [args, color] : cases) {
        const ParsedOptions parsed = Parse(args);
        EXPECT_EQ(parsed.error, "") << args.front();
        EXPECT_EQ(parsed.options.color, color) << args.front();
    }
    EXPECT_EQ(Parse({"--", "--color=always"}).options.expressions,
              std::vector<std::string>{"--color=always"});
}

TEST(Options, BadUsage) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"1", "2"}, "ровно один пример"},
        {{"--frobnicate", "1"}, "«--frobnicate»"},
        {{"-x"}, "«-x»"},
        {{"--json=1"}, "«--json=1»"},
        {{"--help", "--bogus"}, "«--bogus»"},
        {{"-V"}, "неизвестный параметр «-V»"},
        {{"-E5"}, "«-E5»"},
        {{"--Raw"}, "«--Raw»"},
        {{"--пример"}, "«--пример»"},
        {{"2", "-K"}, "ровно один пример"},
        {{"--color=red", "1"},
         "неверный параметр «--color=red»: нужно --color=auto, "
         "--color=always или --color=never"},
        {{"--color", "1"}, "неверный параметр «--color»"},
        {{"--color=", "1"}, "«--color=»"},
        {{"--color=Always", "1"}, "«--color=Always»"},
        {{"--colour=always", "1"}, "неизвестный параметр «--colour=always»"},
        {{"--help", "--color=no"}, "«--color=no»"},
    };
    for (const auto& [args, fragment] : cases) {
        const ParsedOptions parsed = Parse(args);
        EXPECT_NE(parsed.error.find(fragment), std::string::npos) << "error was: " << parsed.error;
    }
}

} // namespace
} // namespace tavrix::cli
