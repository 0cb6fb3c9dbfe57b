#pragma once
// The exit statuses of tavrix-calc, named once so that the program, its help text and the
// tests agree.

namespace tavrix::cli {

enum ExitStatus : int {
    kExitAnswer = 0,      ///< an answer; in --json mode: every expression was evaluated
    kExitOtherEnding = 1, ///< a check failure, a message or the internal error
    kExitBadUsage = 2,    ///< bad options, or an expression that was refused
    kExitToolFailure = 3, ///< the tool itself failed (out of memory, a broken output)
};

} // namespace tavrix::cli
