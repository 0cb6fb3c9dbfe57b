// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <tavrix/ui/Contrast.hpp>

namespace tavrix::ui {

namespace {

// Turns an sRGB channel from 0 to 1 into linear light, since luminances add up only there. A
// channel of 0.5 gives about 0.214.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred) {
    if (ContrastRatio(background, preferred) >= kReadableContrast) {
        return preferred;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // One of the two reaches a ratio of about 4.58 on every background. A tie goes to black.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

QColor WrittenMarkColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    // The base counts as dark when white stands out from it more than black does. The light blue
    // is then tried, otherwise the dark one.
    const bool darkBase =
        ContrastRatio(base, QColor(Qt::white)) > ContrastRatio(base, QColor(Qt::black));
    return ReadableOn(base, darkBase ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x4f, 0xa0));
}

QPalette ReadableSelection(const QPalette& palette) {
    // Holds just the roles that had to change, so a caller can tell them from those left to the
    // given palette. The disabled group is not looked at.
    QPalette readable; // no role set yet
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor readableText = ReadableOn(palette.color(group, QPalette::Highlight), text);
        if (readableText != text) {
            readable.setColor(group, QPalette::HighlightedText, readableText);
        }
    }
    return readable;
}

} // namespace tavrix::ui
