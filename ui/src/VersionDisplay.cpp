// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <array>
#include <cstdint>
#include <tavrix/ui/VersionDisplay.hpp>

namespace tavrix::ui {

namespace {

using namespace version_display;

/// One past the last digit's right column, and the digits' top row.
constexpr int kRight = 56;
constexpr int kTop = 16;
/// The display's ink, the colour of the root sign on the program's icon.
constexpr QRgb kInk = 0xFF1A2340;

/// The segments a to g of a digit whose box starts at (0, 0), each two pixels thick.
constexpr std::array<QRect, 7> kSegments{{
    QRect(QPoint(2, 0), QPoint(9, 1)),     // a, top
    QRect(QPoint(10, 2), QPoint(11, 7)),   // b, upper right
    QRect(QPoint(10, 10), QPoint(11, 15)), // c, lower right
    QRect(QPoint(2, 16), QPoint(9, 17)),   // d, bottom
    QRect(QPoint(0, 10), QPoint(1, 15)),   // e, lower left
    QRect(QPoint(0, 2), QPoint(1, 7)),     // f, upper left
    QRect(QPoint(2, 8), QPoint(9, 9)),     // g, middle
}};

/// The lit segments of 0 to 9, bit 0 for a up to bit 6 for g.
constexpr std::array<std::uint8_t, 10> kLitSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                    0x6D, 0x7D, 0x07, 0x7F, 0x6F};

/// The comma sits on the baseline and reaches two rows below the digits.
constexpr QRect kComma(QPoint(0, 16), QPoint(kCommaWidth - 1, 19));

void PaintDigit(QPainter& painter, int left, char digit) {
    const unsigned lit = kLitSegments[static_cast<std::size_t>(digit - '0')];
    for (std::size_t segment = 0; segment < kSegments.size(); ++segment) {
        if ((lit >> segment) & 1U) {
            painter.fillRect(kSegments[segment].translated(left, kTop), QColor::fromRgba(kInk));
        }
    }
}

} // namespace

QImage WithVersion(QImage picture, std::string_view version) {
    if (!FitsTheDisplay(version)) {
        return picture;
    }
    QPainter painter(&picture);
    int left = kRight - Width(version);
    for (std::size_t i = 0; i < version.size(); ++i) {
        const char c = version[i];
        if (i > 0) {
            left += GapBefore(version, i);
        }
        if (IsDigit(c)) {
            PaintDigit(painter, left, c);
            left += kDigitWidth;
        } else {
            painter.fillRect(kComma.translated(left, kTop), QColor::fromRgba(kInk));
            left += kCommaWidth;
        }
    }
    return picture;
}

} // namespace tavrix::ui
