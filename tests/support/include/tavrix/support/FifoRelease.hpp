// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frees whoever opened a FIFO and is waiting in open() for the other end, once a grace time has
// passed, so that a test of code that must never open a FIFO fails instead of hanging.
//
// After the grace time it opens the FIFO for reading and keeps that end until it is destroyed,
// which lets a blocked writer on (its bytes go into the pipe's buffer), and opens and closes
// the writing end, which lets a blocked reader on to an empty read.

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tavrix::support {

class FifoRelease {
public:
    explicit FifoRelease(std::string fifoPath,
                         std::chrono::milliseconds grace = std::chrono::seconds(3))
        : path_(std::move(fifoPath)), watcher_([this, grace] { watch(grace); }) {}
    ~FifoRelease() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        watcher_.join();
        if (readingEnd_ >= 0) {
            ::close(readingEnd_);
        }
    }
    FifoRelease(const FifoRelease&) = delete;
    FifoRelease& operator=(const FifoRelease&) = delete;

    /// Whether something was still waiting on the FIFO when the grace time ran out.
    bool hadToRelease() {
        const std::lock_guard lock(mutex_);
        return released_;
    }

private:
    void watch(std::chrono::milliseconds grace) {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, grace, [this] { return stopped_; })) {
            return;
        }
        released_ = true;
        readingEnd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writingEnd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writingEnd >= 0) {
            ::close(writingEnd);
        }
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    bool released_ = false;
    int readingEnd_ = -1;
    std::thread watcher_;
};

} // namespace tavrix::support
