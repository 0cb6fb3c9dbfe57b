// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on its own: what the reader makes of a file, the exact bytes the writer
// leaves, and the working directory both follow.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/support/Files.hpp>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/support/WorkingDirectory.hpp>
#include <unistd.h>

namespace tavrix::platform {
namespace {

using support::FileBytes;
using support::WorkingDirectory;
using support::WriteFileBytes;

// One row of the reader's table: the bytes of a file and what ParseSettings must make of them.
struct ReaderCase {
    const char* name;
    QByteArray contents;
    // Three outcomes, not two: true and false are answers read from the file, while nullopt says
    // that the file gave none. Blanks alone give nullopt, yet "abc" gives false.
    std::optional<bool> expected;
};

// GoogleTest finds this overload by the argument's type and uses it for the parameter in failure
// messages. It shows the bytes, since the row's name is already part of the test's name.
void PrintTo(const ReaderCase& entry, std::ostream* out) {
    PrintTo(entry.contents, out);
}

class SettingsReader : public testing::TestWithParam<ReaderCase> {};

// The rows fix these rules: leading blanks and line breaks are skipped, a blank, comma or line end
// closes the item, and only a whole number other than zero turns the option on. So "007" is true
// and "0 1" is false, but "1abc" and "1.5" are false too, because the item as a whole is no
// integer.
TEST_P(SettingsReader, ReadsTheFirstItem) {
    EXPECT_EQ(ParseSettings(GetParam().contents), GetParam().expected);
}

// nullopt: nothing to read, so the option keeps what it had (off at start-up).
const ReaderCase kReaderCases[] = {
    {"WrittenOne", " 1 \r\n", true},
    {"WrittenZero", " 0 \r\n", false},
    {"DigitAndLineEnd", "1\r\n", true},
    {"TwoAndLineEnd", "2\r\n", true},
    {"DigitOnly", "1", true},
    {"UnixLineEnd", "1\n", true},
    {"BlanksAround", " 1 ", true},
    {"Zero", "0", false},
    {"LeadingZeros", "007", true},
    {"ManyZeros", "000", false},
    {"MinusZero", "-0", false},
    {"Two", "2", true},
    {"MinusOne", "-1", true},
    {"PlusOne", "+1", true},
    {"BeyondInt32", "99999999999999999999", true},
    {"CommaEndsItem", "1,5", true},
    {"ZeroThenComma", "0,9", false},
    {"LineBreaksFirst", "\r\n\r\n  \t1", true},
    {"SecondItemIgnored", "0 1", false},
    {"Letters", "abc", false},
    {"WordOn", "on\r\n", false},
    {"LettersFirst", "abc 1", false},
    {"DigitsThenLetters", "1abc", false},
    {"DecimalPoint", "1.5", false},
    {"SignAlone", "-", false},
    {"CommaFirst", ",1", false},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", " \r\n \t", std::nullopt},
};

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Items, SettingsReader, testing::ValuesIn(kReaderCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The two forms differ only in the second byte, 30 or 31, the digit between two blanks; 0D 0A ends
// the line.
TEST(SettingsWriter, WritesExactlyFiveBytes) {
    EXPECT_EQ(SettingsFileBytes(false), QByteArray::fromHex("2030200D0A"));
    EXPECT_EQ(SettingsFileBytes(true), QByteArray::fromHex("2031200D0A"));

    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFileName);
    ASSERT_TRUE(WriteSettingsFile(path, false));
    EXPECT_EQ(FileBytes(path), QByteArray::fromHex("2030200D0A"));
    // The first save had to create the file; this one meets an existing file, so both cases are
    // checked for exact bytes.
    ASSERT_TRUE(WriteSettingsFile(path, true));
    EXPECT_EQ(FileBytes(path), QByteArray::fromHex("2031200D0A"));
    EXPECT_EQ(ReadSettingsFile(path), true);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{kSettingsFileName})
        << "nothing but the settings file is left behind";
}

// The old text is 24 bytes long. A save that only wrote over its start would leave 19 old bytes
// behind the new five.
TEST(SettingsWriter, ReplacesALongerFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFileName);
    ASSERT_TRUE(WriteFileBytes(path, "12345678 and more text\r\n"));
    ASSERT_TRUE(WriteSettingsFile(path, false));
    EXPECT_EQ(FileBytes(path), QByteArray::fromHex("2030200D0A"));
}

TEST(SettingsFaults, ReaderPassesOverWhatCannotBeRead) {
    QTemporaryDir dir;
    EXPECT_EQ(ReadSettingsFile(dir.filePath("missing.ini")), std::nullopt);
    // A folder must give nullopt and not false, or the caller would take it for a stored "off".
    EXPECT_EQ(ReadSettingsFile(dir.path()), std::nullopt) << "a folder in the file's place";
}

TEST(SettingsFaults, WriterReportsAPlaceThatCannotHoldTheFile) {
    QTemporaryDir dir;
    // A file where a folder of the path should be stops even a writer that may write anywhere.
    ASSERT_TRUE(WriteFileBytes(dir.filePath("plain-file"), "x"));
    EXPECT_FALSE(WriteSettingsFile(dir.filePath("plain-file/Tavrix.ini"), true));

    QDir(dir.path()).mkdir(kSettingsFileName);
    // A regular file can neither be renamed over a folder nor written into one, so the save has to
    // report failure.
    EXPECT_FALSE(WriteSettingsFile(dir.filePath(kSettingsFileName), true))
        << "a folder in the file's place";
}

// Mode 0500 on the folder stops new names and renames, but not writing to a file already there
// that its owner may write. Going from 0 to 1 makes the bytes prove that the save took place.
TEST(SettingsFaults, WritableFileInReadOnlyFolderIsStillWritten) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, whom a read-only folder does not stop; the entry "
                        "platform.unprivileged runs this case as uid 65534";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFileName);
    ASSERT_TRUE(WriteFileBytes(path, " 0 \r\n"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool written = WriteSettingsFile(path, true);
    // Write permission comes back before the checks, so that the temporary folder can be emptied
    // and removed even when one of them fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(written);
    EXPECT_EQ(FileBytes(path), QByteArray::fromHex("2031200D0A"));
}

// The counterpart of the case above: with no file there to write into, one would have to be
// created, and the folder forbids that.
TEST(SettingsFaults, ReadOnlyFolderWithoutTheFileIsPassedOver) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, whom a read-only folder does not stop; the entry "
                        "platform.unprivileged runs this case as uid 65534";
    }
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool written = WriteSettingsFile(dir.filePath(kSettingsFileName), true);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(dir.filePath(kSettingsFileName)));
}

TEST(SettingsPath, FollowsTheWorkingDirectoryOfTheMoment) {
    QTemporaryDir first;
    QTemporaryDir second;
    // Declared after both temporary folders, so it is destroyed before them and the process has
    // left the folder by the time it is removed.
    const WorkingDirectory inFirst(first.path());
    const QString firstPath = SettingsFilePath();
    ASSERT_TRUE(WriteSettingsFile(firstPath, true));
    {
        const WorkingDirectory inSecond(second.path());
        EXPECT_EQ(SettingsFilePath(), QDir(second.path()).absoluteFilePath(kSettingsFileName));
        EXPECT_EQ(ReadSettingsFile(SettingsFilePath()), std::nullopt)
            << "the copy in the other folder is not seen";
    }
    // A path already taken is absolute and stays the same when the working directory changes; only
    // a new call to SettingsFilePath follows the change.
    EXPECT_EQ(firstPath, QDir(first.path()).absoluteFilePath(kSettingsFileName));
    EXPECT_EQ(ReadSettingsFile(SettingsFilePath()), true);
}

struct ConfigFolderCase {
    const char* name;
    const char* xdgConfigHome;
    const char* home;
    // Held as text and turned into a QString before comparing, since comparing the pointers would
    // compare addresses. nullopt means that neither variable gives a usable folder.
    std::optional<const char*> expected;
};

void PrintTo(const ConfigFolderCase& entry, std::ostream* out) {
    *out << entry.name;
}

class UserConfigFolder : public testing::TestWithParam<ConfigFolderCase> {};

// An absolute xdgConfigHome wins; otherwise an absolute home is used with ".config" added;
// otherwise there is no path. So "cfg" with "/home/u" gives "/home/u/.config/tavrix/Tavrix.ini".
// Both values are passed as arguments, so the test leaves the process's environment alone.
TEST_P(UserConfigFolder, TakesOnlyAnAbsolutePath) {
    const std::optional<QString> path = UserConfigSettingsPath(
        QString::fromUtf8(GetParam().xdgConfigHome), QString::fromUtf8(GetParam().home));
    if (!GetParam().expected) {
        EXPECT_EQ(path, std::nullopt);
    } else {
        EXPECT_EQ(path, QString::fromUtf8(*GetParam().expected));
    }
}

const ConfigFolderCase kConfigFolderCases[] = {
    {"XdgConfigHome", "/srv/cfg", "/home/u", "/srv/cfg/tavrix/Tavrix.ini"},
    {"XdgConfigHomeWithSlash", "/srv/cfg/", "/home/u", "/srv/cfg/tavrix/Tavrix.ini"},
    {"NoXdgConfigHome", "", "/home/u", "/home/u/.config/tavrix/Tavrix.ini"},
    {"RelativeXdgConfigHome", "cfg", "/home/u", "/home/u/.config/tavrix/Tavrix.ini"},
    {"RelativeXdgConfigHomeNoHome", "cfg", "", std::nullopt},
    {"NeitherSet", "", "", std::nullopt},
    {"RelativeHome", "", "home/u", std::nullopt},
    {"RootAsHome", "", "/", "/.config/tavrix/Tavrix.ini"},
};

INSTANTIATE_TEST_SUITE_P(Environment, UserConfigFolder, testing::ValuesIn(kConfigFolderCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Gives 0 when the folder cannot be examined, which matches none of the modes expected below, so a
// missing folder fails the comparison.
mode_t FolderMode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

TEST(SettingsFolders, MissingOnesAreMadeForTheUserAloneAndOthersKeepTheirMode) {
    // Under this mask a folder made with the usual 0777 would end up as 0755, so the 0700 expected
    // below can only come from MakeFolders itself.
    const mode_t previousMask = ::umask(022);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkdir(existing));
    // chmod ignores the umask, and 0751 is neither 0755 nor 0700, so resetting the mode to either
    // would show.
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0751), 0);
    const QString settingsFolder = existing + QStringLiteral("/.config/tavrix");

    EXPECT_TRUE(MakeFolders(settingsFolder));
    EXPECT_EQ(FolderMode(existing), mode_t{0751}) << "a folder that was there keeps its mode";
    EXPECT_EQ(FolderMode(existing + QStringLiteral("/.config")), mode_t{0700});
    EXPECT_EQ(FolderMode(settingsFolder), mode_t{0700});
    EXPECT_TRUE(MakeFolders(settingsFolder)) << "all there already";
    EXPECT_TRUE(WriteSettingsFile(settingsFolder + QStringLiteral("/Tavrix.ini"), true));

    ASSERT_TRUE(WriteFileBytes(dir.filePath(QStringLiteral("plain-file")), "x"));
    // Three refusals: a plain file as the last part of the path, a plain file in the middle of it,
    // and a relative path.
    EXPECT_FALSE(MakeFolders(dir.filePath(QStringLiteral("plain-file"))));
    EXPECT_FALSE(MakeFolders(dir.filePath(QStringLiteral("plain-file/tavrix"))));
    EXPECT_FALSE(MakeFolders(QStringLiteral("relative/tavrix")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("relative")))
        << "nothing made in the working directory";
    ::umask(previousMask);
}

} // namespace
} // namespace tavrix::platform
