// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reduction loop: one operation per pass, logged in both lists, until no operator is
// left; then the final clean-up turns what remains into the answer.

#include "WorkState.hpp"

#include <string>

namespace tavrix::engine {

/// How the reduction ended and what the answer line shows then. `finalText` becomes the
/// text the run leaves: the answer, or WorkExpr as the stopping step found it.
StepStop Reduce(WorkState& state, std::string& finalText);

/// What remains when no operator is left: the text inside the first "(" up to the last
/// character, a "-" in front when that "(" was the second character, signs folded, and
/// "-0" written as "0". So (5) becomes 5, -(5) becomes -5 and -(-5) becomes 5.
std::string FinalCleanUp(std::string_view workExpr);

} // namespace tavrix::engine
