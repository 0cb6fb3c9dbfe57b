// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of tavrix-calc behind its command line, with its input and output passed in so
// that the tests run it in-process exactly as main() does.

#include <iosfwd>
#include <span>
#include <string_view>
#include <tavrix/cli/InputSource.hpp>
#include <tavrix/cli/Options.hpp>

namespace tavrix::cli {

/// What standard output goes to, as far as --color=auto asks. The default is what a test's
/// string stream is: no terminal, so plain text.
struct OutputTerminal {
    bool isTerminal = false;  ///< standard output is a terminal
    std::string_view term;    ///< the TERM variable; empty when unset
    std::string_view noColor; ///< the NO_COLOR variable; empty when unset
};

/// Whether the human report sets the written part of each remainder line in bold: for
/// --color=auto, when the output is a terminal, TERM is not "dumb" and NO_COLOR is unset or
/// empty.
bool BoldWanted(ColorChoice color, const OutputTerminal& output);

/// Runs tavrix-calc with the arguments that follow the program name and returns its exit
/// status (see ExitStatus.hpp).
int RunProgram(std::span<const std::string_view> args, InputSource& in, std::ostream& out,
               std::ostream& err, const OutputTerminal& output = {});

} // namespace tavrix::cli
