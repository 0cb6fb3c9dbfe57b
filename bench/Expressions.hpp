// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression families the benchmark runs, each as long as possible within a length, with
// the answer line its run must end with (worked out from how the expression is built, so a
// run that stops early cannot pass as a fast one).

#include <cstddef>
#include <string>

namespace tavrix::bench {

struct BenchExpression {
    std::string text;
    std::string answerLine;
};

/// 1,5+2,5+1,5+...: one addition per step, left to right.
BenchExpression LongSum(std::size_t maxLength);

/// 2*0,5*2*0,5*...: one multiplication per step; the value stays 1 or 2.
BenchExpression LongProduct(std::size_t maxLength);

/// ((((1+1)+1)+1)...): every step works in the innermost group of a deep nest.
BenchExpression DeepBrackets(std::size_t maxLength);

/// 1+2*3-4/2^1+1+2*3-4/2^1+...: powers, then products and quotients, then sums.
BenchExpression MixedPrecedence(std::size_t maxLength);

/// 1/3+1/3+...: every quotient lengthens the text (1/3 becomes 0,3333333), so the text peaks
/// at about two and a half times its length before the sums begin.
BenchExpression OneThirds(std::size_t maxLength);

} // namespace tavrix::bench
