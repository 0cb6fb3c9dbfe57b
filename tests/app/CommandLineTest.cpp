// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `tavrix`, read whole before the window exists: what it asks for, Qt's
// own options with their values, and the first thing that is wrong.

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <tavrix/app/CommandLine.hpp>
#include <vector>

namespace tavrix::app {
namespace {

// Puts a program name first, as argv does, so a row lists just what follows it. The "Nothing" row
// thus still hands the parser one element, and the "EndOfOptionsAlone" row hands it two.
QStringList Arguments(const std::vector<const char*>& given) {
    QStringList arguments{QStringLiteral("tavrix")};
    for (const char* argument : given) {
        // Rows such as "Cyrillic" hold letters beyond ASCII; reading them as UTF-8 lets the
        // argument match its quotation in the expected message.
        arguments << QString::fromUtf8(argument);
    }
    return arguments;
}

// The shared tail of the surplus-argument messages. Rows join it to a std::string, because two
// character arrays cannot be added.
constexpr char kNotAFileNorAnExample[] = ": окно не принимает ни файлов, ни примеров";

// One command line and what parsing it must give. Request and error are independent: "--frobnicate
// -h" expects Help together with an error.
struct ReadCase {
    const char* name;
    std::vector<const char*> arguments;
    EarlyRequest request;
    std::string error; ///< empty when nothing is wrong
    // Last and defaulted, so that just the rows with --xdg-settings need to state it.
    bool xdgSettings = false;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in messages; without
// it a failing row would print as raw bytes.
void PrintTo(const ReadCase& entry, std::ostream* out) {
    *out << entry.name;
}

class CommandLineReading : public testing::TestWithParam<ReadCase> {};

// The three results are checked with EXPECT, so one mismatch does not hide the others in the same
// row.
TEST_P(CommandLineReading, FindsTheRequestAndTheFirstFault) {
    const CommandLine read = ParseCommandLine(Arguments(GetParam().arguments));
    EXPECT_EQ(read.request, GetParam().request);
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_EQ(read.xdgSettings, GetParam().xdgSettings);
}

using enum EarlyRequest;

// Help wins by rank, not by place: it is expected even after --version. Errors go by place: "2+2
// --bogus" reports 2+2 and not the option after it.
const ReadCase kReadCases[] = {
    {"Nothing", {}, None, ""},
    {"LongHelp", {"--help"}, Help, ""},
    {"ShortHelp", {"-h"}, Help, ""},
    {"Version", {"--version"}, Version, ""},
    {"HelpWinsOverVersion", {"--version", "--help"}, Help, ""},
    {"AfterAQtOption", {"-platform", "offscreen", "--version"}, Version, ""},
    {"HelpDespiteAnUnknownOption",
     {"--frobnicate", "-h"},
     Help,
     "неизвестный параметр «--frobnicate»"},
    {"XdgSettings", {"--xdg-settings"}, None, "", true},
    {"XdgSettingsTakesNoValue",
     {"--xdg-settings", "/tmp"},
     None,
     std::string("лишний аргумент «/tmp»") + kNotAFileNorAnExample,
     true},
    // Qt's options, with one dash or two, and their values.
    {"Platform", {"-platform", "offscreen"}, None, ""},
    {"PlatformWithTwoDashes", {"--platform", "offscreen"}, None, ""},
    {"StyleAsTwoArguments", {"-style", "Fusion"}, None, ""},
    {"StyleWithEqualsSign", {"--style=Fusion"}, None, ""},
    {"Reverse", {"-reverse"}, None, ""},
    {"ManyAtOnce",
     {"-display", ":1", "-reverse", "-stylesheet", "dark.qss", "-qwindowtitle", "-h",
      "--widgetcount", "-qmljsdebugger=port:1234", "-name", "x", "-nograb"},
     None,
     ""},
    // One-dash Qt options are whole names: "-stylesheet" holds an "h" but asks for no help,
    // and the value after an option that takes one is never read as an option.
    {"ValueThatLooksLikeHelp", {"-qwindowtitle", "--help"}, None, ""},
    {"ValueMissing", {"-platform"}, None, "параметру «-platform» нужно значение"},
    {"ValueGluedWhereQtTakesNone", {"-platform=xcb"}, None, "неизвестный параметр «-platform=xcb»"},
    {"DebuggerWithoutEqualsSign",
     {"-qmljsdebugger", "port:1"},
     None,
     "параметр «-qmljsdebugger» пишется со значением через «=»"},
    {"UnknownLong", {"--bogus", "x"}, None, "неизвестный параметр «--bogus»"},
    {"UnknownShort", {"-x"}, None, "неизвестный параметр «-x»"},
    {"OptionOfAnotherToolkit", {"--fn", "Sans"}, None, "неизвестный параметр «--fn»"},
    {"Argument",
     {"2+2", "--bogus"},
     None,
     std::string("лишний аргумент «2+2»") + kNotAFileNorAnExample},
    {"LoneDash", {"-"}, None, std::string("лишний аргумент «-»") + kNotAFileNorAnExample},
    {"EndOfOptionsAlone", {"--"}, None, ""},
    {"ArgumentAfterTheEndOfOptions",
     {"--", "x"},
     None,
     std::string("лишний аргумент «x»") + kNotAFileNorAnExample},
    {"OptionAfterTheEndOfOptions",
     {"--", "--help"},
     None,
     std::string("лишний аргумент «--help»") + kNotAFileNorAnExample},
    {"Cyrillic", {"пример"}, None, std::string("лишний аргумент «пример»") + kNotAFileNorAnExample},
};

// GoogleTest builds the test names from these, so a new row needs a unique name of ASCII letters
// and digits, even when its arguments are Cyrillic.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineReading, testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CommandLinePlatform, KeepsThePlatformAndItsPluginFolder) {
    // One option has two dashes and the other one, and both values must be kept. The platform
    // keeps its ":nograb" part too.
    const CommandLine read =
        ParseCommandLine(Arguments({"--platformpluginpath", "/opt/qt", "-platform", "xcb:nograb"}));
    EXPECT_EQ(read.platform, QStringLiteral("xcb:nograb"));
    EXPECT_EQ(read.platformPluginPath, QStringLiteral("/opt/qt"));
}

TEST(PlatformNames, UnknownNameIsNamedWithTheInstalledOnes) {
    // Deliberately out of alphabetical order: the messages below list "offscreen, xcb", so the
    // names must have been sorted.
    const QStringList installed{QStringLiteral("xcb"), QStringLiteral("offscreen")};
    EXPECT_EQ(UnknownPlatformError(QStringLiteral("offscreen"), installed), "");
    EXPECT_EQ(UnknownPlatformError(QStringLiteral("XCB:nograb"), installed), "")
        << "Qt reads the name in any case and its options after a colon";
    // In a list joined by semicolons the first name decides: wayland is reported although xcb,
    // which follows it, is installed.
    EXPECT_EQ(UnknownPlatformError(QStringLiteral("wayland;xcb"), installed),
              "неизвестная платформа Qt «wayland»; установлены: offscreen, xcb");
    EXPECT_EQ(UnknownPlatformError(QStringLiteral("bogus"), installed),
              "неизвестная платформа Qt «bogus»; установлены: offscreen, xcb");
    // With no name between the separators, the text is quoted as given and the installed platforms
    // are left out.
    EXPECT_EQ(UnknownPlatformError(QStringLiteral(";"), installed), "неизвестная платформа Qt «;»");
}

} // namespace
} // namespace tavrix::app
