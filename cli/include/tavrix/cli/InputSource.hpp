// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where tavrix-calc reads its standard input from: the real descriptor in the program, a
// text in the tests.

#include <cstddef>
#include <span>

namespace tavrix::cli {

struct ReadResult {
    std::size_t count = 0; ///< bytes read; 0 with no error is the end of the input
    int error = 0;         ///< an errno value when the read failed
};

class InputSource {
public:
    virtual ~InputSource() = default;
    /// True when a person types the input, so that reading it would wait for them.
    virtual bool isTerminal() const = 0;
    /// Reads at most `buffer.size()` bytes into `buffer`.
    virtual ReadResult read(std::span<char> buffer) = 0;

protected:
    InputSource() = default;
    InputSource(const InputSource&) = default;
    InputSource& operator=(const InputSource&) = default;
};

} // namespace tavrix::cli
