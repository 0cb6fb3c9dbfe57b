#pragma once
// The lines every step adds to the action list and the remainder list. Each begins with the
// step label: the step number in blank-signed form and ")", and ") " for a root step, so a
// root's remainder line has two blanks after the bracket:
//   " 1) 3*4= 12"   " 1) 2+12"   " 2) K(16)=4"   " 2)  4"

#include <string>
#include <string_view>

namespace tavrix::engine {

enum class StepKind { Arithmetic, Root };

/// Label, left operand blank-signed, operator, right operand and result in locale text.
std::string ArithmeticActionLine(int step, float left, char op, float right, float result);

/// Label, the root as it stood ("K(16)"), "=" and the root's locale text.
std::string RootActionLine(int step, std::string_view root, std::string_view rootText);

/// Label, a blank and the expression left after the step.
std::string RemainderLine(int step, StepKind kind, std::string_view workExpr);

} // namespace tavrix::engine
