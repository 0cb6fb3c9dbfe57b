// SPDX-License-Identifier: GPL-3.0-or-later
// The working text against plain string operations: after any sequence of rewrites its
// text is the whole text folded anew, and what its searches answer is what a plain scan of
// that text finds, however much of an earlier answer they reuse.

#include "WorkText.hpp"

#include "FoldSigns.hpp"
#include "RandomText.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace tavrix::engine::test {
namespace {

Pos PlainLastOpening(const std::string& t, Pos last) {
    for (Pos p = last; p >= 1; --p) {
        if (At(t, p) == '(') {
            return p;
        }
    }
    return 0;
}

template <typename Wanted>
Pos PlainFirst(const std::string& t, Pos first, Pos last, Wanted wanted) {
    for (Pos p = std::max<Pos>(first, 1); p <= std::min(last, Len(t)); ++p) {
        if (wanted(At(t, p))) {
            return p;
        }
    }
    return 0;
}

class Rewrites {
public:
    explicit Rewrites(unsigned seed) : random_(seed), text_(seed) {}

    Pos upTo(Pos n) { return std::uniform_int_distribution<Pos>(0, n)(random_); }

    /// New characters of every kind a step writes, and some it never does.
    std::string piece() {
        static const char* const kPieces[] = {
            "",    "5", "-3", "+2", "(-1)", "(4)", "+(3)", "1E-05", "-",  "+",        "--",
            "-+-", "(", ")",  "*",  "^",    "2^3", "(+5)", "7/2",   "K(", "0,3333333"};
        if (upTo(20) == 0) {
            return std::string(150, '9'); // more than the room kept on either side
        }
        return kPieces[upTo(std::size(kPieces) - 1)];
    }

    std::string start() {
        return FoldSigns(text_.next("0123456789,+-*/\\^^()((KE", 40), PlusAfterBracket::Drop);
    }

private:
    std::mt19937 random_;
    RandomText text_;
};

TEST(WorkText, AgreesWithPlainStringsOverAnySequenceOfRewrites) {
    Rewrites rewrites(4242);
    for (int round = 0; round < 3000; ++round) {
        std::string plain = rewrites.start();
        WorkText work(plain);
        std::string history = plain; // what was done, for a failure's message
        for (int step = 0; step < 30; ++step) {
            const Pos len = Len(plain);
            const Pos first = rewrites.upTo(len + 1);
            const Pos last = first + rewrites.upTo(len + 1 - first) - 1;
            history += " | " + std::to_string(first) + ".." + std::to_string(last);
            switch (rewrites.upTo(4)) {
            case 0: {
                const Pos from = std::max<Pos>(first, 1);
                const Pos to = std::max(last, from - 1);
                const std::string with = rewrites.piece();
                history += " := " + with;
                work.replace(from, to, with);
                plain.replace(static_cast<std::size_t>(from - 1),
                              static_cast<std::size_t>(to - from + 1), with);
                plain = FoldSigns(plain, PlusAfterBracket::Drop);
                ASSERT_EQ(work.view(), plain);
                break;
            }
            case 1:
                ASSERT_EQ(work.lastOpening(last), PlainLastOpening(plain, last)) << plain;
                break;
            case 2:
                ASSERT_EQ(work.firstPower(first, last),
                          PlainFirst(plain, first, last, [](int c) { return c == '^'; }))
                    << plain << " at " << first << ".." << last << " after " << history;
                break;
            case 3:
                ASSERT_EQ(work.firstMultiplicative(first, last),
                          PlainFirst(plain, first, last, IsMultiplicative))
                    << plain << " at " << first << ".." << last << " after " << history;
                break;
            default:
                ASSERT_EQ(work.withPrefix(" 12)  "), " 12)  " + plain);
                break;
            }
        }
    }
}

TEST(WorkText, FoldsOnlyTheSignsThatTouchTheNewText) {
    WorkText work("5-3*2");
    work.replace(3, 5, "-6"); // 5- then -6: the minus signs meet
    EXPECT_EQ(work.view(), "5+6");
    work.replace(1, 0, "(");
    work.replace(2, 2, "+1"); // "(" then "+1": a plus right after "(" goes
    EXPECT_EQ(work.view(), "(1+6");
    work.replace(1, 2, "+");
    EXPECT_EQ(work.view(), "6") << "a plus left at the start goes";
}

} // namespace
} // namespace tavrix::engine::test
