// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Well-formed expressions drawn at random from a fixed seed: numbers (digits with at most one
// ",", a lone "," or an exponent form), round brackets, K(...), the six operators, implicit
// multiplications, and a "-" only at the start or after "(". Each one is built as a tree and
// written out with the brackets its precedence needs, plus redundant pairs, so that a test can
// evaluate the tree on its own or only use the texts.

#include <iterator>
#include <memory>
#include <random>
#include <string>

namespace tavrix::engine::test {

enum class Shape { Number, Root, Negated, Binary };

struct Node {
    Shape shape = Shape::Number;
    std::string number; ///< Number: its text, "-" included for a negative one
    char op = '+';      ///< Binary
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right; ///< Binary; Root and Negated use `left` only
};

inline int Precedence(const Node& n) {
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

inline std::string Wrapped(const std::string& text) {
    return "(" + text + ")";
}

inline std::string Negate(const std::string& number) {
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

} // namespace tavrix::engine::test
