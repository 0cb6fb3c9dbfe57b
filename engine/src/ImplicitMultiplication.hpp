// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multiplications the user left out: a "*" goes between a bracket and a number, a root or
// another bracket group that touches it, so 2(3) reads 2*(3) and (1+2)(3+4) reads
// (1+2)*(3+4). The first and the last character are never looked at.

#include <string>
#include <string_view>

namespace tavrix::engine {

std::string InsertImplicitMultiplication(std::string_view workExpr);

} // namespace tavrix::engine
