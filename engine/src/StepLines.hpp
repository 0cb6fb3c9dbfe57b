// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines every step adds to the action list and the remainder list. Each begins with the
// step label: the step number in blank-signed form and ")", and ") " for a root step, so a
// root's remainder line has two blanks after the bracket:
//   " 1) 3*4= 12"   " 1) 2+12"   " 2) K(16)=4"   " 2)  4"
// Each function writes its line into `out`, replacing what it held, so that one buffer serves
// every line of a run.

#include <string>
#include <string_view>

namespace tavrix::engine {

enum class StepKind { Arithmetic, Root };

/// Label, left operand blank-signed, operator, right operand and result in locale text.
void WriteArithmeticActionLine(int step, float left, char op, float right, float result,
                               std::string& out);

/// Label, the root as it stood ("K(16)"), "=" and the root's locale text.
void WriteRootActionLine(int step, std::string_view root, std::string_view rootText,
                         std::string& out);

/// What a remainder line puts before the expression: the label and one blank.
void WriteRemainderPrefix(int step, StepKind kind, std::string& out);

} // namespace tavrix::engine
