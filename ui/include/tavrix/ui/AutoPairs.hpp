// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bracket pairs the expression field put in itself: the "()" of a "(" typed at the end,
// the brackets of an inserted "K()", and the "()" the brackets command makes in an empty field.
// While a pair is listed, a ")" typed at its closing bracket steps over it instead of adding a
// second one, and Backspace in an empty pair takes both brackets.
//
// A pair stays listed only while both of its brackets are still in the text, every write since
// it was made was an edit whose place the field knows (replaced()), and the caret stands inside
// it (keepAround()). Any other write forgets them all.

#include <optional>
#include <vector>

namespace tavrix::ui {

/// Positions of a pair's "(" and ")", counted from 0.
struct BracketPair {
    int open = 0;
    int close = 0;

    bool operator==(const BracketPair&) const = default;
};

class AutoPairs {
public:
    void add(BracketPair pair);
    void forgetAll() { pairs_.clear(); }

    /// The `removed` characters from `at` on were replaced by `inserted` ones. A pair with a
    /// bracket among the removed ones is forgotten; brackets after them move.
    void replaced(int at, int removed, int inserted);

    /// Keeps only the pairs that the caret value c stands inside: open < c <= close.
    void keepAround(int caret);

    /// The listed pair whose ")" is at `position`.
    std::optional<BracketPair> closingAt(int position) const;
    /// The listed pair whose "(" is at `position`.
    std::optional<BracketPair> openingAt(int position) const;

    const std::vector<BracketPair>& pairs() const { return pairs_; }

private:
    std::vector<BracketPair> pairs_;
};

} // namespace tavrix::ui
