// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expressions.hpp"

#include <algorithm>
#include <charconv>

namespace tavrix::bench {
namespace {

std::string Answer(long long whole, bool half = false) {
    return "Ответ: " + std::to_string(whole) + (half ? ",5" : "");
}

/// A float as the engine writes it back into the expression: 7 significant digits.
float WrittenBack(float value) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    float back = 0;
    std::from_chars(buffer, written.ptr, back);
    return back;
}

std::string LocaleText(float value) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, written.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

BenchExpression LongSum(std::size_t maxLength) {
    // Each term takes 3 characters and each "+" one more: 4k - 1 characters for k terms.
    const std::size_t terms = (maxLength + 1) / 4;
    std::string text;
    text.reserve(maxLength);
    for (std::size_t i = 0; i < terms; ++i) {
        text += i == 0 ? "" : "+";
        text += i % 2 == 0 ? "1,5" : "2,5";
    }
    // Pairs add up to 4; an odd count ends with one more 1,5.
    const auto pairs = static_cast<long long>(terms / 2);
    const bool odd = terms % 2 == 1;
    return {text, Answer(4 * pairs + (odd ? 1 : 0), odd)};
}

BenchExpression LongProduct(std::size_t maxLength) {
    std::string text = "2";
    std::size_t factors = 1;
    for (;; ++factors) {
        const char* next = factors % 2 == 1 ? "*0,5" : "*2";
        if (text.size() + std::char_traits<char>::length(next) > maxLength) {
            break;
        }
        text += next;
    }
    return {text, Answer(factors % 2 == 1 ? 2 : 1)};
}

BenchExpression DeepBrackets(std::size_t maxLength) {
    // d opening brackets, "1", then d times "+1)": 4d + 1 characters.
    const std::size_t depth = maxLength > 0 ? (maxLength - 1) / 4 : 0;
    std::string text(depth, '(');
    text += '1';
    for (std::size_t i = 0; i < depth; ++i) {
        text += "+1)";
    }
    return {text, Answer(static_cast<long long>(depth) + 1)};
}

BenchExpression MixedPrecedence(std::size_t maxLength) {
    // Each chunk is worth 1 + 6 - 2 = 5; chunks of 11 characters joined by "+".
    const std::string chunk = "1+2*3-4/2^1";
    const std::size_t chunks = (maxLength + 1) / (chunk.size() + 1);
    std::string text;
    for (std::size_t i = 0; i < chunks; ++i) {
        text += i == 0 ? "" : "+";
        text += chunk;
    }
    return {text, Answer(5 * static_cast<long long>(chunks))};
}

BenchExpression OneThirds(std::size_t maxLength) {
    // "1/3" and then "+1/3" per further term: 4k - 1 characters for k terms.
    const std::size_t terms = (maxLength + 1) / 4;
    std::string text;
    text.reserve(maxLength);
    for (std::size_t i = 0; i < terms; ++i) {
        text += i == 0 ? "1/3" : "+1/3";
    }
    // Every quotient comes first, then the sums from the left, each written back.
    const float third = WrittenBack(1.0f / 3.0f);
    float sum = third;
    for (std::size_t i = 1; i < terms; ++i) {
        sum = WrittenBack(sum + third);
    }
    return {text, "Ответ: " + LocaleText(sum)};
}

} // namespace tavrix::bench
