// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of a solution's lines, written once for both ways of making one: to a stream as
// the run goes, and into a text from lines already held.

#include <cstddef>
#include <string_view>

namespace tavrix::solution {

/// Where the lines of a solution go.
class LineTarget {
public:
    virtual ~LineTarget() = default;
    /// One line: `head`, then `body`, then the line end.
    virtual void line(std::string_view head, std::string_view body) = 0;

protected:
    LineTarget() = default;
    LineTarget(const LineTarget&) = default;
    LineTarget& operator=(const LineTarget&) = default;
};

/// The expression line, a blank line and the action list's heading.
void WriteHead(LineTarget& target, std::string_view expression);

/// After the action lines: the empty-list mark if there were none, a blank line and the
/// remainder list's heading.
void WriteRemaindersHeading(LineTarget& target, std::size_t actionCount);

/// After the remainder lines: the empty-list mark if there were none, a blank line and the
/// answer line.
void WriteEnd(LineTarget& target, std::size_t remainderCount, std::string_view answerLine);

} // namespace tavrix::solution
