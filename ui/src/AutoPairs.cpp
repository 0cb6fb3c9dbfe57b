// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <tavrix/ui/AutoPairs.hpp>

namespace tavrix::ui {

// Keeps bracket pairs as positions in a text while that text is edited and the caret moves. add()
// stores a pair, replaced() drops or shifts pairs after an edit, and keepAround() drops those the
// caret is outside; closingAt() and openingAt() find a pair by either end. The positions stay
// right only if edits are reported in the order they happen.
void AutoPairs::add(BracketPair pair) {
    pairs_.push_back(pair);
}

void AutoPairs::replaced(int at, int removed, int inserted) {
    const int end = at + removed;
    const auto isRemoved = [at, end](int position) { return position >= at && position < end; };
    // Dropping comes before shifting, because both tests use positions from before the edit.
    // Replacing 1 character at 2 by 3 gives end 3 and shift 2: the pair {2, 4} goes, and {1, 4}
    // becomes {1, 6}.
    std::erase_if(pairs_, [&isRemoved](const BracketPair& pair) {
        return isRemoved(pair.open) || isRemoved(pair.close);
    });
    // What stood at or after the end of the replaced text moves; an insertion (removed 0)
    // right before a bracket moves that bracket too.
    const int shift = inserted - removed;
    for (BracketPair& pair : pairs_) {
        for (int* position : {&pair.open, &pair.close}) {
            if (*position >= end) {
                *position += shift;
            }
        }
    }
}

void AutoPairs::keepAround(int caret) {
    std::erase_if(pairs_, [caret](const BracketPair& pair) {
        // For the pair {2, 5} the caret may be 3 to 5; at 5 it stands right before the closing
        // bracket.
        return !(pair.open < caret && caret <= pair.close);
    });
}

std::optional<BracketPair> AutoPairs::closingAt(int position) const {
    const auto found = std::ranges::find(pairs_, position, &BracketPair::close);
    return found == pairs_.end() ? std::nullopt : std::optional(*found);
}

std::optional<BracketPair> AutoPairs::openingAt(int position) const {
    const auto found = std::ranges::find(pairs_, position, &BracketPair::open);
    return found == pairs_.end() ? std::nullopt : std::optional(*found);
}

} // namespace tavrix::ui
