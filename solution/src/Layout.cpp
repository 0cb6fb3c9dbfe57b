// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.hpp"

#include <tavrix/solution/Layout.hpp>

namespace tavrix::solution {
namespace {

// Closes either list from its line count alone: 0 gives kEmptyList and then a blank line, 3 gives
// just the blank line. Callers must therefore pass the number of lines they really wrote, or the
// mark appears wrongly.
void ListEnd(LineTarget& target, std::size_t lineCount) {
    if (lineCount == 0) {
        target.line(kEmptyList, {});
    }
    target.line({}, {});
}

} // namespace

void WriteHead(LineTarget& target, std::string_view expression) {
    target.line(kExpressionPrefix, expression);
    target.line({}, {});
    target.line(kActionsHeading, {});
}

void WriteRemaindersHeading(LineTarget& target, std::size_t actionCount) {
    ListEnd(target, actionCount);
    target.line(kRemaindersHeading, {});
}

void WriteEnd(LineTarget& target, std::size_t remainderCount, std::string_view answerLine) {
    ListEnd(target, remainderCount);
    target.line(answerLine, {});
}

} // namespace tavrix::solution
