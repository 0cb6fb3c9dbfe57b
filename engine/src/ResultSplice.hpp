// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a step's result goes: between the left part (positions 1..leftEnd of WorkExpr) and
// the right part (rightStart..Len), with the brackets and the sign the junction needs.

#include "Text.hpp"

#include <string>
#include <string_view>

namespace tavrix::engine {

struct Splice {
    Pos leftEnd = 0;
    Pos rightStart = 0;
    std::string text; ///< the result's text as it is put in
};

/// A result that is the whole text of a bracket group loses the group's brackets, except
/// after "K", where the root finds it as its argument. Otherwise a result of 0 or more gets a
/// "+" when the left part ends in a digit, ")" or "-". A result that would then stand right
/// before "^" keeps a sign of its own or before it apart in brackets, so that folding cannot
/// join it with the power's base: 5-(0-1)^2 goes 5-(-1)^2.
Splice PlaceResult(std::string_view workExpr, Pos leftEnd, Pos rightStart, float result);

} // namespace tavrix::engine
