// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The square root of a bracket group holding a single number, "K(" at positions g-1 and g
// and its ")" at h. The root's text replaces the characters from "K" to ")"; a number right
// before the "K" is multiplied by it (2K(4) is 2*2), and a root right before "^" with a sign
// before it stays in brackets so the sign does not fold into the power's base.

#include "Text.hpp"
#include "WorkState.hpp"

namespace tavrix::engine {

StepOutcome RootStep(WorkState& state, Pos open, Pos close);

} // namespace tavrix::engine
