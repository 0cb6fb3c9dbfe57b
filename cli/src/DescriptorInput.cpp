// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescriptorInput.hpp"

#include <cerrno>
#include <unistd.h>

namespace tavrix::cli {

// Reads from a file descriptor and hands failures back as errno values.
bool DescriptorInput::isTerminal() const {
    return ::isatty(descriptor_) == 1;
}

ReadResult DescriptorInput::read(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
        if (count >= 0) {
            return {static_cast<std::size_t>(count), 0};
        }
        // A signal that interrupts the read before any data arrives is no failure, so the read is
        // repeated.
        if (errno != EINTR) {
            return {0, errno};
        }
    }
}

} // namespace tavrix::cli
