// SPDX-License-Identifier: GPL-3.0-or-later
// What each step changed: the span of the text before it that it took away and the span of
// its own row that stands in their place. A table of runs that show each way a step meets
// its neighbours, and the properties every step must have over many generated texts.

#include "StepChangeProperties.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <vector>

namespace tavrix::engine::test {
namespace {

struct ChangeRow {
    const char* run;
    std::size_t step;
    const char* replacedText;
    TextSpan replaced;
    const char* writtenText;
    TextSpan written;
};

void PrintTo(const ChangeRow& row, std::ostream* out) {
    *out << '"' << row.run << "\" step " << row.step;
}

/// The text a step's positions count in: the given text for step 1, else the row above.
std::string_view TextBefore(const std::string& given, const CalcRun& run, std::size_t step) {
    return step == 1 ? std::string_view(given) : RowExpression(run.remainders[step - 2]);
}

class StepChangeTable : public testing::TestWithParam<ChangeRow> {};

TEST_P(StepChangeTable, ReplacedAndWrittenSpans) {
    const ChangeRow& row = GetParam();
    const std::string given = row.run;
    const CalcRun run = Calculate(given);
    ASSERT_EQ(run.changes.size(), run.remainders.size());
    ASSERT_LE(row.step, run.changes.size());
    const StepChange change = run.changes[row.step - 1];
    const std::string_view before = TextBefore(given, run, row.step);
    const std::string_view after = RowExpression(run.remainders[row.step - 1]);
    EXPECT_EQ(change.replaced.start, row.replaced.start);
    EXPECT_EQ(change.replaced.length, row.replaced.length);
    EXPECT_EQ(change.written.start, row.written.start);
    EXPECT_EQ(change.written.length, row.written.length);
    EXPECT_EQ(before.substr(row.replaced.start, row.replaced.length), row.replacedText);
    EXPECT_EQ(after.substr(row.written.start, row.written.length), row.writtenText);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StepChangeTable,
    testing::Values(
        // A group's brackets go with it; the product takes the result as its operand.
        ChangeRow{"2*(3+4)-5", 1, "(3+4)", {2, 5}, "7", {2, 1}},
        ChangeRow{"2*(3+4)-5", 2, "2*7", {0, 3}, "14", {0, 2}},
        // A sign before the group that the step turned into another sign.
        ChangeRow{"1-(2-5)*2", 1, "-(2-5)", {1, 6}, "+3", {1, 2}},
        ChangeRow{"1-(2-5)*2", 2, "3*2", {2, 3}, "6", {2, 1}},
        // A left operand's minus, and a "+" put in front of a result.
        ChangeRow{"5-3*2", 1, "-3*2", {1, 4}, "-6", {1, 2}},
        ChangeRow{"5-2*(1-2)", 2, "-2*-1", {1, 5}, "+2", {1, 2}},
        ChangeRow{"1/3+1/3", 2, "1/3", {10, 3}, "0,3333333", {10, 9}},
        // Roots: alone, after a number, before a power.
        ChangeRow{"K(16)+1", 1, "K(16)", {0, 5}, "4", {0, 1}},
        ChangeRow{"2K(9)", 1, "K(9)", {1, 4}, "*3", {1, 2}},
        ChangeRow{"2-K(4)^2", 1, "K(4)", {2, 4}, "(2)", {2, 3}},
        ChangeRow{"2-K(4)^2", 2, "(2)^2", {2, 5}, "4", {2, 1}},
        // A negative result kept in its brackets before a power.
        ChangeRow{"(1-4)^2", 1, "1-4", {1, 3}, "-3", {1, 2}},
        // An inserted "*" comes from nothing in the given text.
        ChangeRow{"2(3)(4)", 1, "2(3)", {0, 4}, "6", {0, 1}},
        // Brackets dropped without a row lie inside the span of the step that follows.
        ChangeRow{"2*(((1+1)))", 2, "2*((2))", {0, 7}, "4", {0, 1}},
        ChangeRow{"((5))+1*2", 1, "1*2", {6, 3}, "2", {4, 1}},
        // Step 1 counts in the text as given: blanks, and signs folded away at the start.
        ChangeRow{" 2 * ( 3 + 4 ) - 5", 1, "( 3 + 4 )", {5, 9}, "7", {2, 1}},
        ChangeRow{"--5+3", 1, "5+3", {2, 3}, "8", {0, 1}},
        // A run of signs folded into one is the sign it became; a pair dropped apart from the
        // step only moves its positions.
        ChangeRow{"5 - - 3", 1, "5 - - 3", {0, 7}, "8", {0, 1}},
        ChangeRow{"(((1+1)))+3*4", 2, "3*4", {6, 3}, "12", {4, 2}}));

TEST(StepChange, IsHandedToTheSinkRightAfterEachRemainder) {
    class Order final : public LineSink {
    public:
        std::string calls;
        void listsEmptied() override {}
        void action(std::string_view) override { calls += 'a'; }
        void remainder(std::string_view) override { calls += 'r'; }
        void stepChanged(const StepChange&) override { calls += 'c'; }
        void finished(const RunEnd&) override { calls += 'f'; }
    } sink;
    Calculate("K(2+2)*3+7/0", sink);
    EXPECT_EQ(sink.calls, "arcarcarcf");
    EXPECT_TRUE(Calculate("(5)").changes.empty());
}

// The texts the comparison with the reference model draws (tests/model), built the same way:
// mostly well-formed expressions with roots, powers, second pairs of brackets and folded
// signs, some character soup, a character put in here and there, blanks.
class ModelTexts {
public:
    explicit ModelTexts(unsigned seed) : random_(seed) {}

    std::string next() {
        for (;;) {
            std::string text = chance() < 0.7 ? expression(0) : soup();
            if (chance() < 0.15 && !text.empty()) {
                const std::size_t at = pick(text.size() + 1);
                text.insert(at, 1, "()+-*K,^0"[pick(9)]);
            }
            if (chance() < 0.25) {
                text = withBlanks(text);
            }
            if (text.size() < 400) {
                return text;
            }
        }
    }

private:
    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    template <std::size_t N> std::string oneOf(const char* const (&choices)[N]) {
        return choices[pick(N)];
    }

    std::string number() {
        const double k = chance();
        if (k < 0.5) {
            return std::to_string(between(0, 20));
        }
        if (k < 0.7) {
            return std::to_string(between(0, 99)) + "," + std::to_string(between(0, 999));
        }
        if (k < 0.8) {
            return "," + std::to_string(between(0, 99));
        }
        return oneOf({"0", "1", "9999999", "10000000", "100000", "1E-05", "1,5E-07", "1,2,3",
                      "9999999,6", "3"});
    }

    std::string expression(int depth) {
        const double k = chance();
        if (depth > 4 || k < 0.3) {
            return number();
        }
        if (k < 0.6) {
            return expression(depth + 1) + "+-*/\\^"[pick(6)] + expression(depth + 1);
        }
        if (k < 0.72) {
            return oneOf({"", "", "-", "2"}) + "(" + expression(depth + 1) + ")" +
                   oneOf({"", "", "^2", "3", "^(2)"});
        }
        if (k < 0.82) {
            return oneOf({"", "-", "2", "+"}) + "K(" + expression(depth + 1) + ")" +
                   oneOf({"", "^2"});
        }
        if (k < 0.86) {
            return "(" + oneOf({"-", ""}) + number() + ")" + "+-*/^"[pick(5)] +
                   expression(depth + 1);
        }
        if (k < 0.93) {
            const double inner = chance();
            const std::string group = inner < 0.25   ? number()
                                      : inner < 0.5  ? "-" + number()
                                      : inner < 0.75 ? "(" + number() + ")"
                                                     : expression(depth + 1);
            return oneOf({"-", "", "", "2*", "K", "1+"}) + oneOf({"((", "(-("}) + group + "))" +
                   oneOf({"", "", "^2", "+1", "3"});
        }
        return expression(depth + 1) + oneOf({"--", "+-", "-", "*-", "^-"}) + expression(depth + 1);
    }

    std::string withBlanks(const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (chance() < 0.12) {
                out.append(static_cast<std::size_t>(between(1, 2)), ' ');
            }
            out += c;
        }
        if (chance() < 0.2) {
            out += ' ';
        }
        return out;
    }

    std::string soup() {
        static const char* const kPieces[] = {"0", "1", "2", "3", "4", "5", "6",   "7",   "8",
                                              "9", ",", "+", "-", "*", "/", "\\",  "^",   "(",
                                              ")", "K", "0", "1", "2", "3", "4",   "5",   "6",
                                              "7", "8", "9", "(", ")", "-", "E-0", "E+0", " "};
        std::string text;
        for (int n = between(1, 25); n > 0; --n) {
            text += oneOf(kPieces);
        }
        return text;
    }

    std::mt19937 random_;
};

TEST(StepChange, EveryStepOfTheModelComparisonsTextsKeepsItsProperties) {
    ModelTexts texts(20261222);
    std::size_t steps = 0;
    for (int n = 0; n < 50000; ++n) {
        const std::string given = texts.next();
        const CalcRun run = Calculate(given);
        ASSERT_EQ(run.changes.size(), run.remainders.size()) << given;
        for (std::size_t step = 1; step <= run.changes.size(); ++step) {
            const char* fault = StepChangeFault(
                TextBefore(given, run, step), RowExpression(run.remainders[step - 1]),
                run.actions[step - 1], run.changes[step - 1], step == 1);
            ASSERT_EQ(fault, nullptr) << fault << ": \"" << given << "\" step " << step;
        }
        steps += run.changes.size();
    }
    EXPECT_GT(steps, 25000U); // the texts do reach the reduction, many for several steps
}

} // namespace
} // namespace tavrix::engine::test
