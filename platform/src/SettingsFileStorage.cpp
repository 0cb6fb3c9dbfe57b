// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving "Tavrix.ini" with plain POSIX calls, because the working directory may be
// a folder that others can write to: whatever they leave under the name (a link to one of the
// user's own files, a FIFO, a device) is never written through, never blocks and never loses
// the old file. QSaveFile and QFile follow links and open FIFOs, so they cannot be used here.

#include "FileDescriptor.hpp"
#include "SettingsFileLeftovers.hpp"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <tavrix/platform/SettingsFile.hpp>
#include <unistd.h>

namespace tavrix::platform {

namespace {

// The item sits at the very start of the file; nothing beyond this is ever needed.
constexpr qsizetype kMaxSettingsBytes = qsizetype{64} * 1024;
constexpr mode_t kPermissionBits = 0777;
// What a new file gets when there is no old one to copy from; the umask takes its share.
constexpr mode_t kNewFileMode = 0666;
// The user's own settings folders are the user's alone; the umask may take more, never less.
constexpr mode_t kNewFolderMode = 0700;
// A random name that is taken already is tried again, a few times.
constexpr int kNameAttempts = 16;

bool IsRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

/// What the name holds before a save. Nothing at all is what a first save finds.
enum class Occupant { Nothing, RegularFile, Link };

struct Existing {
    Occupant occupant = Occupant::Nothing;
    mode_t permissions = 0; ///< of a regular file only: a link's own bits mean nothing
};

/// What lies under the name, without following a link; nothing when it is something a save
/// must leave as it is (a FIFO, a device, a socket, a folder) or cannot be looked at.
std::optional<Existing> LookAtName(const QByteArray& path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        return errno == ENOENT ? std::optional<Existing>(Existing{}) : std::nullopt;
    }
    if (S_ISLNK(status.st_mode)) {
        return Existing{.occupant = Occupant::Link};
    }
    if (!IsRegularFile(status)) {
        return std::nullopt;
    }
    return Existing{.occupant = Occupant::RegularFile,
                    .permissions = status.st_mode & kPermissionBits};
}

bool WriteAllAt(int fd, QByteArrayView bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written =
            ::pwrite(fd, bytes.data(), static_cast<size_t>(bytes.size()), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.sliced(written);
        offset += written;
    }
    return true;
}

std::uint64_t RandomNumber() {
    std::random_device source;
    return (std::uint64_t{source()} << 32U) | std::uint64_t{source()};
}

/// A new file beside `path` that no one else can have opened: created here, never through a
/// link. Its name goes to `createdPath`; errno tells why when it could not be made.
FileDescriptor CreateBeside(const QByteArray& path, mode_t mode, QByteArray& createdPath) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        createdPath = TemporaryNameFor(path, RandomNumber());
        const int fd = ::open(createdPath.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return FileDescriptor(fd);
        }
    }
    return FileDescriptor(-1);
}

enum class Replacement { Done, DeniedCreating, Failed };

/// Writes the bytes into a new file and renames it onto `path`, which replaces a link there
/// and never its target. On any fault the new file is removed and `path` is as it was.
Replacement ReplaceWhole(const QByteArray& path, QByteArrayView bytes,
                         std::optional<mode_t> oldPermissions) {
    QByteArray newPath;
    FileDescriptor file = CreateBeside(path, kNewFileMode, newPath);
    if (!file.isOpen()) {
        return errno == EACCES ? Replacement::DeniedCreating : Replacement::Failed;
    }
    // The umask may have taken bits the old file had; the old file's own bits are the user's.
    const bool stored = (!oldPermissions || ::fchmod(file.get(), *oldPermissions) == 0) &&
                        WriteAllAt(file.get(), bytes, 0) && ::fsync(file.get()) == 0;
    const bool closed = file.close();
    if (stored && closed && ::rename(newPath.constData(), path.constData()) == 0) {
        return Replacement::Done;
    }
    ::unlink(newPath.constData());
    return Replacement::Failed;
}

/// For a file the user may write in a folder the user may not: the bytes go over the start
/// of the file and only then is it cut to their length, so a stop at any moment leaves the
/// old contents or a file whose first item is already the new one, never an empty file.
bool WriteInPlace(const QByteArray& path, QByteArrayView bytes) {
    FileDescriptor file(
        ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !IsRegularFile(status)) {
        return false;
    }
    const bool stored = WriteAllAt(file.get(), bytes, 0) &&
                        ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0 &&
                        ::fsync(file.get()) == 0;
    return file.close() && stored;
}

/// The first bytes of an open file; nothing when reading fails.
std::optional<QByteArray> ReadStart(int fd) {
    QByteArray contents(kMaxSettingsBytes, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < contents.size()) {
        const ssize_t got =
            ::read(fd, contents.data() + filled, static_cast<size_t>(contents.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    contents.truncate(filled);
    return contents;
}

} // namespace

std::optional<bool> ReadSettingsFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened, so a device or a FIFO under the name is never opened; the
    // open descriptor is looked at again in case the name was swapped in between.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !IsRegularFile(status)) {
        return std::nullopt;
    }
    const FileDescriptor file(
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !IsRegularFile(status)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> contents = ReadStart(file.get());
    return contents ? ParseSettings(*contents) : std::nullopt;
}

namespace {

bool Save(const QByteArray& name, const QByteArray& bytes) {
    const std::optional<Existing> existing = LookAtName(name);
    if (!existing) {
        return false;
    }
    const bool regularFile = existing->occupant == Occupant::RegularFile;
    // A file the user may not write stays as it is, although the folder would let it be
    // replaced.
    if (regularFile && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    const Replacement replacement = ReplaceWhole(
        name, bytes, regularFile ? std::optional<mode_t>(existing->permissions) : std::nullopt);
    if (replacement == Replacement::DeniedCreating && regularFile) {
        return WriteInPlace(name, bytes);
    }
    return replacement == Replacement::Done;
}

} // namespace

bool WriteSettingsFile(const QString& path, bool replaceWithAnswer) {
    const QByteArray name = QFile::encodeName(path);
    const bool saved = Save(name, SettingsFileBytes(replaceWithAnswer));
    // Whatever became of this save, what earlier ones left behind goes now.
    RemoveLeftoversBeside(name);
    return saved;
}

bool MakeFolders(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (!path.startsWith('/')) {
        return false;
    }
    // Each folder of the path in turn, from the root down; one that is there already keeps
    // its mode, whoever set it.
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray prefix = end < 0 ? path : path.first(end);
        if (::mkdir(prefix.constData(), kNewFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
        if (end < 0) {
            break;
        }
    }
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace tavrix::platform
