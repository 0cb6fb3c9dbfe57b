// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettering.hpp"

#include <tavrix/platform/Twips.hpp>
#include <tavrix/ui/WindowLayout.hpp>

namespace tavrix::ui::layout {

namespace {

// Sizes and positions here are in twips, 1440 to the inch. The pitch runs from one key's edge to
// the same edge of the next, leaving a gap of 600 - 495 = 105.
constexpr int kKeySize = 495;
constexpr int kKeyPitch = 600;
constexpr int kKeysPerRow = 7;
constexpr int kFirstKeyLeft = 60;
constexpr int kFirstRowTop = 1320;

} // namespace

int ToPixels(int twips, int dpi) {
    return platform::Twips{dpi}.px(twips);
}

QRect ToPixels(const Place& place, int dpi) {
    return platform::Twips{dpi}.rect(place.left, place.top, place.width, place.height);
}

// Keys count from 0, row by row: index 9 is row 1, column 2, so left 1260 and top 1920. The index
// is not checked.
Place KeyPlace(int index) {
    const int row = index / kKeysPerRow;
    const int column = index % kKeysPerRow;
    return Place{kFirstKeyLeft + kKeyPitch * column, kFirstRowTop + kKeyPitch * row, kKeySize,
                 kKeySize};
}

QFont BoldFont() {
    return Lettering(9.75, true);
}

QFont ListFont() {
    return Lettering(9.75, false);
}

QFont KeyFont() {
    return Lettering(18, true);
}

} // namespace tavrix::ui::layout
