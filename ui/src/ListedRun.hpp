// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run whose lines the step lists show. A run that stops at a bracket check leaves the
// lists as they were, so the expression and the answer line of the solution are the ones of
// the run that filled them, not those of the last run.

#include <string>

namespace tavrix::ui {

struct ListedRun {
    /// The field's text the run calculated.
    std::string expression;
    /// The answer line as that run left it.
    std::string answerLine;
};

} // namespace tavrix::ui
