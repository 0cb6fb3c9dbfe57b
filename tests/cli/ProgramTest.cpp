// tavrix-calc run in-process on the real engine. Expected answers are worked out by hand from
// the calculator's rules (2+3*4 multiplies first: 14).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tavrix/cli/ExitStatus.hpp>
#include <tavrix/cli/Program.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

Result RunCalc(std::vector<std::string_view> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Result result;
    result.status = RunProgram(args, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::json::parse(line));
    }
    return objects;
}

TEST(Program, HumanAnswer) {
    const Result r = RunCalc({"2+3*4"});
    EXPECT_EQ(r.status, kExitAnswer);
    EXPECT_NE(r.out.find("Список действий:\n 1) 3*4= 12\n 2) 2+12= 14\n"), std::string::npos)
        << r.out;
    EXPECT_TRUE(r.out.ends_with("\nОтвет: 14\n")) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(Program, HumanEndingsOtherThanAnAnswerExitWithOne) {
    EXPECT_EQ(RunCalc({"5+*3"}).status, kExitOtherEnding);
    EXPECT_EQ(RunCalc({"7/0"}).status, kExitOtherEnding);
    EXPECT_EQ(RunCalc({"2*((5))"}).status, kExitOtherEnding);
}

TEST(Program, RefusedInputIsNotEvaluated) {
    const Result r = RunCalc({"2+x"});
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("«x» (U+0078) в позиции 3"), std::string::npos) << r.err;
}

TEST(Program, BadUsagePrintsAHint) {
    const Result r = RunCalc({});
    EXPECT_EQ(r.status, kExitBadUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
}

TEST(Program, JsonArgumentsAreAllCheckedFirst) {
    const Result refused = RunCalc({"--json", "1+1", "2+x", "y"});
    EXPECT_EQ(refused.status, kExitBadUsage);
    EXPECT_EQ(refused.out, "") << "nothing is evaluated";
    EXPECT_NE(refused.err.find("пример 2: "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("пример 3: "), std::string::npos) << refused.err;

    const Result good = RunCalc({"--json", "2+3*4", "7/0"});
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
    EXPECT_NE(r.err.find("строка 2: "), std::string::npos) << r.err;
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["expression"], "2+3*4") << "the \\r is stripped";
    EXPECT_EQ(objects[0]["answer_line"], "Ответ: 14");
    // An empty line is the empty expression, which lacks a number.
    EXPECT_EQ(objects[1]["expression"], "");
    EXPECT_EQ(objects[1]["ending"], "check");
    EXPECT_EQ(objects[1]["answer_line"], "Не хватает числа.");
    EXPECT_EQ(objects[1]["caret"], 0);
    EXPECT_EQ(objects[2]["answer_line"], "Ответ: 20") << "a last line without a line end";
}

TEST(Program, JsonStdinWithoutLinesPrintsNothing) {
    const Result r = RunCalc({"--json"}, "");
    EXPECT_EQ(r.status, kExitAnswer);
    EXPECT_EQ(r.out, "");
}

TEST(Program, HelpAndVersion) {
    const Result help = RunCalc({"--help"});
    EXPECT_EQ(help.status, kExitAnswer);
    EXPECT_NE(help.out.find("--json"), std::string::npos);
    EXPECT_NE(help.out.find("Коды завершения"), std::string::npos);
    const Result version = RunCalc({"--version"});
    EXPECT_EQ(version.status, kExitAnswer);
    EXPECT_EQ(version.out, "tavrix-calc 4.0\n");
}

TEST(Program, AFailedWriteIsAToolFailure) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    out.setstate(std::ios::badbit);
    const std::vector<std::string_view> args = {"2+3*4"};
    EXPECT_EQ(RunProgram(args, in, out, err), kExitToolFailure);
    EXPECT_NE(err.str().find("не удалось записать"), std::string::npos);
}

} // namespace
} // namespace tavrix::cli
