// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FoldSigns: every run of "+" and "-" becomes one sign, "-" exactly when the run holds an odd
// number of minus signs, and a "+" left at the start of the text is dropped. So 5--3 becomes
// 5+3, 5-+-3 becomes 5+3, ---5 becomes -5 and +5 becomes 5.
//
// Before the checks a "+" directly after "(" stays, so that a typed (--5) is still caught as
// a missing number. After a step it goes too: (-(0-5))^2 must not read (+5)^2.

#include <string>
#include <string_view>

namespace tavrix::engine {

enum class PlusAfterBracket {
    Keep, ///< the fold before the expression checks
    Drop, ///< the fold after every step of the reduction
};

/// Folds `text` into `out` in one pass; `out` must not share storage with `text`.
void FoldSignsInto(std::string_view text, PlusAfterBracket plus, std::string& out);

std::string FoldSigns(std::string_view text, PlusAfterBracket plus);

} // namespace tavrix::engine
