// SPDX-License-Identifier: GPL-3.0-or-later
// The field's own bracket pairs on their own: how they move with edits before them, when an
// edit takes one of their brackets, and when the caret leaves them.

#include <gtest/gtest.h>
#include <tavrix/ui/AutoPairs.hpp>
#include <vector>

namespace tavrix::ui {
namespace {

using Pairs = std::vector<BracketPair>;

// Checks AutoPairs against positions worked out by hand. Each edit case is one replacement at an
// index, applied to the same two nested pairs, and the later tests cover the caret and the lookup
// by bracket. Results are compared as vectors, so the order of the pairs counts too.
struct EditCase {
    const char* name;
    int at;
    int removed;
    int inserted;
    Pairs after;
};

class AutoPairsEditTest : public ::testing::TestWithParam<EditCase> {};

// The text "2*(3+(4))": a pair at 2..8 around a pair at 5..7.
TEST_P(AutoPairsEditTest, MovesWithEditsBeforeItAndGoesWithItsBrackets) {
    const EditCase& c = GetParam();
    AutoPairs pairs;
    pairs.add({2, 8});
    pairs.add({5, 7});
    pairs.replaced(c.at, c.removed, c.inserted);
    EXPECT_EQ(pairs.pairs(), c.after) << c.name;
}

// An edit that covers a bracket drops its pair; any other bracket at or after the end of the
// removed text moves by inserted minus removed. Replacing 3 characters at 4 with one covers 4 to
// 6, so the pair opening at 5 goes and the outer closing bracket moves from 8 to 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoPairsEditTest,
    ::testing::Values(
        EditCase{"insertion at the start moves both", 0, 0, 1, {{3, 9}, {6, 8}}},
        EditCase{"insertion right before a ( moves it", 2, 0, 3, {{5, 11}, {8, 10}}},
        EditCase{"insertion right after a ( leaves it", 3, 0, 1, {{2, 9}, {6, 8}}},
        EditCase{"insertion right before a ) moves only that", 7, 0, 2, {{2, 10}, {5, 9}}},
        EditCase{"insertion at the end moves nothing", 9, 0, 1, {{2, 8}, {5, 7}}},
        EditCase{"deletion before both", 0, 2, 0, {{0, 6}, {3, 5}}},
        EditCase{"deletion inside a pair shrinks it", 3, 2, 0, {{2, 6}, {3, 5}}},
        EditCase{"deleting a ( forgets its pair", 5, 1, 0, {{2, 7}}},
        EditCase{"deleting a ) forgets its pair", 8, 1, 0, {{5, 7}}},
        EditCase{"replacing a selection with a bracket in it", 4, 3, 1, {{2, 6}}},
        EditCase{"replacing everything", 0, 9, 1, {}},
        EditCase{"replacing text between brackets keeps them", 6, 1, 4, {{2, 11}, {5, 10}}}));

TEST(AutoPairs, KeepsOnlyThePairsTheCaretStandsInside) {
    struct Case {
        int caret;
        Pairs kept;
    };
    // The caret stands before the character at its index, so a pair is kept when opening < caret
    // <= closing: caret 8 is still inside the outer pair, 9 is past it.
    const Case cases[] = {
        {2, {}},       {3, {{2, 8}}}, {5, {{2, 8}}}, {6, {{2, 8}, {5, 7}}}, {7, {{2, 8}, {5, 7}}},
        {8, {{2, 8}}}, {9, {}}};
    for (const Case& c : cases) {
        AutoPairs pairs;
        pairs.add({2, 8});
        pairs.add({5, 7});
        pairs.keepAround(c.caret);
        EXPECT_EQ(pairs.pairs(), c.kept) << "caret " << c.caret;
    }
}

TEST(AutoPairs, FindsAPairByEitherBracket) {
    AutoPairs pairs;
    pairs.add({0, 4});
    pairs.add({1, 2});
    EXPECT_EQ(pairs.closingAt(4), (BracketPair{0, 4}));
    EXPECT_EQ(pairs.closingAt(2), (BracketPair{1, 2}));
    // Position 1 holds an opening bracket, so it must not be found as a closing one.
    EXPECT_EQ(pairs.closingAt(1), std::nullopt);
    EXPECT_EQ(pairs.openingAt(1), (BracketPair{1, 2}));
    EXPECT_EQ(pairs.openingAt(2), std::nullopt);
    pairs.forgetAll();
    EXPECT_EQ(pairs.closingAt(4), std::nullopt);
}

} // namespace
} // namespace tavrix::ui
