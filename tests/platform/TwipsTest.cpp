// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels: a twip is 1/1440 inch, so 15 make a pixel at 96 dpi; other densities round
// to the nearest pixel, a half away from zero.

#include <gtest/gtest.h>
#include <tavrix/platform/Twips.hpp>

namespace tavrix::platform {
namespace {

TEST(Twips, TurnIntoPixelsForTheScreensDensity) {
    const struct {
        int dpi;
        int twips;
        int pixels;
    } cases[] = {
        {96, 0, 0},   {96, 15, 1},    {96, 4095, 273},  {96, 9510, 634},
        {96, 7, 0},   {96, 8, 1},     {120, 4095, 341}, {120, 9510, 793},
        {120, 60, 5}, {144, 495, 50}, {144, 485, 49},   {192, 4095, 546},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Twips{c.dpi}.px(c.twips), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
    }
}

TEST(Twips, PlaceAControlAtAnotherDensity) {
    // The action list's place at 120 dpi: each of the four numbers rounds on its own.
    EXPECT_EQ(Twips{120}.rect(4200, 240, 2595, 2700), QRect(350, 20, 216, 225));
}

} // namespace
} // namespace tavrix::platform
