// SPDX-License-Identifier: GPL-3.0-or-later
// The implicit multiplication: the table of examples, and agreement with the visit it stands
// for (insert into the text, go on at the next position of the lengthened text).

#include "ImplicitMultiplication.hpp"

#include "RandomText.hpp"
#include "Text.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tavrix::engine::test {
namespace {

/// The visit as the rule puts it: positions 2 to Len-1, the bound growing with each insertion.
std::string VisitByInsertion(std::string w) {
    // kNoChar is turned away before the cast, so a position without a character never matches a
    // set.
    const auto inSet = [](int c, std::string_view set) {
        return c != kNoChar && set.find(static_cast<char>(c)) != std::string_view::npos;
    };
    Pos j = 2;
    // The last character is never visited, so a text shorter than three characters comes back
    // unchanged.
    Pos bound = Len(w) - 1;
    while (j <= bound) {
        const int c = At(w, j);
        bool inserted = false;
        // The "*" goes in at index j-1, just before the bracket. In "2(3)" the bracket at 2 moves
        // to 3 and is visited again, but its left neighbour is now "*", which is in the set, so no
        // second sign follows.
        if (c == '(' && !inSet(At(w, j - 1), "K-+/\\^*(")) {
            w.insert(static_cast<std::size_t>(j - 1), "*");
            inserted = true;
        } else if (c == ')' && j >= 3 && !inSet(At(w, j + 1), "-+/\\^*)")) {
            // Index j is the place just after position j. For ")(" the "*" lands between the two,
            // and the "(" visited later finds it on its left, so the pair gets one sign. A ")" at
            // position 2 gets none.
            w.insert(static_cast<std::size_t>(j), "*");
            inserted = true;
        }
        // The bound moves with the text, so the visit still ends one short of the last character.
        bound += inserted ? 1 : 0;
        ++j;
    }
    return w;
}

struct ProductCase {
    std::string before;
    std::string after;
};

class ImplicitMultiplicationTable : public testing::TestWithParam<ProductCase> {};

TEST_P(ImplicitMultiplicationTable, InsertsTheMissingSigns) {
    EXPECT_EQ(InsertImplicitMultiplication(GetParam().before), GetParam().after);
}

// "2K(4)" stays as it is: the rule looks only at the neighbours of brackets, and the "K" before
// "(" is in the set. "3(K(4))" does get a sign, because a digit stands before its outer bracket.
INSTANTIATE_TEST_SUITE_P(
    Examples, ImplicitMultiplicationTable,
    testing::Values(ProductCase{"2(3)", "2*(3)"}, ProductCase{"12(3)", "12*(3)"},
                    ProductCase{"1,5(2)", "1,5*(2)"}, ProductCase{"(2)3", "(2)*3"},
                    ProductCase{"(1+2)5", "(1+2)*5"}, ProductCase{"(2)34", "(2)*34"},
                    ProductCase{"(1+2)(3+4)", "(1+2)*(3+4)"},
                    ProductCase{"2(3)(4)5", "2*(3)*(4)*5"}, ProductCase{"2(3(4))", "2*(3*(4))"},
                    ProductCase{"3(K(4))", "3*(K(4))"}, ProductCase{"K(4)K(9)", "K(4)*K(9)"},
                    ProductCase{"(5)K(4)", "(5)*K(4)"}, ProductCase{"K(4)", "K(4)"},
                    ProductCase{"-(2)", "-(2)"}, ProductCase{"5*(2)", "5*(2)"},
                    ProductCase{"(2)^2", "(2)^2"}, ProductCase{"(2)*3", "(2)*3"},
                    ProductCase{"((2))", "((2))"}, ProductCase{"((1+2))+3", "((1+2))+3"},
                    ProductCase{"K(K(4))+1", "K(K(4))+1"}, ProductCase{"2K(4)", "2K(4)"},
                    ProductCase{"5", "5"}));

TEST(ImplicitMultiplication, AgreesWithTheVisitByInsertion) {
    RandomText random(7);
    for (int i = 0; i < 30000; ++i) {
        // Six of the eleven characters in the alphabet are brackets, so nested, adjacent and
        // unpaired ones come up often. Both functions must agree on unbalanced texts too.
        const std::string text = random.next("((()))2,K+*", 16);
        ASSERT_EQ(InsertImplicitMultiplication(text), VisitByInsertion(text)) << '"' << text << '"';
    }
}

} // namespace
} // namespace tavrix::engine::test
