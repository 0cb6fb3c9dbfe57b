// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `tavrix`: which arguments are answered before the window exists, and
// what is wrong with the arguments that QApplication leaves over.

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <tavrix/app/CommandLine.hpp>

namespace tavrix::app {
namespace {

// Checks two functions over the program's arguments with tables of cases: FindEarlyRequest, which
// picks out help or version among other arguments, and LeftoverArgumentsError, whose text is
// compared whole. Each table row becomes one named test of a parameterised suite. Arguments() puts
// the program name first, as argv does, and decodes the rest from UTF-8, so a row lists just what
// follows the name.
QStringList Arguments(const std::vector<const char*>& given) {
    QStringList arguments{QStringLiteral("tavrix")};
    for (const char* argument : given) {
        arguments << QString::fromUtf8(argument);
    }
    return arguments;
}

struct EarlyCase {
    const char* name;
    std::vector<const char*> arguments;
    EarlyRequest expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the struct's raw bytes.
void PrintTo(const EarlyCase& entry, std::ostream* out) {
    *out << entry.name;
}

class EarlyRequests : public testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyRequests, AreFoundAmongAnyOtherArguments) {
    EXPECT_EQ(FindEarlyRequest(Arguments(GetParam().arguments)), GetParam().expected);
}

// The rows fix the precedence: help beats version even when "--version" stands first, and "--"
// ends the search, so the "--help" after it gives None.
const EarlyCase kEarlyCases[] = {
    {"Nothing", {}, EarlyRequest::None},
    {"LongHelp", {"--help"}, EarlyRequest::Help},
    {"ShortHelp", {"-h"}, EarlyRequest::Help},
    {"Version", {"--version"}, EarlyRequest::Version},
    {"HelpWinsOverVersion", {"--version", "--help"}, EarlyRequest::Help},
    {"AfterAQtOption", {"-platform", "offscreen", "--version"}, EarlyRequest::Version},
    {"AfterAnUnknownOption", {"--frobnicate", "-h"}, EarlyRequest::Help},
    {"AfterAnArgument", {"file.txt", "--help"}, EarlyRequest::Help},
    // One-dash Qt options are whole names: "-stylesheet" holds an "h" but asks for no help.
    {"QtOptionWithAnH", {"-stylesheet", "dark.qss"}, EarlyRequest::None},
    {"QtOptionsOnly", {"-platform", "offscreen", "-reverse"}, EarlyRequest::None},
    {"UnknownOnly", {"--frobnicate"}, EarlyRequest::None},
    {"AfterTheEndOfOptions", {"--", "--help"}, EarlyRequest::None},
};

// The row's name becomes the end of the test's name, so it must be unique in its table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, EarlyRequests, testing::ValuesIn(kEarlyCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct LeftoverCase {
    const char* name;
    std::vector<const char*> arguments;
    const char* error; ///< empty when nothing is wrong
};

void PrintTo(const LeftoverCase& entry, std::ostream* out) {
    *out << entry.name;
}

class LeftoverArguments : public testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverArguments, NameTheFirstOneThatIsWrong) {
    EXPECT_EQ(LeftoverArgumentsError(Arguments(GetParam().arguments)), GetParam().error);
}

// The first wrong argument decides the message: with "2+2" before "--frobnicate", the text is
// about the superfluous argument and not the unknown option. After "--" even "--help" counts as a
// plain argument, and so does a lone "-".
const LeftoverCase kLeftoverCases[] = {
    {"Nothing", {}, ""},
    {"EndOfOptionsAlone", {"--"}, ""},
    {"UnknownLong", {"--frobnicate", "x"}, "неизвестный параметр «--frobnicate»"},
    {"UnknownShort", {"-x"}, "неизвестный параметр «-x»"},
    {"Argument",
     {"2+2", "--frobnicate"},
     "лишний аргумент «2+2»: окно не принимает ни файлов, ни примеров"},
    {"LoneDash", {"-"}, "лишний аргумент «-»: окно не принимает ни файлов, ни примеров"},
    {"OptionAfterTheEndOfOptions",
     {"--", "--help"},
     "лишний аргумент «--help»: окно не принимает ни файлов, ни примеров"},
    {"Cyrillic", {"пример"}, "лишний аргумент «пример»: окно не принимает ни файлов, ни примеров"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, LeftoverArguments, testing::ValuesIn(kLeftoverCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tavrix::app
