// SPDX-License-Identifier: GPL-3.0-or-later
// Generated well-formed expressions: numbers (digits with at most one ",", a lone "," or an
// exponent form), round brackets, K(...), the six operators, implicit multiplications, and a
// "-" only at the start or after "(". Each one is built as a tree and written out with the
// brackets its precedence needs, plus redundant pairs; the tree is evaluated on its own in
// single precision, every result rounded to the 7 digits the engine writes back.
//
// No such expression may end in the internal error or a failed check. An answer must be a
// number equal to the tree's value, and a message must name a fault the tree's evaluation
// meets.

#include "WellFormedText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::engine::test {
namespace {

constexpr float kLimit = 9'999'999.0f;

/// The faults a message may stand for. The sign of a range fault is not told apart: a
/// negated group is computed first and negated after, so its operand has the other sign.
enum class Fault { OperandRange, ResultRange, DivisionByZero, NoPowerValue, NegativeRoot };

std::optional<Fault> FaultOfMessage(const std::string& message) {
    if (message == "Число меньше чем  -9'999'999." || message == "Число больше чем 9'999'999.") {
        return Fault::OperandRange;
    }
    if (message == "При вычислении получено число меньше чем  -9'999'999." ||
        message == "При вычислении получено число больше чем 9'999'999.") {
        return Fault::ResultRange;
    }
    if (message == "На ноль делить нельзя.") {
        return Fault::DivisionByZero;
    }
    if (message == "Степень не вычисляется.") {
        return Fault::NoPowerValue;
    }
    if (message.starts_with("Квадратный корень из -") && message.ends_with(" не вычисляется.")) {
        return Fault::NegativeRoot;
    }
    return std::nullopt; // "Неверная запись числа." among them: never justified here
}

/// A decimal text with "," as its point (a leading "," reads as "0,") to float.
std::optional<float> ReadDecimal(std::string text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.erase(0, 1);
    }
    if (text.starts_with(',')) {
        text.insert(0, 1, '0');
    }
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    std::replace(text.begin(), text.end(), ',', '.');
    float value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

/// What a result is worth once written into the expression with 7 significant digits.
float WrittenBack(float value) {
    if (value == 0 || !std::isfinite(value)) {
        return value == 0 ? 0.0f : value;
    }
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    float back = 0;
    std::from_chars(buffer, written.ptr, back);
    return back;
}

class Evaluation {
public:
    std::set<Fault> faults;

    float value(const Node& n) {
        switch (n.shape) {
        case Shape::Number:
            return *ReadDecimal(n.number);
        case Shape::Root:
            return root(value(*n.left));
        case Shape::Negated:
            return -value(*n.left);
        case Shape::Binary:
            return binary(n.op, value(*n.left), value(*n.right));
        }
        return 0;
    }

private:
    void checkOperand(float v) {
        if (std::abs(v) > kLimit) {
            faults.insert(Fault::OperandRange);
        }
    }

    float result(float r) {
        if (std::isnan(r)) {
            faults.insert(Fault::NoPowerValue);
        } else if (std::abs(r) > kLimit) {
            faults.insert(Fault::ResultRange);
        }
        return WrittenBack(r);
    }

    float root(float argument) {
        checkOperand(argument);
        if (argument < 0) {
            faults.insert(Fault::NegativeRoot);
        }
        return result(static_cast<float>(std::sqrt(static_cast<double>(argument))));
    }

    float binary(char op, float l, float r) {
        checkOperand(l);
        checkOperand(r);
        switch (op) {
        case '+':
            return result(l + r);
        case '-':
            return result(l - r);
        case '*':
            return result(l * r);
        case '/':
            if (r == 0) {
                faults.insert(Fault::DivisionByZero);
                return 0;
            }
            return result(l / r);
        case '\\': {
            const double divisor = std::nearbyint(static_cast<double>(r));
            if (divisor == 0 || !std::isfinite(divisor)) {
                faults.insert(Fault::DivisionByZero);
                return 0;
            }
            return result(static_cast<float>(std::trunc(std::nearbyint(l) / divisor)));
        }
        default:
            return result(static_cast<float>(std::pow(static_cast<double>(l), r)));
        }
    }
};

std::string Describe(const std::string& text, const CalcRun& run) {
    return "\"" + text + "\" ended with \"" + run.answerLine + "\"";
}

TEST(WellFormedExpression, EndsInAnAnswerOrAJustifiedMessage) {
    Generator generator(20261222);
    int answers = 0;
    int messages = 0;
    for (int i = 0; i < 30000; ++i) {
        const auto tree = generator.expression(0);
        const std::string text = generator.write(*tree, true);
        if (text.size() > 400) {
            continue;
        }
        Evaluation evaluation;
        const float expected = evaluation.value(*tree);
        const CalcRun run = Calculate(text);
        ASSERT_NE(run.ending, Ending::Internal) << Describe(text, run);
        ASSERT_NE(run.ending, Ending::Check) << Describe(text, run);
        if (run.ending == Ending::Answer) {
            ASSERT_TRUE(evaluation.faults.empty()) << Describe(text, run);
            const auto answer = ReadDecimal(run.workExpr);
            ASSERT_TRUE(answer.has_value()) << Describe(text, run) << ": no number";
            ASSERT_EQ(*answer, expected) << Describe(text, run);
            ++answers;
        } else {
            const auto fault = FaultOfMessage(run.answerLine);
            ASSERT_TRUE(fault.has_value()) << Describe(text, run);
            ASSERT_TRUE(evaluation.faults.contains(*fault)) << Describe(text, run);
            ++messages;
        }
    }
    // The generator is meant to reach both endings often; a change that made it produce
    // mostly faults would leave the answers untested.
    EXPECT_GT(answers, 10000);
    EXPECT_GT(messages, 1000);
}

} // namespace
} // namespace tavrix::engine::test
