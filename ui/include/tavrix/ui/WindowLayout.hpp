// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's controls stand and how they are lettered. Places are kept in twips
// (1/1440 inch) and turned into pixels for the screen's logical DPI: 15 twips make a pixel
// at 96 dpi.

#include <QFont>
#include <QRect>

namespace tavrix::ui::layout {

/// A control's place: left, top, width and height in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The client area under the menu bar.
inline constexpr Place kClientArea{0, 0, 9510, 3060};

inline constexpr Place kExpressionHeading{60, 0, 1905, 240};
inline constexpr Place kExpressionField{60, 240, 4095, 375};
inline constexpr Place kAnswerLine{60, 720, 4110, 600};
inline constexpr Place kActionHeading{4200, 0, 1980, 240};
inline constexpr Place kActionList{4200, 240, 2595, 2700};
inline constexpr Place kRemainderHeading{6840, 0, 2010, 240};
inline constexpr Place kRemainderList{6840, 240, 2595, 2700};

int ToPixels(int twips, int dpi);
QRect ToPixels(const Place& place, int dpi);

/// A keypad key's place by its index (kKeypadKeys): three rows of seven, 600 twips apart, each
/// key 495 twips square.
Place KeyPlace(int index);

/// The headings, the field and the answer line.
QFont BoldFont();
/// The two step lists.
QFont ListFont();
/// The keypad.
QFont KeyFont();

} // namespace tavrix::ui::layout
