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

enum class Shape { Number, Root, Negated, Binary };

struct Node {
    Shape shape = Shape::Number;
    std::string number; ///< Number: its text, "-" included for a negative one
    char op = '+';      ///< Binary
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right; ///< Binary; Root and Negated use `left` only
};

int Precedence(const Node& n) {
    switch (n.shape) {
    case Shape::Number:
    case Shape::Root:
        return 5;
    case Shape::Negated:
        return 3; // -(2)^2 is -(4), while -(2)*3 equals (-2)*3 anyway
    case Shape::Binary:
        return n.op == '^' ? 4 : n.op == '+' || n.op == '-' ? 1 : 2;
    }
    return 0;
}

std::string Wrapped(const std::string& text) {
    return "(" + text + ")";
}

std::string Negate(const std::string& number) {
    return number.starts_with('-') ? number.substr(1) : "-" + number;
}

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::unique_ptr<Node> expression(int depth) {
        auto node = std::make_unique<Node>();
        const double k = chance();
        if (depth >= 5 || k < 0.3) {
            node->number = number();
        } else if (k < 0.4) {
            node->shape = Shape::Root;
            node->left = expression(depth + 1);
        } else if (k < 0.48) {
            node->shape = Shape::Negated;
            node->left = expression(depth + 1);
            if (node->left->shape == Shape::Number) {
                node->shape = Shape::Number; // a negated number is a negative number
                node->number = Negate(node->left->number);
                node->left.reset();
            }
        } else {
            node->shape = Shape::Binary;
            node->op = "+-*/\\^"[pick(6)];
            node->left = expression(depth + 1);
            node->right = expression(depth + 1);
        }
        return node;
    }

    /// The text of `n`; `minusMayLead`: it starts the expression or follows "(".
    std::string write(const Node& n, bool minusMayLead) {
        std::string text = bare(n);
        const bool mustWrap = text.starts_with('-') && !minusMayLead;
        if (mustWrap || chance() < 0.08) {
            text = Wrapped(bare(n)); // a redundant pair, or the one a leading "-" needs
            if (chance() < 0.3) {
                text = Wrapped(text);
            }
        }
        return text;
    }

    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

private:
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::string digits(std::size_t most) {
        std::string text;
        const std::size_t count = 1 + pick(most);
        for (std::size_t i = 0; i < count; ++i) {
            text += static_cast<char>('0' + pick(10));
        }
        return text;
    }

    std::string number() {
        const double k = chance();
        if (k < 0.45) {
            return std::to_string(pick(21));
        }
        if (k < 0.65) {
            return digits(3) + "," + digits(3);
        }
        if (k < 0.72) {
            return "," + digits(2);
        }
        if (k < 0.76) {
            return digits(2) + ",";
        }
        static const char* const kOthers[] = {",",       "0",        "1E-05", "2,5E-07", "3E+02",
                                              "9999999", "10000000", "0,5",   "1000000", "7"};
        return kOthers[pick(std::size(kOthers))];
    }

    /// The text of `child` as an operand of a node of precedence `parent`, in brackets when
    /// it binds less tightly (or as tightly, for a right operand: powers and the other
    /// operations go from left to right).
    std::string operand(const Node& child, int parent, bool isRight, bool minusMayLead) {
        const int own = Precedence(child);
        if (own < parent || (isRight && own == parent)) {
            return Wrapped(write(child, true));
        }
        return write(child, minusMayLead);
    }

    std::string bare(const Node& n) {
        switch (n.shape) {
        case Shape::Number:
            return n.number;
        case Shape::Root:
            return "K(" + write(*n.left, true) + ")";
        case Shape::Negated: {
            std::string inner = operand(*n.left, 4, false, false);
            if (!inner.starts_with('(') && !inner.starts_with('K')) {
                inner = Wrapped(write(*n.left, true)); // -3^2 would square -3
            }
            return "-" + inner;
        }
        case Shape::Binary:
            return binary(n);
        }
        return {};
    }

    std::string binary(const Node& n) {
        const int own = Precedence(n);
        std::string left = operand(*n.left, own, false, true);
        std::string right = operand(*n.right, own, true, false);
        // A multiplication may go unwritten where a bracket or a root touches a number or
        // another bracket.
        const char last = left.back();
        const char first = right.front();
        const bool numberEnds = (last >= '0' && last <= '9') || last == ',';
        const bool implicit = n.op == '*' && chance() < 0.5 &&
                              (((numberEnds || last == ')') && (first == '(' || first == 'K')) ||
                               (last == ')' && ((first >= '0' && first <= '9') || first == ',')));
        return left + (implicit ? "" : std::string(1, n.op)) + right;
    }

    std::mt19937 random_;
};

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
