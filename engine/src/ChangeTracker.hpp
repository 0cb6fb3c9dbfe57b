// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each step's change lies in the text before it, as a caller counts: in the remainder
// line above, or for step 1 in the text the run was given.
//
// Between two rows the reduction may drop a pair of brackets on its own, ((5)) becoming (5),
// which no row shows. The stretches those rewrites touched are kept, so that a step's
// positions map back to the row above: a stretch left of the step moved what follows it, and
// a stretch the step reaches into joins the step's spans whole. Such rewrites are few, each
// takes two characters away, and the list is emptied at every row.

// Step 1 counts in the given text, which still has its blanks, its unfolded signs and no
// inserted "*". Its two ends are found by walking the given text once, beside the text the
// reduction started from.

#include "WorkText.hpp"

#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>
#include <vector>

namespace tavrix::engine {

/// The characters of `given` behind positions from..to-1 (counted from 0) of `reductionStart`,
/// the text made from it by dropping blanks, folding signs and inserting "*": from the first
/// given character behind one of them to the last, blanks between included. A folded sign
/// stands for its whole run of signs; a run folded away at the start and an inserted "*"
/// stand for nothing.
TextSpan GivenSpan(std::string_view given, std::string_view reductionStart, std::size_t from,
                   std::size_t to);

class ChangeTracker {
public:
    /// `given` must outlive the tracker; `reductionStart` is the text the reduction starts on.
    ChangeTracker(std::string_view given, std::string reductionStart)
        : given_(given), reductionStart_(std::move(reductionStart)) {}

    /// A rewrite that makes no row.
    void silent(const Rewrite& rewrite);

    /// The change of the step whose rewrite this is; the next step counts in the row it makes.
    StepChange step(const Rewrite& rewrite);

private:
    std::string_view given_;
    std::string reductionStart_; ///< kept until step 1 is placed in the given text
    bool firstStep_ = true;
    /// A stretch of silent rewrites since the last row: `length` characters from `start` on
    /// now stand where `rowLength` characters stood in the row.
    struct Stretch {
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t rowLength = 0;
        std::size_t end() const { return start + length; }
    };
    /// Apart from each other, left to right.
    std::vector<Stretch> stretches_;
};

} // namespace tavrix::engine
