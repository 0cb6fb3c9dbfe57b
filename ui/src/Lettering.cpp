// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettering.hpp"

#include <QStringList>

namespace tavrix::ui {

// Builds a font from families in order of preference; the sans-serif hint guides Qt's choice when
// none of them is installed.
QFont Lettering(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace tavrix::ui
