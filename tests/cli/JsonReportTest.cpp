// SPDX-License-Identifier: GPL-3.0-or-later
// The --json object as the sink writes it while a run goes; the runs are made up here, the
// real engine drives it in ProgramTest and in the test of the steps' changes below.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tavrix/cli/JsonReport.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

using engine::Ending;
using nlohmann::ordered_json;

struct Step {
    std::string action;
    std::string remainder;
    engine::StepChange change{};
};

/// Drives a report as the engine does and returns its one line.
std::string Report(std::string_view expression, bool listsEmptied, const std::vector<Step>& steps,
                   const engine::RunEnd& end) {
    std::ostringstream out;
    JsonReport report(out, expression);
    if (listsEmptied) {
        report.listsEmptied();
    }
    for (const Step& step : steps) {
        report.action(step.action);
        report.remainder(step.remainder);
        report.stepChanged(step.change);
    }
    report.finished(end);
    std::string text = out.str();
    EXPECT_TRUE(text.ends_with("}\n")) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one object, one line";
    return text;
}

// Works only on an ordered_json: the library's default json type sorts its keys, which would hide
// a wrong order.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

const std::vector<std::string> kKeyOrder = {"expression", "lists_emptied", "remainders", "actions",
                                            "ending",     "answer_line",   "caret",      "changes"};

TEST(JsonReport, AnswerHasTheEightKeysInOrder) {
    const std::string line = Report("2+3*4", true,
                                    {{" 1) 3*4= 12", " 1) 2+12", {{2, 3}, {2, 2}}},
                                     {" 2) 2+12= 14", " 2) 14", {{0, 4}, {0, 2}}}},
                                    {Ending::Answer, "Ответ: 14", 0, "14"});
    EXPECT_EQ(
        line,
        R"({"expression":"2+3*4","lists_emptied":true,)"
        R"("remainders":[" 1) 2+12"," 2) 14"],"actions":[" 1) 3*4= 12"," 2) 2+12= 14"],)"
        R"("ending":"answer","answer_line":"Ответ: 14","caret":null,)"
        R"("changes":[{"replaced":[2,3],"written":[2,2]},{"replaced":[0,4],"written":[0,2]}]})"
        "\n");
    EXPECT_EQ(Keys(ordered_json::parse(line)), kKeyOrder);
}

TEST(JsonReport, EndingsCaretAndLists) {
    struct Case {
        const char* name;
        bool listsEmptied;
        std::vector<Step> steps;
        engine::RunEnd end;
        const char* ending;
        ordered_json caret;
    };
    const Case cases[] = {
        // A failed bracket check keeps the previous lists; an operation check empties them.
        {"bracket_check",
         false,
         {},
         {Ending::Check, "Не хватает скобки: '')''", 4, "((5)"},
         "check",
         4},
        {"operation_check",
         true,
         {},
         {Ending::Check, "Два действия подряд.", 2, "5+*3"},
         "check",
         2},
        {"message",
         true,
         {{" 1) 0-4= -4", " 1) K(-4)"}},
         {Ending::Message, "Квадратный корень из -4 не вычисляется.", 0, "K(-4)"},
         "message",
         nullptr},
        // A caret left on another ending does not leak into the object.
        {"internal", true, {}, {Ending::Internal, "Ответ: ", 7, "x"}, "internal", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ordered_json object =
            ordered_json::parse(Report("e", c.listsEmptied, c.steps, c.end));
        EXPECT_EQ(Keys(object), kKeyOrder);
        EXPECT_EQ(object["lists_emptied"], c.listsEmptied);
        EXPECT_EQ(object["ending"], c.ending);
        EXPECT_EQ(object["answer_line"], c.end.answerLine);
        EXPECT_EQ(object["caret"], c.caret);
        EXPECT_EQ(object["actions"].size(), c.steps.size());
        EXPECT_EQ(object["remainders"].size(), c.steps.size());
        EXPECT_EQ(object["changes"].size(), c.steps.size()); // [] when no step was taken
    }
}

TEST(JsonReport, ChangesOfTheEnginesSteps) {
    struct Row {
        const char* run;
        std::size_t step;
        ordered_json change;
    };
    // Blanks and folded signs in the given text, a root after a number, brackets dropped
    // between two rows, and a sign the step turned.
    const Row rows[] = {
        {" 2 * ( 3 + 4 ) - 5", 1, {{"replaced", {5, 9}}, {"written", {2, 1}}}},
        {"--5+3", 1, {{"replaced", {2, 3}}, {"written", {0, 1}}}},
        {"2K(9)", 1, {{"replaced", {1, 4}}, {"written", {1, 2}}}},
        {"2*(((1+1)))", 2, {{"replaced", {0, 7}}, {"written", {0, 1}}}},
        {"1-(2-5)*2", 1, {{"replaced", {1, 6}}, {"written", {1, 2}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.run);
        std::ostringstream out;
        JsonReport report(out, row.run);
        engine::Calculate(row.run, report);
        const ordered_json object = ordered_json::parse(out.str());
        ASSERT_EQ(object["changes"].size(), object["actions"].size());
        EXPECT_EQ(object["changes"][row.step - 1], row.change);
    }
}

// After two steps the remainders array is still open and no action has been written, though both
// actions came before their remainders. The report has to keep the actions until finished(), which
// closes the first array and writes the second.
TEST(JsonReport, RemaindersGoOutAsTheyComeAndActionsAtTheEnd) {
    std::ostringstream out;
    JsonReport report(out, "2+3*4");
    report.listsEmptied();
    report.action(" 1) 3*4= 12");
    report.remainder(" 1) 2+12");
    report.action(" 2) 2+12= 14");
    report.remainder(" 2) 14");
    EXPECT_EQ(out.str(),
              R"({"expression":"2+3*4","lists_emptied":true,"remainders":[" 1) 2+12"," 2) 14")");
    report.finished({Ending::Answer, "Ответ: 14", 0, "14"});
    EXPECT_NE(out.str().find(R"(],"actions":[" 1) 3*4= 12"," 2) 2+12= 14"],"ending")"),
              std::string::npos)
        << out.str();
}

TEST(JsonReport, EscapesEveryString) {
    // The backslash of whole-number division is the one expression character JSON escapes.
    const std::string line =
        Report("10\\3", true, {{" 1) 10\\3= 3", " 1) 3\\1"}}, {Ending::Answer, "Ответ: 3", 0, "3"});
    // The raw string holds two backslashes, the JSON form of the single one in 10\3. Parsing below
    // must give the single one back, in the expression and in both lists.
    EXPECT_NE(line.find(R"("expression":"10\\3")"), std::string::npos) << line;
    const ordered_json object = ordered_json::parse(line);
    EXPECT_EQ(object["expression"], "10\\3");
    EXPECT_EQ(object["actions"][0], " 1) 10\\3= 3");
    EXPECT_EQ(object["remainders"][0], " 1) 3\\1");
}

} // namespace
} // namespace tavrix::cli
