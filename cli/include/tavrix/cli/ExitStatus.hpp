// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exit statuses of tavrix-calc, named once so that the program, its help text and the
// tests agree.

namespace tavrix::cli {

/// An answer; with --json: every expression was evaluated.
inline constexpr int kExitAnswer = 0;
/// A check failure, a message or the internal error.
inline constexpr int kExitOtherEnding = 1;
/// Bad options, or an expression that was refused.
inline constexpr int kExitBadUsage = 2;
/// The tool itself failed: out of memory, unreadable input, a broken output.
inline constexpr int kExitToolFailure = 3;

} // namespace tavrix::cli
