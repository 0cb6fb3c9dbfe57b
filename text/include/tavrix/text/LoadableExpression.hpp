// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression a remainder line loads into the field. The engine writes a negative result
// as it stands, so " 1) 2*-1" is the remainder of 2*(1-2); loaded as it stands, that text
// fails the checks ("Два действия подряд."), as a typed 5*-3 rightly does. The load puts such
// a number in brackets, which is how a user would write it: 2*(-1). The lines in the lists
// stay as the engine wrote them.

#include <string>
#include <string_view>

namespace tavrix::text {

/// The expression of `remainderLine` (engine::RemainderExpression), with every negative number
/// that follows "*", "/", "\" or "^" put in brackets: its "-", digits, "," and exponent form.
/// An exponent's own sign, as in 1E-05, is no such minus.
std::string LoadableExpression(std::string_view remainderLine);

} // namespace tavrix::text
