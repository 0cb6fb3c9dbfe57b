// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program as main() runs it: the command line, the application object, the window
// and its event loop. Returns the exit status (see CommandLine.hpp).

namespace tavrix::app {

/// `argc` and `argv` are main()'s own: QApplication keeps them and takes its options out.
int RunProgram(int& argc, char** argv);

} // namespace tavrix::app
