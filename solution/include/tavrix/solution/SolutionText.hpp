// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solution built from lines the caller already holds, such as a window's two lists: the
// expression of the run that filled them and that run's answer line go with them.

#include <string>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/solution/Layout.hpp>
#include <tavrix/solution/LineStore.hpp>

namespace tavrix::solution {

struct HeldRun {
    std::string_view expression;
    const LineStore& actions;    ///< with their leading blank
    const LineStore& remainders; ///< with their leading blank
    std::string_view answerLine;
};

/// The solution of `run` (see Layout.hpp). Past kMaxSolutionCharacters it keeps the whole
/// lines that fit together with kCutNotice, which becomes its last line; the lines after
/// the cut are not looked at, so a huge run costs no more than the limit.
std::string SolutionText(const HeldRun& run);

/// The solution of a whole run the caller holds, as a window's copy would lay it out.
std::string SolutionText(std::string_view expression, const engine::CalcRun& run);

} // namespace tavrix::solution
