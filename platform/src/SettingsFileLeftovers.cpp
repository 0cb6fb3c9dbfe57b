// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFileLeftovers.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tavrix/platform/SettingsFile.hpp>
#include <time.h>
#include <unistd.h>

namespace tavrix::platform {

namespace {

constexpr qsizetype kSuffixDigits = 16;
// Another Tavrix may be between making its new file and renaming it; none takes this long.
constexpr auto kOldEnough = std::chrono::minutes(10);

bool IsLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

/// The folder part of `path` with its last "/", or nothing for a bare name.
QByteArrayView FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayView() : QByteArrayView(path).first(slash + 1);
}

QByteArrayView FileNameOf(const QByteArray& path) {
    return QByteArrayView(path).sliced(FolderOf(path).size());
}

bool IsOldEnough(const struct timespec& changed) {
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return false;
    }
    const auto age =
        (std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)) -
        (std::chrono::seconds(changed.tv_sec) + std::chrono::nanoseconds(changed.tv_nsec));
    return age > kOldEnough;
}

/// A leftover of this user's own saves, by what the folder says of the entry itself.
bool IsRemovable(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1 &&
           status.st_size <= SettingsFileBytes(false).size() && IsOldEnough(status.st_mtim);
}

} // namespace

QByteArray TemporaryNameFor(const QByteArray& path, std::uint64_t number) {
    return path + '.' +
           QByteArray::number(static_cast<qulonglong>(number), 16)
               .rightJustified(kSuffixDigits, '0');
}

bool IsTemporaryNameOf(QByteArrayView name, QByteArrayView fileName) {
    if (name.size() != fileName.size() + 1 + kSuffixDigits || !name.startsWith(fileName) ||
        name[fileName.size()] != '.') {
        return false;
    }
    const QByteArrayView suffix = name.last(kSuffixDigits);
    return std::all_of(suffix.begin(), suffix.end(), IsLowerHexDigit);
}

void RemoveLeftoversBeside(const QByteArray& path) noexcept {
    const int savedErrno = errno;
    const QByteArrayView folderPart = FolderOf(path);
    const QByteArray folder = folderPart.empty() ? QByteArray(".") : folderPart.toByteArray();
    const QByteArrayView fileName = FileNameOf(path);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        errno = savedErrno;
        return;
    }
    // The stream owns the descriptor from here on and closes it with itself.
    DIR* const entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        errno = savedErrno;
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const char* const name = entry->d_name;
        struct stat status {};
        if (IsTemporaryNameOf(QByteArrayView(name), fileName) &&
            ::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && IsRemovable(status)) {
            ::unlinkat(folderFd, name, 0);
        }
    }
    ::closedir(entries);
    errno = savedErrno;
}

} // namespace tavrix::platform
