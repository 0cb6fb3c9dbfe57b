// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each step's change lies in the text before it, as a caller counts: in the remainder
// line above, or for step 1 in the text the run was given.
//
// Between two rows the reduction may drop brackets on its own, ((5)) becoming (5) and (-(5))
// becoming (-5), which no row shows. Each such rewrite takes characters away on either side
// of what it keeps, and the tracker keeps each side as a point of the text now, with how many
// characters of the row stood there and which neighbour they went with: the head with the
// character after it, the closing bracket with the one before it. A step that takes that
// neighbour takes the dropped characters too; one left of the step moves its positions. The
// points are few, at most one pair per dropped pair, and go at every row.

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
    /// Characters of the row that a silent rewrite took away, now between positions at-1
    /// and at; they went with the character at `at`, or with the one at at-1.
    struct Dropped {
        std::size_t at = 0;
        std::size_t count = 0;
        bool withNext = false;
    };
    void drop(std::size_t at, std::size_t count, bool withNext);

    std::vector<Dropped> dropped_;
};

} // namespace tavrix::engine
