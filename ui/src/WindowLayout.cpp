// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/platform/Twips.hpp>
#include <tavrix/ui/WindowLayout.hpp>

namespace tavrix::ui::layout {

namespace {

constexpr int kKeySize = 495;
constexpr int kKeyPitch = 600;
constexpr int kKeysPerRow = 7;
constexpr int kFirstKeyLeft = 60;
constexpr int kFirstRowTop = 1320;

// A sans with Cyrillic letters, for all of the window's lettering.
QFont SansFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

int ToPixels(int twips, int dpi) {
    return platform::Twips{dpi}.px(twips);
}

QRect ToPixels(const Place& place, int dpi) {
    return platform::Twips{dpi}.rect(place.left, place.top, place.width, place.height);
}

Place KeyPlace(int index) {
    const int row = index / kKeysPerRow;
    const int column = index % kKeysPerRow;
    return Place{kFirstKeyLeft + kKeyPitch * column, kFirstRowTop + kKeyPitch * row, kKeySize,
                 kKeySize};
}

QFont BoldFont() {
    return SansFont(9.75, true);
}

QFont ListFont() {
    return SansFont(9.75, false);
}

QFont KeyFont() {
    return SansFont(18, true);
}

} // namespace tavrix::ui::layout
