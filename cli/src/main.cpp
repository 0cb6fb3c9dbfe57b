// SPDX-License-Identifier: GPL-3.0-or-later
// tavrix-calc: runs the calculator's engine on expressions from the command line or from
// standard input. All of the work is in Program.cpp.

#include "DescriptorInput.hpp"
#include "Usage.hpp"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>
#include <tavrix/cli/ExitStatus.hpp>
#include <tavrix/cli/Program.hpp>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        tavrix::cli::DescriptorInput in(STDIN_FILENO);
        const auto variable = [](const char* name) -> std::string_view {
            const char* value = std::getenv(name);
            return value == nullptr ? std::string_view{} : std::string_view{value};
        };
        const tavrix::cli::OutputTerminal output{isatty(STDOUT_FILENO) == 1, variable("TERM"),
                                                 variable("NO_COLOR")};
        return tavrix::cli::RunProgram(args, in, std::cout, std::cerr, output);
    } catch (const std::exception& e) {
        std::cerr << tavrix::cli::kProgramName << ": сбой: " << e.what() << '\n';
        return tavrix::cli::kExitToolFailure;
    }
}
