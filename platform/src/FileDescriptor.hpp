// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An open POSIX file descriptor that is closed when it goes out of scope, unless it was closed
// already: the path that must know whether closing worked calls close() itself.

#include <unistd.h>

namespace tavrix::platform {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

    /// Closes now; false when the system reports a fault (a write that could not be stored,
    /// on some file systems, shows only here). The descriptor is gone either way.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

} // namespace tavrix::platform
