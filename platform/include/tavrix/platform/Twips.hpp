// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window layouts give places and sizes in twips, 1/1440 inch: 15 twips make a pixel at 96 dpi.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace tavrix::platform {

inline constexpr int kTwipsPerInch = 1440;

struct Twips {
    /// Logical dots per inch of the screen the window is laid out for.
    int dpi = 96;

    int px(int twips) const {
        return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
    }
    QPoint point(int left, int top) const { return {px(left), px(top)}; }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    QRect rect(int left, int top, int width, int height) const {
        return {point(left, top), size(width, height)};
    }
};

} // namespace tavrix::platform
