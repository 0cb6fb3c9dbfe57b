// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.hpp"

#include "Text.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace tavrix::engine {
namespace {

/// "%.7G" of the float's exact value, with an upper-case "E".
std::string GeneralText(float value) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, written.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

/// The number grammar, on the text after a "0" has been put before a leading ",".
bool IsNumberText(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        ++i;
    }
    int digits = 0;
    int commas = 0;
    for (; i < t.size() && (IsDigit(t[i]) || t[i] == ','); ++i) {
        (t[i] == ',' ? commas : digits) += 1;
    }
    if (digits == 0 || commas > 1) {
        return false;
    }
    if (i == t.size()) {
        return true;
    }
    if (t[i] != 'E' || i + 1 >= t.size() || !IsSign(t[i + 1])) {
        return false;
    }
    i += 2;
    const std::size_t exponentStart = i;
    while (i < t.size() && IsDigit(t[i])) {
        ++i;
    }
    return i > exponentStart && i == t.size();
}

/// Whether a non-zero number text (with "." as its point) has a magnitude of at least 1.
/// It tells an overflow from an underflow when the conversion reports the value out of range.
bool MagnitudeAtLeastOne(std::string_view t) {
    constexpr long kCap = 1'000'000; // far beyond any float's exponent, safe from overflow
    const std::size_t n = t.size();
    std::size_t i = t.front() == '-' ? 1 : 0;
    long integerDigits = 0; // counted from the first non-zero digit
    for (; i < n && IsDigit(t[i]); ++i) {
        if (integerDigits > 0 || t[i] != '0') {
            integerDigits = std::min(integerDigits + 1, kCap);
        }
    }
    long decimalExponent = integerDigits - 1; // of the leading non-zero digit
    if (integerDigits == 0) {
        long zeros = 0;
        for (i += i < n && t[i] == '.' ? 1U : 0U; i < n && t[i] == '0'; ++i) {
            zeros = std::min(zeros + 1, kCap);
        }
        decimalExponent = -zeros - 1;
    }
    while (i < n && t[i] != 'E') {
        ++i;
    }
    const bool negativeExponent = i + 1 < n && t[i + 1] == '-';
    long exponent = 0;
    for (i += 2; i < n; ++i) {
        exponent = std::min(exponent * 10 + (t[i] - '0'), kCap);
    }
    return decimalExponent + (negativeExponent ? -exponent : exponent) >= 0;
}

} // namespace

std::string LocaleText(float value) {
    if (value == 0) {
        return "0"; // negative zero too
    }
    std::string text = GeneralText(value);
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

std::string BlankSignedText(float value) {
    if (value == 0) {
        return " 0";
    }
    std::string text = GeneralText(value);
    if (text.starts_with("0.")) {
        text.erase(0, 1);
    } else if (text.starts_with("-0.")) {
        text.erase(1, 1);
    }
    if (value > 0) {
        text.insert(0, 1, ' ');
    }
    return text;
}

std::optional<float> ParseNumber(std::string_view text) {
    // A comma with no digit before it reads as "0,", so "," is 0 and "-," is -0.
    std::string ascii;
    ascii.reserve(text.size() + 1);
    const bool negative = text.starts_with('-');
    if (negative) {
        ascii += '-';
        text.remove_prefix(1);
    }
    if (text.starts_with(',')) {
        ascii += '0';
    }
    ascii += text;
    if (!IsNumberText(ascii)) {
        return std::nullopt;
    }
    std::replace(ascii.begin(), ascii.end(), ',', '.');
    float value = 0;
    const char* const first = ascii.data();
    const auto read =
        std::from_chars(first, first + ascii.size(), value, std::chars_format::general);
    if (read.ec == std::errc::result_out_of_range) {
        const float size =
            MagnitudeAtLeastOne(ascii) ? std::numeric_limits<float>::infinity() : 0.0f;
        return negative ? -size : size;
    }
    return value;
}

} // namespace tavrix::engine
