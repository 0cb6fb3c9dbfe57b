// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <tavrix/cli/CaretMarker.hpp>

namespace tavrix::cli {

// Clamps the caret, cuts a long expression to kMarkerWindow characters and pads the second line to
// match the cut.
std::string CaretMarker(std::string_view expression, std::size_t caret, std::string_view indent) {
    caret = std::min(caret, expression.size());
    std::size_t first = 0;
    std::size_t last = expression.size();
    if (expression.size() > kMarkerWindow) {
        // The start is recomputed from the end to keep the window full: with 100 characters and
        // the caret at 90, first is 60, last 100, then first 40.
        first = caret > kMarkerWindow / 2 ? caret - kMarkerWindow / 2 : 0;
        last = std::min(expression.size(), first + kMarkerWindow);
        first = last - kMarkerWindow;
    }
    const std::string before = first > 0 ? "..." : "";
    const std::string after = last < expression.size() ? "..." : "";

    std::string text(indent);
    text += before;
    text += expression.substr(first, last - first);
    text += after;
    text += '\n';
    text += indent;
    text += std::string(before.size() + (caret - first), ' ');
    text += "^ курсор: " + std::to_string(caret) + '\n';
    return text;
}

} // namespace tavrix::cli
