#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tavrix/cli/JsonReport.hpp>

namespace tavrix::cli {
namespace {

using engine::CalcRun;
using engine::Ending;
using nlohmann::json;

CalcRun AnswerRun() {
    CalcRun run;
    run.ending = Ending::Answer;
    run.answerLine = "Ответ: 14";
    run.listsEmptied = true;
    run.actions = {" 1) 3*4= 12", " 2) 2+12= 14"};
    run.remainders = {" 1) 2+12", " 2) 14"};
    run.workExpr = "14";
    return run;
}

CalcRun CheckRun() {
    CalcRun run;
    run.ending = Ending::Check;
    run.answerLine = "Не хватает скобки: '')''";
    run.caret = 4;
    run.listsEmptied = false;
    return run;
}

CalcRun MessageRun() {
    CalcRun run;
    run.ending = Ending::Message;
    run.answerLine = "Квадратный корень из -4 не вычисляется.";
    run.listsEmptied = true;
    run.actions = {" 1) 0-4= -4"};
    run.remainders = {" 1) K(-4)"};
    return run;
}

CalcRun InternalRun() {
    CalcRun run;
    run.ending = Ending::Internal;
    run.answerLine = "Ответ: ";
    run.listsEmptied = true;
    // A caret the engine left behind must not leak into a non-check object.
    run.caret = 7;
    return run;
}

json Report(std::string_view expression, const CalcRun& run) {
    const std::string line = JsonReport(expression, run);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one object, one line";
    return json::parse(line);
}

void ExpectExactKeys(const json& object) {
    std::set<std::string> keys;
    for (const auto& item : object.items()) {
        keys.insert(item.key());
    }
    const std::set<std::string> expected = {"expression",    "ending",  "answer_line", "caret",
                                            "lists_emptied", "actions", "remainders"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(object["expression"].is_string());
    EXPECT_TRUE(object["ending"].is_string());
    EXPECT_TRUE(object["answer_line"].is_string());
    EXPECT_TRUE(object["lists_emptied"].is_boolean());
    EXPECT_TRUE(object["actions"].is_array());
    EXPECT_TRUE(object["remainders"].is_array());
}

TEST(JsonReport, AnswerCarriesTheListsWhole) {
    const json object = Report("2+3*4", AnswerRun());
    ExpectExactKeys(object);
    EXPECT_EQ(object["expression"], "2+3*4");
    EXPECT_EQ(object["ending"], "answer");
    EXPECT_EQ(object["answer_line"], "Ответ: 14");
    EXPECT_TRUE(object["caret"].is_null());
    EXPECT_EQ(object["lists_emptied"], true);
    EXPECT_EQ(object["actions"], json({" 1) 3*4= 12", " 2) 2+12= 14"}));
    EXPECT_EQ(object["remainders"], json({" 1) 2+12", " 2) 14"}));
}

TEST(JsonReport, CheckHasANumericCaretAndKeepsTheLists) {
    const json object = Report("((5)", CheckRun());
    ExpectExactKeys(object);
    EXPECT_EQ(object["ending"], "check");
    EXPECT_EQ(object["answer_line"], "Не хватает скобки: '')''");
    ASSERT_TRUE(object["caret"].is_number_integer());
    EXPECT_EQ(object["caret"], 4);
    EXPECT_EQ(object["lists_emptied"], false);
    EXPECT_EQ(object["actions"], json::array());
}

TEST(JsonReport, MessageAndInternalHaveANullCaret) {
    const json message = Report("K(0-4)", MessageRun());
    ExpectExactKeys(message);
    EXPECT_EQ(message["ending"], "message");
    EXPECT_TRUE(message["caret"].is_null());
    EXPECT_EQ(message["remainders"], json({" 1) K(-4)"}));

    const json internal = Report("2*((5))", InternalRun());
    ExpectExactKeys(internal);
    EXPECT_EQ(internal["ending"], "internal");
    EXPECT_EQ(internal["answer_line"], "Ответ: ");
    EXPECT_TRUE(internal["caret"].is_null());
}

TEST(JsonReport, EscapesWhatJsonNeedsEscaped) {
    // The backslash of whole-number division is the one expression character JSON escapes.
    const std::string line = JsonReport("10\\3", AnswerRun());
    EXPECT_NE(line.find(R"("expression":"10\\3")"), std::string::npos) << line;
    EXPECT_EQ(json::parse(line)["expression"], "10\\3");
}

} // namespace
} // namespace tavrix::cli
