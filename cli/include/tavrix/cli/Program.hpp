// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of tavrix-calc behind its command line, with its input and output passed in so
// that the tests run it in-process exactly as main() does.

#include <iosfwd>
#include <span>
#include <string_view>
#include <tavrix/cli/InputSource.hpp>

namespace tavrix::cli {

/// Runs tavrix-calc with the arguments that follow the program name and returns its exit
/// status (see ExitStatus.hpp).
int RunProgram(std::span<const std::string_view> args, InputSource& in, std::ostream& out,
               std::ostream& err);

} // namespace tavrix::cli
