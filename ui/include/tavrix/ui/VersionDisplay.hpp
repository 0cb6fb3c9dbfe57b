// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version on the display of the About window's calculator: digits of seven segments, 12 x 18
// pixels, with a comma for each point, set flush right as a pocket calculator sets a number.
// The picture (ui/art/Image1.png) comes with its display empty, so that a new version needs no
// new picture; the places below are in the picture's pixels and follow its display, which
// ui/art/make-art.sh draws from (9, 12) to (61, 37).

#include <QImage>
#include <cstddef>
#include <string_view>

namespace tavrix::ui {

namespace version_display {

inline constexpr int kDigitWidth = 12;
/// Between two digits.
inline constexpr int kDigitGap = 2;
inline constexpr int kCommaWidth = 2;
/// On either side of a comma.
inline constexpr int kCommaGap = 3;
/// From the left end of the first digit or comma to the right end of the last one: the
/// display's green keeps a column free on the left and six on the right.
inline constexpr int kRoom = 46;

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The blank columns between character `i` of `version` and the one before it.
constexpr int GapBefore(std::string_view version, std::size_t i) {
    return IsDigit(version[i]) && IsDigit(version[i - 1]) ? kDigitGap : kCommaGap;
}

/// The pixels that `version` takes from its first column to its last, or -1 when it holds
/// anything but digits and points, or nothing.
constexpr int Width(std::string_view version) {
    int width = 0;
    for (std::size_t i = 0; i < version.size(); ++i) {
        const char c = version[i];
        if (!IsDigit(c) && c != '.') {
            return -1;
        }
        if (i > 0) {
            width += GapBefore(version, i);
        }
        width += IsDigit(c) ? kDigitWidth : kCommaWidth;
    }
    return version.empty() ? -1 : width;
}

} // namespace version_display

/// True when `version` ("4.0") can stand on the display.
constexpr bool FitsTheDisplay(std::string_view version) {
    const int width = version_display::Width(version);
    return width >= 0 && width <= version_display::kRoom;
}

/// `picture`, the calculator with its display empty, showing `version` ("4.0" as "4,0"). A
/// version that does not fit the display leaves it empty rather than show part of it.
QImage WithVersion(QImage picture, std::string_view version);

} // namespace tavrix::ui
