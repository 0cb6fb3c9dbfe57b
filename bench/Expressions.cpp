#include "Expressions.hpp"

namespace tavrix::bench {
namespace {

std::string Answer(long long whole, bool half = false) {
    return "Ответ: " + std::to_string(whole) + (half ? ",5" : "");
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

} // namespace tavrix::bench
