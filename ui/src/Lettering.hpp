// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one face of every window's lettering.

#include <QFont>

namespace tavrix::ui {

/// A sans with Cyrillic letters: DejaVu Sans, which the program's packages bring, or the
/// nearest of the usual ones where it is missing.
QFont Lettering(double points, bool bold);

} // namespace tavrix::ui
