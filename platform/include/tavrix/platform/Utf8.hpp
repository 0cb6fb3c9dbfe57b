// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the engine's and the product's UTF-8 texts and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace tavrix::platform {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace tavrix::platform
