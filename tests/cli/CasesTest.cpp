// SPDX-License-Identifier: GPL-3.0-or-later
// tavrix-calc in-process over the runs of cases.txt: each run's exit status and ending as
// the file states them, and its reports against the engine's run of the same expression,
// the report for a person laid out as its solution. The engine's run is of the text as the
// command line reads it, the foreign forms applied.

#include "TextInput.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tavrix/cli/CaretMarker.hpp>
#include <tavrix/cli/Program.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/solution/SolutionText.hpp>
#include <tavrix/text/ForeignForms.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

struct Case {
    int line = 0; ///< where the expression stands in cases.txt
    std::string expression;
    int status = -1;
    std::string ending;
};

std::vector<Case> ReadCases() {
    std::ifstream file(TAVRIX_CLI_CASES);
    std::vector<Case> cases;
    bool pending = false;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (!pending) {
            cases.push_back({number, line, -1, {}});
        } else {
            std::istringstream expected(line);
            expected >> cases.back().status >> cases.back().ending;
        }
        pending = !pending;
    }
    EXPECT_FALSE(pending) << "the last expression has no expected ending";
    return cases;
}

struct Output {
    int status = -1;
    std::string out;
};

Output RunCalc(std::vector<std::string_view> args, const std::string& input = "") {
    TextInput in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunProgram(args, in, out, err);
    EXPECT_EQ(err.str(), "");
    return {status, out.str()};
}

/// The text the engine runs for `given`: the command line reads it as the window pastes it.
std::string EngineText(const std::string& given) {
    return text::ApplyForeignForms(given, text::WhiteSpace::AsBlank).expression;
}

/// What a person reads of a run: its solution, or a failed check's message and caret.
std::string HumanReportOf(const std::string& expression, const engine::CalcRun& run) {
    if (run.ending == engine::Ending::Check) {
        return run.answerLine + "\n" + CaretMarker(expression, static_cast<std::size_t>(run.caret));
    }
    std::string report = solution::SolutionText(expression, run);
    if (run.ending == engine::Ending::Internal) {
        report += engine::InternalErrorText(product::kContactAddress) + "\n";
    }
    return report;
}

TEST(CaseFile, HumanReportIsTheEnginesRunLaidOut) {
    const std::vector<Case> cases = ReadCases();
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE("cases.txt:" + std::to_string(c.line) + ": " + c.expression);
        const Output output = RunCalc({c.expression});
        EXPECT_EQ(output.status, c.status);
        const std::string ran = EngineText(c.expression);
        EXPECT_EQ(output.out, HumanReportOf(ran, engine::Calculate(ran)));
    }
}

TEST(CaseFile, JsonReportsAreTheEnginesRunsInOneProcess) {
    const std::vector<Case> cases = ReadCases();
    std::string input;
    for (const Case& c : cases) {
        input += c.expression + "\n";
    }
    const Output output = RunCalc({"--json"}, input);
    EXPECT_EQ(output.status, 0) << "every expression was evaluated";
    std::istringstream objects(output.out);
    for (const Case& c : cases) {
        SCOPED_TRACE("cases.txt:" + std::to_string(c.line) + ": " + c.expression);
        std::string line;
        ASSERT_TRUE(std::getline(objects, line));
        const auto object = nlohmann::json::parse(line);
        const std::string ran = EngineText(c.expression);
        const engine::CalcRun run = engine::Calculate(ran);
        EXPECT_EQ(object["expression"], ran);
        EXPECT_EQ(object["ending"], c.ending);
        EXPECT_EQ(object["lists_emptied"], run.listsEmptied);
        EXPECT_EQ(object["actions"], run.actions);
        EXPECT_EQ(object["remainders"], run.remainders);
        EXPECT_EQ(object["answer_line"], run.answerLine);
        if (run.ending == engine::Ending::Check) {
            EXPECT_EQ(object["caret"], run.caret);
        } else {
            EXPECT_TRUE(object["caret"].is_null());
        }
    }
}

} // namespace
} // namespace tavrix::cli
