// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that can be read on its background: the contrast ratio of two colours, as the web's
// accessibility guidelines define it (from 1:1 to 21:1), and the text colours that reach the
// 4.5:1 of normal text where a palette's own do not.

#include <QColor>
#include <QPalette>

namespace tavrix::ui {

/// The least contrast between text and its background.
inline constexpr double kReadableContrast = 4.5;

/// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter one first.
double ContrastRatio(const QColor& first, const QColor& second);

/// `preferred` where it reaches kReadableContrast on `background`, else black or white,
/// whichever stands out more.
QColor ReadableOn(const QColor& background, const QColor& preferred);

/// The colour of what a step wrote, on an unselected step-list row: a blue of its own that
/// reads at kReadableContrast on the list's base colour, light on a dark base and dark on a
/// light one.
QColor WrittenMarkColour(const QPalette& palette);

/// Only the roles whose colours `palette` leaves too faint are set: the selected text, on the
/// selection's colour, of the active and inactive window. Set on a window, they reach its
/// controls; the palette's other roles stay the desktop's.
QPalette ReadableSelection(const QPalette& palette);

} // namespace tavrix::ui
