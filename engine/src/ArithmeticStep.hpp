// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One operation of the reduction: the operator at a position of WorkExpr with the numbers on
// either side. It checks and computes them, logs the step, and puts the result in place of
// the operation, after which the signs are folded. Every way it stops comes before its first
// write, so a stop leaves WorkExpr and both lists as they were.

#include "Text.hpp"
#include "WorkState.hpp"

namespace tavrix::engine {

StepOutcome ArithmeticStep(WorkState& state, Pos op);

} // namespace tavrix::engine
