// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ways the engine writes a single-precision number, and how it reads an operand.
//
// Locale text: at most 7 significant digits, decimal comma, exponent form below 1E-4 and
// from 1E+07 on (0,3333333, 1E-05, 1,5E-07). Every result is written this way, into the
// expression as well as into the lists. The comma is fixed: the expression knows no other.
//
// Blank-signed text: the same digits with a decimal point, no "0" before the point, and a
// blank in front of a value of 0 or more ( 12, -3,  .5, -.5,  1E-05).

#include <optional>
#include <string>
#include <string_view>

namespace tavrix::engine {

std::string LocaleText(float value);
std::string BlankSignedText(float value);

/// Reads an operand: an optional "-", digits with at most one "," (at least one digit, where
/// a "," with no digit before it counts as "0,"), and optionally an exponent part: "E", a
/// sign and digits. So "," is 0, "-," is -0 and ",5" is 0,5. The value is the decimal value
/// correctly rounded to float. A number beyond the float range comes back as an infinity of
/// its sign, so the range checks see its true size; one too tiny for a float comes back as
/// its rounded value, a zero of its sign. Anything else is not a number: std::nullopt.
std::optional<float> ParseNumber(std::string_view text);

} // namespace tavrix::engine
