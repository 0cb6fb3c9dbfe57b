// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an expression may hold and how long it may be: the one home of these facts for the
// window's field, its paste filter and the command line's input check.

#include <cstddef>
#include <string_view>

namespace tavrix::engine {

/// The longest text a run is given: the field's capacity.
inline constexpr std::size_t kMaxExpressionLength = 32767;

/// The characters a user types into an expression directly.
inline constexpr std::string_view kTypedCharacters = "0123456789,^-+*()/\\";

/// Everything an expression text may hold: the typed characters, the root "K", the exponent
/// "E" of a number such as 1E-05, which a remainder can hold, and the blank.
inline constexpr std::string_view kExpressionCharacters = "0123456789,^-+*()/\\KE ";

} // namespace tavrix::engine
