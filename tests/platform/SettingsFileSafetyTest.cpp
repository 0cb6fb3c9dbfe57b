// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file in a folder that others may write to: what someone else leaves under the
// name "Tavrix.ini" (a link, a FIFO, a device, a socket) is never written through, never
// blocks, and never costs the old file; a full disk, a failed rename and a kill halfway leave
// the old file readable.
//
// Every target lies inside the test's own temporary folders: the "outside" file that a link
// points to is in a sibling temporary folder, and a device is a node made there.
//
// The suite SettingsFileUnprivileged needs a user whom permissions stop (root is never
// refused, so it never takes the in-place path): it skips as root and runs in a CTest entry
// of its own as uid and gid 65534.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/support/FifoRelease.hpp>
#include <tavrix/support/QtPrinters.hpp>
#include <thread>
#include <unistd.h>

namespace tavrix::platform {
namespace {

using support::FifoRelease;

constexpr uid_t kNobody = 65534;
// What a child process exits with when the case cannot be set up on this machine.
constexpr int kCannotRunHere = 77;

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t PermissionsOf(const QString& path) {
    struct stat status {};
    return ::lstat(Native(path).c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

/// What lies under a name, without following a link: enough to see any change to it.
std::string Describe(const QString& path) {
    struct stat status {};
    const std::string name = Native(path);
    if (::lstat(name.c_str(), &status) != 0) {
        return "nothing";
    }
    if (S_ISLNK(status.st_mode)) {
        return "link to " + QFile::symLinkTarget(path).toStdString();
    }
    if (S_ISREG(status.st_mode)) {
        return "file " + ReadAll(path).toHex(' ').toStdString();
    }
    if (S_ISFIFO(status.st_mode)) {
        return "FIFO";
    }
    if (S_ISSOCK(status.st_mode)) {
        return "socket";
    }
    if (S_ISDIR(status.st_mode)) {
        return "folder";
    }
    if (S_ISCHR(status.st_mode)) {
        return "device " + std::to_string(major(status.st_rdev)) + "," +
               std::to_string(minor(status.st_rdev));
    }
    return "other";
}

/// Every name in a folder with what lies under it.
std::map<std::string, std::string> Contents(const QString& folder) {
    std::map<std::string, std::string> seen;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        seen[name.toStdString()] = Describe(dir.filePath(name));
    }
    return seen;
}

const QByteArray kOn = QByteArray::fromHex("2031200D0A");
const QByteArray kOff = QByteArray::fromHex("2030200D0A");

/// The folder that holds "Tavrix.ini" and, beside it, another one that stands for the rest of
/// the disk: a user's own files that a link under the name may point to.
struct Folders {
    QTemporaryDir work;
    QTemporaryDir outside;

    QString settings() const { return work.filePath(kSettingsFileName); }
    QString outsideFile(const char* name) const { return outside.filePath(name); }
};

enum class Needs { Nothing, Root };

struct Occupant {
    const char* name;
    Needs needs;
    /// Puts the occupant under the settings file's name; false when it cannot be made here.
    bool (*place)(const Folders&);
    std::optional<bool> read;
    /// Whether a save puts a new regular file in its place; otherwise the save is refused and
    /// the name keeps what it had.
    bool replacedBySave;
    /// A FIFO that a wrong open would wait on.
    QString (*fifo)(const Folders&) = nullptr;
};

void PrintTo(const Occupant& occupant, std::ostream* out) {
    *out << occupant.name;
}

bool Link(const QString& target, const QString& link) {
    return ::symlink(Native(target).c_str(), Native(link).c_str()) == 0;
}

bool MakeFifo(const QString& path) {
    return ::mkfifo(Native(path).c_str(), 0666) == 0;
}

/// A node of the zero device, which can be read without end and written without effect.
bool MakeDevice(const QString& path) {
    return ::mknod(Native(path).c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

bool MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = Native(path);
    if (fd < 0 || name.size() >= sizeof(address.sun_path)) {
        return false;
    }
    name.copy(address.sun_path, name.size());
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

const Occupant kOccupants[] = {
    {"LinkToAFileOutside", Needs::Nothing,
     [](const Folders& f) {
         return Write(f.outsideFile(".profile"), kOn) &&
                Link(f.outsideFile(".profile"), f.settings());
     },
     true, true},
    {"DanglingLink", Needs::Nothing,
     [](const Folders& f) { return Link(f.outsideFile("not-yet.ini"), f.settings()); },
     std::nullopt, true},
    {"LinkToAFifo", Needs::Nothing,
     [](const Folders& f) {
         return MakeFifo(f.outsideFile("fifo")) && Link(f.outsideFile("fifo"), f.settings());
     },
     std::nullopt, true, [](const Folders& f) { return f.outsideFile("fifo"); }},
    {"LinkToADevice", Needs::Root,
     [](const Folders& f) {
         return MakeDevice(f.outsideFile("zero")) && Link(f.outsideFile("zero"), f.settings());
     },
     std::nullopt, true},
    {"LinkToAFolder", Needs::Nothing,
     [](const Folders& f) { return Link(f.outside.path(), f.settings()); }, std::nullopt, true},
    {"Fifo", Needs::Nothing, [](const Folders& f) { return MakeFifo(f.settings()); }, std::nullopt,
     false, [](const Folders& f) { return f.settings(); }},
    {"Device", Needs::Root, [](const Folders& f) { return MakeDevice(f.settings()); }, std::nullopt,
     false},
    {"Socket", Needs::Nothing, [](const Folders& f) { return MakeSocket(f.settings()); },
     std::nullopt, false},
};

class SettingsFileOccupant : public testing::TestWithParam<Occupant> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders_.work.isValid() && folders_.outside.isValid());
        if (GetParam().needs == Needs::Root && ::geteuid() != 0) {
            GTEST_SKIP() << "only root may make a device node";
        }
        ASSERT_TRUE(GetParam().place(folders_)) << "could not place it: " << std::strerror(errno);
        workBefore_ = Contents(folders_.work.path());
        outsideBefore_ = Contents(folders_.outside.path());
    }

    /// The FIFO that a wrong open would wait on, if the occupant has one.
    std::optional<FifoRelease> watchFifo() const {
        if (GetParam().fifo == nullptr) {
            return std::nullopt;
        }
        return std::optional<FifoRelease>(std::in_place, Native(GetParam().fifo(folders_)));
    }

    Folders folders_;
    std::map<std::string, std::string> workBefore_;
    std::map<std::string, std::string> outsideBefore_;
};

TEST_P(SettingsFileOccupant, ReadingOpensOnlyARegularFile) {
    std::optional<bool> read;
    bool blocked = false;
    {
        std::optional<FifoRelease> watch = watchFifo();
        read = ReadSettingsFile(folders_.settings());
        blocked = watch && watch->hadToRelease();
    }
    EXPECT_FALSE(blocked) << "reading waited on a FIFO";
    EXPECT_EQ(read, GetParam().read);
    EXPECT_EQ(Contents(folders_.work.path()), workBefore_);
    EXPECT_EQ(Contents(folders_.outside.path()), outsideBefore_);
}

TEST_P(SettingsFileOccupant, SavingNeverReachesBeyondTheName) {
    bool saved = false;
    bool blocked = false;
    {
        std::optional<FifoRelease> watch = watchFifo();
        saved = WriteSettingsFile(folders_.settings(), false);
        blocked = watch && watch->hadToRelease();
    }
    EXPECT_FALSE(blocked) << "saving waited on a FIFO";
    EXPECT_EQ(Contents(folders_.outside.path()), outsideBefore_)
        << "the link's target is untouched";
    if (GetParam().replacedBySave) {
        EXPECT_TRUE(saved);
        EXPECT_EQ(Contents(folders_.work.path()),
                  (std::map<std::string, std::string>{
                      {kSettingsFileName, "file " + kOff.toHex(' ').toStdString()}}))
            << "a new file in the link's place, nothing else left behind";
    } else {
        EXPECT_FALSE(saved);
        EXPECT_EQ(Contents(folders_.work.path()), workBefore_) << "left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(UnderTheName, SettingsFileOccupant, testing::ValuesIn(kOccupants),
                         [](const auto& row) { return std::string(row.param.name); });

/// Sets the process's umask for one test.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

TEST(SettingsFilePermissions, NewFileKeepsTheOldFilesBits) {
    const Umask mask(077);
    for (const mode_t bits : {mode_t{0640}, mode_t{0664}, mode_t{0600}}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(kSettingsFileName);
        ASSERT_TRUE(Write(path, kOn));
        ASSERT_EQ(::chmod(Native(path).c_str(), bits), 0);
        ASSERT_TRUE(WriteSettingsFile(path, false));
        EXPECT_EQ(ReadAll(path), kOff);
        EXPECT_EQ(PermissionsOf(path), bits) << std::oct << bits;
    }
}

TEST(SettingsFilePermissions, FirstFileGetsWhatTheUmaskLeaves) {
    const Umask mask(027);
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFileName);
    ASSERT_TRUE(WriteSettingsFile(path, true));
    EXPECT_EQ(PermissionsOf(path), mode_t{0640});

    // A link's own bits are no file's: its replacement is made like a first file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(Link(dir.filePath("elsewhere"), path));
    ASSERT_TRUE(WriteSettingsFile(path, true));
    EXPECT_EQ(PermissionsOf(path), mode_t{0640});
}

/// Runs `body` in a child process and gives its exit status; the child's own failures come
/// back as text through `report`, since the child cannot reach the test's assertions.
int RunInChild(const std::function<int(std::string& report)>& body, std::string& report) {
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0) {
        report = "no pipe";
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string childReport;
        const int status = body(childReport);
        [[maybe_unused]] const ssize_t sent =
            ::write(pipeEnds[1], childReport.data(), childReport.size());
        ::_exit(status);
    }
    ::close(pipeEnds[1]);
    std::array<char, 512> buffer{};
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
        report.append(buffer.data(), static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        report += " (the child did not end normally)";
        return -1;
    }
    return WEXITSTATUS(status);
}

/// Fills the file system that holds `folder` until nothing more can be written.
bool FillUp(const QString& folder) {
    const int fd = ::open(Native(folder + QStringLiteral("/filler")).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const std::array<char, 4096> block{};
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

TEST(SettingsFileFullDisk, OldFileStaysWhenNothingCanBeWritten) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFileName);
    std::string report;
    // A file system of its own, in a mount namespace of its own, so that the test fills only
    // what it made and the mount goes with the child.
    const int status = RunInChild(
        [&](std::string& out) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tavrix-test", Native(dir.path()).c_str(), "tmpfs", 0,
                        "size=64k,mode=0700") != 0) {
                out = std::string("no tmpfs here: ") + std::strerror(errno);
                return kCannotRunHere;
            }
            if (!Write(path, kOn) || !FillUp(dir.path())) {
                out = "the small file system could not be filled";
                return 1;
            }
            const bool saved = WriteSettingsFile(path, false);
            const std::map<std::string, std::string> left = Contents(dir.path());
            if (saved) {
                out += "the save reported success on a full disk; ";
            }
            if (ReadAll(path) != kOn) {
                out += "the old file was lost: " + ReadAll(path).toHex(' ').toStdString() + "; ";
            }
            if (left.size() != 2) {
                out += "something was left beside the file; ";
            }
            return out.empty() ? 0 : 1;
        },
        report);
    if (status == kCannotRunHere) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(status, 0) << report;
}

TEST(SettingsFileOtherUsers, AnotherUsersLinkInAStickyFolderStays) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "planting a link as another user needs root";
    }
    // A shared folder like /tmp: anyone may create files, only their owner may replace them.
    Folders folders;
    ASSERT_EQ(::chmod(Native(folders.work.path()).c_str(), 01777), 0);
    ASSERT_TRUE(Write(folders.outsideFile(".profile"), kOn));
    ASSERT_TRUE(Link(folders.outsideFile(".profile"), folders.settings()));
    const auto workBefore = Contents(folders.work.path());
    const auto outsideBefore = Contents(folders.outside.path());

    std::string report;
    const int status = RunInChild(
        [&](std::string& out) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
                ::access(Native(folders.work.path()).c_str(), W_OK | X_OK) != 0) {
                out = "uid 65534 cannot reach the temporary folder";
                return kCannotRunHere;
            }
            return WriteSettingsFile(folders.settings(), false) ? 1 : 0;
        },
        report);
    if (status == kCannotRunHere) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(status, 0) << "the rename over the other user's link cannot succeed " << report;
    EXPECT_EQ(Contents(folders.work.path()), workBefore) << "the link stays, no new file is left";
    EXPECT_EQ(Contents(folders.outside.path()), outsideBefore);
}

/// Takes the write permission of a folder away for one test and gives it back.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(Native(path)) {
        ::chmod(path_.c_str(), 0500);
    }
    ~ReadOnlyFolder() { ::chmod(path_.c_str(), 0700); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string path_;
};

class SettingsFileUnprivileged : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "permissions do not stop root; this suite runs as uid 65534 in a "
                            "CTest entry of its own";
        }
        ASSERT_TRUE(folders_.work.isValid() && folders_.outside.isValid());
    }
    Folders folders_;
};

TEST_F(SettingsFileUnprivileged, FileTheUserMayNotWriteIsLeftAlone) {
    ASSERT_TRUE(Write(folders_.settings(), kOn));
    ASSERT_EQ(::chmod(Native(folders_.settings()).c_str(), 0444), 0);
    EXPECT_FALSE(WriteSettingsFile(folders_.settings(), false));
    EXPECT_EQ(ReadAll(folders_.settings()), kOn);
    EXPECT_EQ(PermissionsOf(folders_.settings()), mode_t{0444});
    EXPECT_EQ(Contents(folders_.work.path()).size(), 1U);
}

TEST_F(SettingsFileUnprivileged, LinkInAReadOnlyFolderIsNotWrittenThrough) {
    ASSERT_TRUE(Write(folders_.outsideFile(".profile"), kOn));
    ASSERT_TRUE(Link(folders_.outsideFile(".profile"), folders_.settings()));
    const auto workBefore = Contents(folders_.work.path());
    const auto outsideBefore = Contents(folders_.outside.path());
    bool saved = true;
    {
        const ReadOnlyFolder readOnly(folders_.work.path());
        saved = WriteSettingsFile(folders_.settings(), false);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Contents(folders_.work.path()), workBefore);
    EXPECT_EQ(Contents(folders_.outside.path()), outsideBefore) << "the user's own file is intact";
}

TEST_F(SettingsFileUnprivileged, InPlaceWriteCutsALongerFileToTheFiveBytes) {
    ASSERT_TRUE(Write(folders_.settings(), "12345678 and more text\r\n"));
    ASSERT_EQ(::chmod(Native(folders_.settings()).c_str(), 0640), 0);
    bool saved = false;
    {
        const ReadOnlyFolder readOnly(folders_.work.path());
        saved = WriteSettingsFile(folders_.settings(), false);
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadAll(folders_.settings()), kOff);
    EXPECT_EQ(PermissionsOf(folders_.settings()), mode_t{0640});
}

TEST_F(SettingsFileUnprivileged, KillDuringTheInPlaceWriteNeverEmptiesTheFile) {
    const QString path = folders_.settings();
    ASSERT_TRUE(Write(path, kOn));
    const ReadOnlyFolder readOnly(folders_.work.path());
    ASSERT_TRUE(WriteSettingsFile(path, true)) << "the in-place write works at all";

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    constexpr int kTries = 30;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::array<int, 2> ready{};
        ASSERT_EQ(::pipe(ready.data()), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Saves again and again, turning the option over, until it is killed.
            ::close(ready[0]);
            bool on = false;
            for (bool first = true;; first = false, on = !on) {
                static_cast<void>(WriteSettingsFile(path, on));
                if (first) {
                    [[maybe_unused]] const ssize_t sent = ::write(ready[1], "x", 1);
                }
            }
        }
        ::close(ready[1]);
        char signal = 0;
        const ssize_t got = ::read(ready[0], &signal, 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_EQ(got, 1) << "the writer never got going";

        const QByteArray left = ReadAll(path);
        ASSERT_TRUE(left == kOn || left == kOff)
            << "try " << attempt << " (seed " << seed << ") left " << left.toHex(' ').toStdString();
    }
    EXPECT_EQ(Contents(folders_.work.path()).size(), 1U) << "nothing but the file";
}

} // namespace
} // namespace tavrix::platform
