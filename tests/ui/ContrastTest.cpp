// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of two colours as the accessibility guidelines compute it, and the text colours
// put in where a palette's own are too faint.

#include <gtest/gtest.h>
#include <tavrix/ui/Contrast.hpp>

namespace tavrix::ui {
namespace {

// Checks the ratio against fixed figures, then the two functions that choose text colours.
// ReadableOn takes the background first and the wanted text colour second; ReadableSelection makes
// the same kind of choice for a palette's selection.
TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9) << "either order";
    // These neighbouring greys fall on either side of 4.5:1, the guidelines' minimum for normal
    // text, so a small error in the formula shows here.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(192, 255, 192), QColor(0xe0, 0xe0, 0xe0)), 1.15, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6)), 1.0);
}

TEST(ReadableOn, KeepsAReadableColourAndOtherwiseTakesBlackOrWhite) {
    const QColor lightGreen(192, 255, 192);
    EXPECT_EQ(ReadableOn(lightGreen, QColor(0x20, 0x20, 0x80)), QColor(0x20, 0x20, 0x80));
    EXPECT_EQ(ReadableOn(lightGreen, QColor(0xe0, 0xe0, 0xe0)), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(QColor(0x2b, 0x2b, 0x2b), QColor(0x40, 0x40, 0x40)), QColor(Qt::white));
    // Fusion's selection: white on its blue is 3.7:1, black 5.7:1.
    EXPECT_EQ(ReadableOn(QColor(0x30, 0x8c, 0xc6), Qt::white), QColor(Qt::black));
}

TEST(ReadableSelection, SetsOnlyTheSelectedTextAndOnlyWhereItIsTooFaint) {
    QPalette faint;
    faint.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    faint.setColor(QPalette::HighlightedText, Qt::white);
    const QPalette readable = ReadableSelection(faint);
    EXPECT_EQ(readable.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
    EXPECT_EQ(readable.color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::black));
    // The result carries only what has to change: even Highlight, which the input sets in every
    // group, is not set in it. Checking each role in each group catches a function that returns a
    // whole copy of the input palette.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const bool wanted =
                colourRole == QPalette::HighlightedText && group != QPalette::Disabled;
            EXPECT_EQ(readable.isBrushSet(group, colourRole), wanted) << role << " " << group;
        }
    }

    QPalette clear;
    // White on this dark blue is about 16:1, so no replacement is needed and the result leaves the
    // selected text unset.
    clear.setColor(QPalette::Highlight, QColor(0, 0, 128));
    clear.setColor(QPalette::HighlightedText, Qt::white);
    const QPalette untouched = ReadableSelection(clear);
    EXPECT_FALSE(untouched.isBrushSet(QPalette::Active, QPalette::HighlightedText))
        << "a readable pair is left alone";
}

} // namespace
} // namespace tavrix::ui
