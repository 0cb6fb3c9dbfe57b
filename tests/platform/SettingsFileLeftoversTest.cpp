// SPDX-License-Identifier: GPL-3.0-or-later
// What a save stopped between making its new file and renaming it leaves beside
// "Tavrix.ini", and how later saves clear it: only this user's own small regular files under
// the exact temporary name, and only once they are more than ten minutes old, so that a save
// of another running Tavrix is never disturbed and nothing else in the folder is touched.
//
// SettingsFileLeftovers.KilledSaveLeavesItsFileUntilItIsOld also runs as uid 65534 in the
// CTest entry platform.unprivileged.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/support/Files.hpp>
#include <tavrix/support/QtPrinters.hpp>
#include <thread>
#include <unistd.h>

namespace tavrix::platform {
namespace {

using support::FileBytes;
using support::WriteFileBytes;

constexpr uid_t kNobody = 65534;
const QByteArray kOn = QByteArray::fromHex("2031200D0A");
const QByteArray kOff = QByteArray::fromHex("2030200D0A");
// A name as a save makes it; any 16 lowercase hex digits will do.
constexpr char kLeftoverName[] = "Tavrix.ini.00c0ffee00c0ffee";

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

/// Every name in a folder with its kind and, for a file, its bytes.
std::map<std::string, std::string> Contents(const QString& folder) {
    std::map<std::string, std::string> seen;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat status {};
        std::string kind = "other";
        if (::lstat(Native(dir.filePath(name)).c_str(), &status) == 0) {
            if (S_ISLNK(status.st_mode)) {
                kind = "link";
            } else if (S_ISDIR(status.st_mode)) {
                kind = "folder";
            } else if (S_ISFIFO(status.st_mode)) {
                kind = "FIFO";
            } else if (S_ISREG(status.st_mode)) {
                kind = "file " + FileBytes(dir.filePath(name)).toHex(' ').toStdString();
            }
        }
        seen[name.toStdString()] = kind;
    }
    return seen;
}

/// Sets the last change of `path` itself (a link's own time, not its target's) to `minutes`
/// ago.
bool Age(const QString& path, int minutes) {
    const auto then = std::chrono::system_clock::now() - std::chrono::minutes(minutes);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch());
    const std::array<struct timespec, 2> times{timespec{.tv_sec = seconds.count(), .tv_nsec = 0},
                                               timespec{.tv_sec = seconds.count(), .tv_nsec = 0}};
    return ::utimensat(AT_FDCWD, Native(path).c_str(), times.data(), AT_SYMLINK_NOFOLLOW) == 0;
}

bool IsTemporaryName(const std::string& name) {
    static const std::regex kPattern("^Tavrix\\.ini\\.[0-9a-f]{16}$");
    return std::regex_match(name, kPattern);
}

struct Entry {
    const char* name;
    /// Puts the entry into the folder `dir`; false when that cannot be done here.
    bool (*place)(const QDir& dir);
    int ageMinutes;
    bool removed;
    bool needsRoot = false;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name;
}

bool PlaceFile(const QDir& dir, const char* name, const QByteArray& bytes) {
    return WriteFileBytes(dir.filePath(QString::fromLatin1(name)), bytes);
}

const Entry kEntries[] = {
    {"OldFileOfASave", [](const QDir& d) { return PlaceFile(d, kLeftoverName, kOn); }, 11, true},
    {"OldEmptyFileOfASave", [](const QDir& d) { return PlaceFile(d, kLeftoverName, ""); }, 11,
     true},
    {"FreshFileOfAnotherInstance", [](const QDir& d) { return PlaceFile(d, kLeftoverName, kOn); },
     0, false},
    {"NineMinutesOld", [](const QDir& d) { return PlaceFile(d, kLeftoverName, kOn); }, 9, false},
    {"ShortNameOfAnEarlierVersion", [](const QDir& d) { return PlaceFile(d, "Tavrix.ini.1", kOn); },
     11, false},
    {"FifteenDigits", [](const QDir& d) { return PlaceFile(d, "Tavrix.ini.0c0ffee00c0ffee", kOn); },
     11, false},
    {"CapitalHexDigits",
     [](const QDir& d) { return PlaceFile(d, "Tavrix.ini.00C0FFEE00C0FFEE", kOn); }, 11, false},
    {"AnotherFilesName",
     [](const QDir& d) { return PlaceFile(d, "Other.ini.00c0ffee00c0ffee", kOn); }, 11, false},
    {"SixBytes", [](const QDir& d) { return PlaceFile(d, kLeftoverName, " 1 \r\n\n"); }, 11, false},
    {"Link",
     [](const QDir& d) {
         return ::symlink("/nonexistent", Native(d.filePath(kLeftoverName)).c_str()) == 0;
     },
     11, false},
    {"Folder", [](const QDir& d) { return d.mkdir(kLeftoverName); }, 11, false},
    {"Fifo",
     [](const QDir& d) { return ::mkfifo(Native(d.filePath(kLeftoverName)).c_str(), 0600) == 0; },
     11, false},
    {"SecondLink",
     [](const QDir& d) {
         return PlaceFile(d, "kept.ini", kOn) &&
                ::link(Native(d.filePath("kept.ini")).c_str(),
                       Native(d.filePath(kLeftoverName)).c_str()) == 0;
     },
     11, false},
    {"AnotherUsersFileInAStickyFolder",
     [](const QDir& d) {
         return ::chmod(Native(d.path()).c_str(), 01777) == 0 && PlaceFile(d, kLeftoverName, kOn) &&
                ::chown(Native(d.filePath(kLeftoverName)).c_str(), kNobody, kNobody) == 0;
     },
     11, false, true},
};

class SettingsFileLeftover : public testing::TestWithParam<Entry> {};

TEST_P(SettingsFileLeftover, OnlyThisUsersOldSmallFilesGo) {
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    QTemporaryDir folder;
    const QDir dir(folder.path());
    ASSERT_TRUE(GetParam().place(dir)) << std::strerror(errno);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        ASSERT_TRUE(Age(dir.filePath(name), GetParam().ageMinutes));
    }
    std::map<std::string, std::string> expected = Contents(folder.path());
    if (GetParam().removed) {
        expected.erase(kLeftoverName);
    }
    expected[kSettingsFileName] = "file " + kOff.toHex(' ').toStdString();

    ASSERT_TRUE(WriteSettingsFile(dir.filePath(kSettingsFileName), false));
    EXPECT_EQ(Contents(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Beside, SettingsFileLeftover, testing::ValuesIn(kEntries),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsFileLeftovers, GoEvenWhenTheSaveItselfFails) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // A FIFO under the name: the save is refused, and the clean-up runs all the same.
    ASSERT_EQ(::mkfifo(Native(dir.filePath(kSettingsFileName)).c_str(), 0600), 0);
    ASSERT_TRUE(PlaceFile(dir, kLeftoverName, kOn));
    ASSERT_TRUE(Age(dir.filePath(kLeftoverName), 11));
    EXPECT_FALSE(WriteSettingsFile(dir.filePath(kSettingsFileName), true));
    EXPECT_EQ(Contents(folder.path()),
              (std::map<std::string, std::string>{{kSettingsFileName, "FIFO"}}));
}

/// Saves again and again, turning the option over, in a child process; it is stopped and
/// looked at until it is caught with its new file made and not yet renamed, and then killed.
/// Empty on success, otherwise why not.
std::string KillASaveHalfway(const QString& path) {
    const pid_t saver = ::fork();
    if (saver < 0) {
        return "no child";
    }
    if (saver == 0) {
        for (bool on = false;; on = !on) {
            static_cast<void>(WriteSettingsFile(path, on));
        }
    }
    const QString folder = QFileInfo(path).path();
    constexpr int kTries = 5000;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::this_thread::sleep_for(std::chrono::microseconds(attempt % 500));
        ::kill(saver, SIGSTOP);
        int status = 0;
        ::waitpid(saver, &status, WUNTRACED);
        bool caught = false;
        for (const auto& [name, kind] : Contents(folder)) {
            caught = caught || name != kSettingsFileName;
        }
        if (caught) {
            ::kill(saver, SIGKILL);
            ::waitpid(saver, nullptr, 0);
            return {};
        }
        ::kill(saver, SIGCONT);
    }
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    return "never caught a save between making its new file and renaming it";
}

TEST(SettingsFileLeftovers, KilledSaveLeavesItsFileUntilItIsOld) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(kSettingsFileName);
    ASSERT_TRUE(WriteSettingsFile(path, true));
    const std::string killed = KillASaveHalfway(path);
    ASSERT_EQ(killed, "");

    std::map<std::string, std::string> left = Contents(folder.path());
    ASSERT_EQ(left.size(), 2U);
    EXPECT_TRUE(left[kSettingsFileName] == "file " + kOn.toHex(' ').toStdString() ||
                left[kSettingsFileName] == "file " + kOff.toHex(' ').toStdString())
        << "the old file or the new one, whole: " << left[kSettingsFileName];
    left.erase(kSettingsFileName);
    const std::string leftover = left.begin()->first;
    EXPECT_TRUE(IsTemporaryName(leftover)) << leftover;

    // Fresh, it may be another instance's save: the next save leaves it.
    ASSERT_TRUE(WriteSettingsFile(path, false));
    EXPECT_EQ(Contents(folder.path()).size(), 2U);

    ASSERT_TRUE(Age(QDir(folder.path()).filePath(QString::fromStdString(leftover)), 11));
    ASSERT_TRUE(WriteSettingsFile(path, true));
    EXPECT_EQ(Contents(folder.path()),
              (std::map<std::string, std::string>{
                  {kSettingsFileName, "file " + kOn.toHex(' ').toStdString()}}))
        << "one file left";
}

} // namespace
} // namespace tavrix::platform
