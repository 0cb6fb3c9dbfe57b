// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The range every operand and every result must lie in: -9'999'999 to 9'999'999, both ends
// included. A number beyond the float range arrives here as an infinity and fails the same way.

#include <optional>
#include <string_view>
#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {

inline constexpr float kLargestNumber = 9'999'999.0f;

/// The message for operands out of range: any one below the range first, then any above.
inline std::optional<std::string_view> OperandRangeMessage(float left, float right) {
    if (left < -kLargestNumber || right < -kLargestNumber) {
        return text::kOperandTooSmall;
    }
    if (left > kLargestNumber || right > kLargestNumber) {
        return text::kOperandTooLarge;
    }
    return std::nullopt;
}

inline std::optional<std::string_view> ResultRangeMessage(float result) {
    if (result < -kLargestNumber) {
        return text::kResultTooSmall;
    }
    if (result > kLargestNumber) {
        return text::kResultTooLarge;
    }
    return std::nullopt;
}

} // namespace tavrix::engine
