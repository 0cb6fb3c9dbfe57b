// SPDX-License-Identifier: GPL-3.0-or-later
// Text from elsewhere read as an expression: what the paste keeps, what it names as dropped,
// and what tavrix-calc hands to the engine.

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tavrix/text/ForeignForms.hpp>
#include <tavrix/text/Utf8.hpp>
#include <vector>

namespace tavrix::text {

// Found by argument-dependent lookup, so it lives beside the type.
void PrintTo(const DroppedCharacter& d, std::ostream* out);
// Checks how text from elsewhere becomes an expression, and how the characters left out are
// reported. Tables of cases feed one parameterised test, which reads the text with blanks dropped.
// A separate test covers the reading that keeps blanks, and a random test holds the two readings
// against each other. The character classes are tested directly, and the note tests pass the
// dropped list of a reading on to PasteNote.
void PrintTo(const DroppedCharacter& d, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<unsigned>(d.character) << std::dec << " at "
         << d.position << (d.lineBreak ? " (line break)" : "");
}

namespace {

// Positions count characters from 1, not bytes: in "×√x" the x is at 3, though the two signs
// before it take several bytes.
DroppedCharacter At(std::size_t position, char32_t c) {
    return {c, position, false};
}

DroppedCharacter LineBreakAt(std::size_t position) {
    return {kLineBreakMark, position, true};
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its suite.
struct FormsCase {
    const char* name;
    std::string given;
    std::string pasted;
    // The full list in order of position; an empty list means that nothing may be reported, even
    // where characters vanish, as with a final equals sign.
    std::vector<DroppedCharacter> dropped;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const FormsCase& c, std::ostream* out) {
    *out << c.name;
}

// Holds no state of its own; the suites below supply the rows, and a new row in one of them needs
// no new test body.
class PastedText : public testing::TestWithParam<FormsCase> {};

// Expression and report are compared separately, so a right expression with a wrong position still
// fails. For "2xe5" the x at 2 is dropped, the e at 3 then no longer follows a number and is
// dropped as well, which leaves "25" and two entries.
TEST_P(PastedText, BecomesTheExpressionAndNamesWhatWasDropped) {
    const FormsCase& c = GetParam();
    const ForeignFormsResult result = ApplyForeignForms(c.given, WhiteSpace::Drop);
    EXPECT_EQ(result.expression, c.pasted);
    EXPECT_EQ(result.dropped, c.dropped);
}

std::string CaseName(const testing::TestParamInfo<FormsCase>& row) {
    return row.param.name;
}

// What the window's paste has always done with these texts.
INSTANTIATE_TEST_SUITE_P(
    AsTheWindowPasted, PastedText,
    testing::Values(
        FormsCase{"PointBlankAndCyrillicRoot", "2.5 + к(4)", "2,5+K(4)", {}},
        FormsCase{"AllFourRootLetters", "KkКк", "KKKK", {}},
        FormsCase{"NoBracketsAddedAfterARoot", "k", "K", {}},
        FormsCase{"EveryOwnCharacterKept", "0123456789,^-+*()/\\", "0123456789,^-+*()/\\", {}},
        FormsCase{"MinusSignAndDash", "5\u22123\u20131", "5-3-1", {}},
        FormsCase{"TimesSigns", "2×3·4", "2*3*4", {}},
        FormsCase{"DivisionSignAndColon", "8÷4:2", "8/4/2", {}},
        FormsCase{"ARemaindersExponentStays", "1E-05*3", "1E-05*3", {}},
        FormsCase{"AnExponentWithoutASignGetsPlus", "1e5", "1E+5", {}},
        FormsCase{"ExponentAfterAComma", "2,5e-3", "2,5E-3", {}},
        FormsCase{"ExponentAfterAPointWithAMinusSign", "1.5e\u22123", "1,5E-3", {}},
        FormsCase{"BlanksGoBeforeTheExponentIsLookedAt", "1 e +5", "1E+5", {}},
        FormsCase{"PlusSignKept", "3E+2", "3E+2", {}},
        FormsCase{"TabsAndABreakAtTheEnd", "1\t2\t3\n", "123", {}}),
    CaseName);

// What it dropped without a word, and now names.
INSTANTIATE_TEST_SUITE_P(
    DroppedAndNamed, PastedText,
    testing::Values(
        FormsCase{"EqualsSignInside", "2=3", "23", {At(2, U'=')}},
        FormsCase{"LineBreakBetweenTwoCharacters", "1\r\n2\t3\n", "123", {LineBreakAt(2)}},
        FormsCase{"TwoLinesOfSums", "2+3\n4+5", "2+34+5", {LineBreakAt(4)}},
        FormsCase{"TypedRootLettersAreNotPastedOnes", "Лл", "", {At(1, U'Л'), At(2, U'л')}},
        FormsCase{"NothingUsable", "ab c", "", {At(1, U'a'), At(2, U'b'), At(4, U'c')}},
        FormsCase{"ENotAfterANumber", "E5+e-3", "5+-3", {At(1, U'E'), At(4, U'e')}},
        FormsCase{"ENoDigitAfterIt", "2e+x3", "2+3", {At(2, U'e'), At(4, U'x')}},
        FormsCase{"EAtTheEnd", "7e", "7", {At(2, U'e')}},
        FormsCase{"CyrillicEIsNoExponent", "1Е5", "15", {At(2, U'Е')}},
        FormsCase{"EAfterADroppedLetter", "2xe5", "25", {At(2, U'x'), At(3, U'e')}},
        FormsCase{"Percent", "5%*200", "5*200", {At(2, U'%')}},
        FormsCase{"FunctionName",
                  "sqrt(16)+1",
                  "(16)+1",
                  {At(1, U's'), At(2, U'q'), At(3, U'r'), At(4, U't')}},
        FormsCase{"SecondEqualsSignAtTheEnd", "2+3==", "2+3", {At(4, U'=')}},
        FormsCase{"LoneSuperscriptMinus", "10⁻", "10", {At(3, U'⁻')}},
        FormsCase{"PositionsCountCharactersNotBytes", "×√x", "*K", {At(3, U'x')}},
        FormsCase{"ControlCharacter", "1\x01", "1", {At(2, U'\x01')}},
        FormsCase{"AByteThatIsNoUtf8",
                  "2\xFF"
                  "3",
                  "23",
                  {At(2, U'\uFFFD')}}),
    CaseName);

// Blanks of every kind, and what is dropped without a word.
INSTANTIATE_TEST_SUITE_P(
    Silently, PastedText,
    testing::Values(FormsCase{"FinalEqualsSign", "2+3=", "2+3", {}},
                    FormsCase{"FinalEqualsSignBeforeBlanks", "2+3 = \n", "2+3", {}},
                    FormsCase{"FormatCharacters", "1\u200B2\u00AD3\uFEFF", "123", {}},
                    FormsCase{"NoBreakSpaces", "1\u00A0000\u202F000", "1000000", {}},
                    FormsCase{"LineBreakBeforeTheFirstCharacter", "\n\n2+2", "2+2", {}},
                    FormsCase{"FormatCharacterIsNoLineBreak", "2\u200B3", "23", {}},
                    FormsCase{"ColonTyped", "3:4", "3/4", {}}),
    CaseName);

// The root sign takes the number after it into its brackets.
INSTANTIATE_TEST_SUITE_P(
    RootSign, PastedText,
    testing::Values(FormsCase{"BracketAfterIt", "√(2+2)", "K(2+2)", {}},
                    FormsCase{"WholeNumber", "√16+1", "K(16)+1", {}},
                    FormsCase{"DecimalNumber", "√2,25", "K(2,25)", {}},
                    FormsCase{"DecimalPoint", "√2.25", "K(2,25)", {}},
                    FormsCase{"NumberBeforeIt", "2√9", "2K(9)", {}},
                    FormsCase{"DigitsJoinedOverABlank", "√1 000", "K(1000)", {}},
                    FormsCase{"WithAnExponent", "√1e5*2", "K(1E+5)*2", {}},
                    FormsCase{"WithASignedExponent", "√2,5E-3", "K(2,5E-3)", {}},
                    FormsCase{"LeadingComma", "√,25", "K(,25)", {}},
                    FormsCase{"SquaredAfter", "√9²", "K(9)^2", {}},
                    FormsCase{"Alone", "√", "K", {}}, FormsCase{"BeforeAMinus", "√-4", "K-4", {}},
                    FormsCase{"TwoRoots", "√√16", "KK(16)", {}},
                    FormsCase{"DroppedLetterEndsTheNumber", "√1x6", "K(1)6", {At(3, U'x')}}),
    CaseName);

// A run of superscripts becomes one power sign and plain digits. A minus puts the exponent in
// brackets, so "10⁻³" gives "10^(-3)", while a plus before digits vanishes unreported. A sign with
// no digit after it yields no power sign and is named as dropped.
INSTANTIATE_TEST_SUITE_P(Superscripts, PastedText,
                         testing::Values(FormsCase{"Square", "2²+1", "2^2+1", {}},
                                         FormsCase{"TwoDigits", "5¹²", "5^12", {}},
                                         FormsCase{"EveryDigit", "2⁰¹²³⁴⁵⁶⁷⁸⁹", "2^0123456789", {}},
                                         FormsCase{"NegativeExponent", "10⁻³", "10^(-3)", {}},
                                         FormsCase{"PlusSign", "10⁺³", "10^3", {}},
                                         FormsCase{"TwoRuns", "2²*3³", "2^2*3^3", {}},
                                         FormsCase{"RunJoinedOverABlank", "10⁻ ³", "10^(-3)", {}},
                                         FormsCase{"SignAlone", "2⁺+1", "2+1", {At(2, U'⁺')}}),
                         CaseName);

// tavrix-calc keeps each white-space character as one blank, where it stood.
TEST(ForeignFormsForTheEngine, KeepEachWhiteSpaceCharacterAsOneBlank) {
    // Blanks stay where they stood even inside what is added: "√1 000" keeps its blank within the
    // brackets, and in "1 e 5" the added plus goes straight after the E, before the blank. A
    // format character leaves no blank, and when the final equals sign goes, the blanks on both
    // sides of it remain.
    const std::pair<std::string, std::string> cases[] = {
        {"2.5 × 2 − 1", "2,5 * 2 - 1"}, {"√16 +1", "K(16) +1"}, {"√1 000", "K(1 000)"},
        {"1\t\u00A02\n", "1  2 "},      {"2\u200B+1", "2+1"},   {"1 e 5", "1 E+ 5"},
        {"10⁻ ³", "10^(- 3)"},          {" 4+1 = ", " 4+1  "},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(ApplyForeignForms(given, WhiteSpace::AsBlank).expression, expected) << given;
    }
    // A line break between characters is reported in this reading too, even though it leaves a
    // blank behind.
    EXPECT_EQ(ApplyForeignForms("2+3\n4", WhiteSpace::AsBlank).dropped,
              std::vector<DroppedCharacter>{LineBreakAt(4)});
}

TEST(CharacterClasses, WhiteSpaceAndFormatCharacters) {
    // The cast in the messages is needed because C++20 deletes the stream operator for char32_t on
    // narrow streams.
    for (const char32_t c :
         {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u00A0', U'\u1680', U'\u2000',
          U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
        EXPECT_TRUE(IsWhiteSpace(c)) << static_cast<unsigned>(c);
        EXPECT_FALSE(IsFormatCharacter(c)) << static_cast<unsigned>(c);
    }
    // U+200B directly follows U+200A from the list above, so the border between the two classes is
    // tested from both sides.
    for (const char32_t c : {U'\u00AD', U'\u200B', U'\u200D', U'\u202E', U'\u2060', U'\uFEFF',
                             U'\U0001343F', U'\U000E0001', U'\U000E007F'}) {
        EXPECT_TRUE(IsFormatCharacter(c)) << static_cast<unsigned>(c);
        EXPECT_FALSE(IsWhiteSpace(c)) << static_cast<unsigned>(c);
    }
    for (const char32_t c : {U'a', U'\x1C', U'\u180F', U'\u2065', U'\uFFFC', U'\u00A1'}) {
        EXPECT_FALSE(IsWhiteSpace(c) || IsFormatCharacter(c)) << static_cast<unsigned>(c);
    }
}

// Whatever the text, the result is expression text, the blanks are the only difference between
// the two readings, and every dropped character is named once, in order, at its own place.
TEST(ForeignForms, GiveExpressionTextForAnyText) {
    // The pieces mix valid signs with broken UTF-8. No piece begins with a continuation byte, so
    // the lone \xC3 stays malformed whatever follows it.
    const std::vector<std::string> pieces = {
        "0", "7", ",", ".",      "+",      "-",      "*",    "/",    "\\", "^",    "(",
        ")", "K", "k", "E",      "e",      "=",      " ",    "\t",   "\n", "\r\n", "x",
        "√", "²", "¹", "⁻",      "⁺",      "⁰",      "×",    "÷",    ":",  "−",    "–",
        "·", "К", "Л", "\u00A0", "\u200B", "\uFEFF", "\xFF", "\xC3", "😀"};
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261231);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Both bounds are inclusive, so the empty text is among the inputs.
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 20000; ++i) {
        std::string given;
        for (int n = length(random); n > 0; --n) {
            given += pieces[pick(random)];
        }
        const ForeignFormsResult pasted = ApplyForeignForms(given, WhiteSpace::Drop);
        const ForeignFormsResult forEngine = ApplyForeignForms(given, WhiteSpace::AsBlank);
        // Blank and point are absent from this set: this reading drops the one and turns the other
        // into a comma.
        EXPECT_EQ(pasted.expression.find_first_not_of("0123456789,^-+*()/\\KE"), std::string::npos)
            << given;
        // With its blanks erased, "1 E+ 5" must equal the "1E+5" of the other reading.
        std::string withoutBlanks = forEngine.expression;
        std::erase(withoutBlanks, ' ');
        EXPECT_EQ(withoutBlanks, pasted.expression) << given;
        EXPECT_EQ(forEngine.dropped, pasted.dropped) << given;
        const std::size_t characters = CountCharacters(given);
        for (std::size_t d = 0; d < pasted.dropped.size(); ++d) {
            EXPECT_LE(pasted.dropped[d].position, characters) << given;
            if (d > 0) {
                // Strictly rising positions prove both the order and that no place is named twice.
                EXPECT_LT(pasted.dropped[d - 1].position, pasted.dropped[d].position) << given;
            }
        }
    }
}

std::string NoteFor(const std::string& given) {
    return PasteNote(ApplyForeignForms(given, WhiteSpace::Drop).dropped);
}

// Repeats are left out of the note: in "x+x=y\n1" the x is dropped at 1 and 3 but named once. A
// control character appears as its code, a line break as its mark.
TEST(PasteNote, NamesEachDroppedCharacterOnceInTheOrderMet) {
    EXPECT_EQ(NoteFor("sqrt(16)+1"), "Пропущено при вставке: «s», «q», «r», «t».");
    EXPECT_EQ(NoteFor("2+3\n4+5"), "Пропущено при вставке: «⏎».");
    EXPECT_EQ(NoteFor("x+x=y\n1"), "Пропущено при вставке: «x», «=», «y», «⏎».");
    EXPECT_EQ(NoteFor("1\x01"), "Пропущено при вставке: «U+0001».");
    EXPECT_EQ(NoteFor(" 2+3 = "), "") << "nothing is said when nothing of note was dropped";
}

// Exactly ten different characters are listed without an ellipsis. In the second text the repeated
// j adds nothing, and z, the eleventh, is replaced by the ellipsis.
TEST(PasteNote, NamesTenAtMost) {
    EXPECT_EQ(NoteFor("abcdefghij"),
              "Пропущено при вставке: «a», «b», «c», «d», «e», «f», «g», «h», «i», «j».");
    EXPECT_EQ(NoteFor("abcdefghijjjz"),
              "Пропущено при вставке: «a», «b», «c», «d», «e», «f», «g», «h», «i», «j», ….");
}

} // namespace
} // namespace tavrix::text
