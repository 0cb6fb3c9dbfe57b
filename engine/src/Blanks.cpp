// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blanks.hpp"

#include <algorithm>

namespace tavrix::engine {

// Drops the blank character alone; a tab stays in the text.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != ' '; });
    return out;
}

int CaretWithBlanks(std::string_view text, int caret) {
    int before = 0; // characters other than blanks met so far
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            continue;
        }
        // Compared before counting, so the caret lands after any blanks: in 2 + 3, caret 2 gives
        // 4, right before the 3.
        if (before == caret) {
            return static_cast<int>(i);
        }
        ++before;
    }
    return static_cast<int>(text.size());
}

} // namespace tavrix::engine
