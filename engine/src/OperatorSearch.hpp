// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the next operation of the reduction.
//
// Group search: from the right, the first "(" whose group holds an operator after its first
// character is taken, and the operator is chosen inside it. A group holding a single number
// in a second pair of brackets, as in ((5)) or (-(5)), loses one of the two pairs first.
// Otherwise it is passed over, unless a "K" stands before it (its root is next) or a "^"
// follows it and none precedes it (that "^" is next). A group's ")" is the one that pairs
// with its "(".
//
// Operator choice in the search text, never at its first character: the leftmost "^", then
// the leftmost of "*", "/", "\", then the leftmost of "+", "-". A sign inside a number's
// exponent (1E-05) and a minus right after "(" are signs of numbers, never operations.

#include "Text.hpp"
#include "WorkText.hpp"

namespace tavrix::engine {

struct NextOperation {
    enum class Kind {
        Arithmetic, ///< the operator at `at`
        Root,       ///< the root of the group from "(" at `at` to ")" at `close`
        /// The group from `at` to `close` stands in a second pair right around it, ((5)):
        /// that outer pair goes.
        DoubledBrackets,
        /// The group from `at` to `close` stands after "(-" and before ")", (-(5)): its own
        /// pair goes, and the minus becomes the number's sign.
        NegatedBrackets,
        None,     ///< no operator is left: the final clean-up follows
        Unpaired, ///< a "(" with no ")" to pair with: the reduction cannot go on
    };
    Kind kind = Kind::None;
    Pos at = 0;
    Pos close = 0;
};

/// The next operation on `text`. The search goes on from the groups it passed over before,
/// as far as the rewrites since then have left them.
NextOperation FindNextOperation(WorkText& text);

} // namespace tavrix::engine
