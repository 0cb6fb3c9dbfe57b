// SPDX-License-Identifier: GPL-3.0-or-later
// The entry rules on their own: what pasting keeps and which character a key types.

#include <gtest/gtest.h>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/EntryFilter.hpp>

namespace tavrix::ui {
namespace {

// Runs two tables of cases through the entry rules. FilterPasted takes a whole clipboard text and
// returns what may enter the field, while TypedCharacter takes a single key event and returns one
// character or nothing. The two differ on purpose in these tables: the letter "л" is dropped from
// a pasted text but comes through as typed.
struct PasteCase {
    const char16_t* name;
    const char16_t* clipboard;
    const char16_t* pasted;
};

// The case's name stands for it in test names and failure messages.
void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.name).toStdString();
}

class FilterPastedTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(FilterPastedTest, KeepsExpressionCharactersAndWritesOtherSignsAsTheirs) {
    const PasteCase& c = GetParam();
    EXPECT_EQ(FilterPasted(QStringView(c.clipboard)), Q(c.pasted))
        << QString::fromUtf16(c.name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterPastedTest,
    ::testing::Values(PasteCase{u"point, blank and Cyrillic root", u"2.5 + к(4)", u"2,5+K(4)"},
                      PasteCase{u"all four root letters", u"KkКк", u"KKKK"},
                      PasteCase{u"no brackets added after a root", u"k", u"K"},
                      PasteCase{u"equals sign dropped, not typed as plus", u"2=3", u"23"},
                      PasteCase{u"line breaks and tabs dropped", u"1\r\n2\t3\n", u"123"},
                      PasteCase{u"every accepted character kept", u"0123456789,^-+*()/\\",
                                u"0123456789,^-+*()/\\"},
                      PasteCase{u"typed root letters are not pasted ones", u"Лл", u""},
                      PasteCase{u"nothing usable", u"abc xyz", u""},
                      PasteCase{u"minus sign and dash", u"5\u22123\u20131", u"5-3-1"},
                      PasteCase{u"a minus sign from a document", u"5\u22123", u"5-3"},
                      PasteCase{u"times signs", u"2\u00d73\u00b74", u"2*3*4"},
                      PasteCase{u"division sign and colon", u"8\u00f74:2", u"8/4/2"},
                      PasteCase{u"a remainder's exponent stays", u"1E-05*3", u"1E-05*3"},
                      PasteCase{u"an exponent without a sign gets +", u"1e5", u"1E+5"},
                      PasteCase{u"after a comma", u"2,5e-3", u"2,5E-3"},
                      PasteCase{u"after a point, with a minus sign", u"1.5e\u22123", u"1,5E-3"},
                      PasteCase{u"blanks go before the exponent is looked at", u"1 e +5", u"1E+5"},
                      PasteCase{u"plus sign kept", u"3E+2", u"3E+2"},
                      PasteCase{u"E not after a number", u"E5+e-3", u"5+-3"},
                      PasteCase{u"E with no digit after it", u"2e+x3", u"2+3"},
                      PasteCase{u"E at the end", u"7e", u"7"},
                      PasteCase{u"Cyrillic Е is no exponent", u"1\u04155", u"15"},
                      PasteCase{u"E after a dropped letter", u"2xe5", u"25"}));

// Key and text are separate because they need not agree: a layout may send a point from the slash
// key. An empty typed means that the key types nothing.
struct TypedCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    std::optional<char16_t> typed;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedCharacterTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharacterTest, MapsKeyEventsToTypedCharacters) {
    const TypedCase& c = GetParam();
    const auto typed = TypedCharacter(c.key, c.modifiers, QStringView(c.text));
    // This has to be an ASSERT: it ends the test when only one side has a value, so the comparison
    // below never dereferences an empty c.typed.
    ASSERT_EQ(typed.has_value(), c.typed.has_value()) << c.name;
    if (typed) {
        EXPECT_EQ(typed->unicode(), *c.typed) << c.name;
    }
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// The text alone does not decide the result. Ctrl+C gives \x03 although its text is "c", and
// Ctrl+Backspace gives \x7f from an empty text, yet Delete types nothing although its text is
// \x7f. Ctrl or Alt with a digit gives nothing even though the event carries the digit. A point
// becomes a comma whichever key sends it, on the keypad or off it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCharacterTest,
    ::testing::Values(
        TypedCase{"digit", Qt::Key_7, kNone, u"7", u'7'},
        TypedCase{"Cyrillic letter", Qt::Key_unknown, kNone, u"л", u'л'},
        TypedCase{"Return", Qt::Key_Return, kNone, u"\r", u'\r'},
        TypedCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", u'\r'},
        TypedCase{"Backspace", Qt::Key_Backspace, kNone, u"\b", u'\b'},
        TypedCase{"keypad decimal point", Qt::Key_Period, Qt::KeypadModifier, u".", u','},
        TypedCase{"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, u",", u','},
        TypedCase{"main-keyboard point types a comma", Qt::Key_Period, kNone, u".", u','},
        TypedCase{"a point from another layout's key too", Qt::Key_Slash, kNone, u".", u','},
        TypedCase{"Ctrl+C types its control character", Qt::Key_C, Qt::ControlModifier, u"c",
                  u'\x03'},
        TypedCase{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, u"\x1a", u'\x1a'},
        TypedCase{"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, u"", u'\x7f'},
        TypedCase{"Ctrl+digit types nothing", Qt::Key_1, Qt::ControlModifier, u"1", std::nullopt},
        TypedCase{"Alt+digit types nothing", Qt::Key_1, Qt::AltModifier, u"1", std::nullopt},
        TypedCase{"Delete types nothing", Qt::Key_Delete, kNone, u"\x7f", std::nullopt},
        TypedCase{"F1 types nothing", Qt::Key_F1, kNone, u"", std::nullopt},
        TypedCase{"Shift alone types nothing", Qt::Key_Shift, Qt::ShiftModifier, u"",
                  std::nullopt}));

} // namespace
} // namespace tavrix::ui
