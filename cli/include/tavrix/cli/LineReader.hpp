// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input one line at a time, in bounded memory.
//
// A line is kept only up to one character past the field's length, which is enough to tell
// that it is too long and to name a refused character in the part kept; the rest of such a
// line is read to find its end and counted, but not stored. So a line of a gigabyte, or one
// that never ends, costs no more memory than a short one.

#include <cstddef>
#include <string>
#include <string_view>
#include <tavrix/cli/InputSource.hpp>
#include <vector>

namespace tavrix::cli {

struct InputLine {
    enum class Status {
        Line,  ///< a line, with or without a line end after it
        End,   ///< no more input
        Error, ///< the input could not be read
    };
    Status status = Status::End;
    /// The line without its "\n" and a "\r" before it; for a line longer than the field, its
    /// first kFieldMaxLength + 1 characters. Valid until the next read.
    std::string_view text;
    /// Characters of the whole line (a "\r" at its end not counted).
    std::size_t length = 0;
    /// True when `text` holds only the start of the line.
    bool cut = false;
    int error = 0; ///< the errno value of Status::Error
};

/// Why the input could not be read, in Russian, for the errno value of Status::Error.
std::string ReadErrorText(int error);

class LineReader {
public:
    /// `in` must outlive the reader.
    explicit LineReader(InputSource& in);

    InputLine next();

private:
    void take(std::string_view bytes);
    InputLine finishLine();

    InputSource& in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; ///< the unread bytes of buffer_ are [begin_, end_)
    std::size_t end_ = 0;
    bool inputEnded_ = false;
    std::string line_;       ///< the stored part of the current line
    std::size_t length_ = 0; ///< characters of the current line so far
    char lastByte_ = 0;      ///< the current line's last byte so far
};

} // namespace tavrix::cli
