// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry; all of the work is in Run.cpp.

#include <tavrix/app/Run.hpp>

int main(int argc, char* argv[]) {
    return tavrix::app::RunProgram(argc, argv);
}
