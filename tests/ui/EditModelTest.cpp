// SPDX-License-Identifier: GPL-3.0-or-later
// The expression field's edit model on its own, with no widget: what each input writes, the
// one report of each write with the caret it promises, the keystrokes that write nothing,
// the calculation asked from inside a keystroke, and the same entry path for typing and the
// keypad, with the brackets the model put in itself.

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/EditModel.hpp>
#include <vector>

namespace tavrix::ui {
namespace {

/// One write as the listener saw it while it happened.
struct Report {
    QString text;
    int caret = 0;
    bool whole = false; ///< a whole-text write rather than an edit at a known place
    WriteKind kind = WriteKind::Edit;

    // Comparing all members lets a test compare whole vectors of reports, so that an extra,
    // missing or misplaced write fails as well as a wrong one.
    bool operator==(const Report&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Report.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Report& report, std::ostream* out) {
    *out << '"' << report.text.toStdString() << "\" caret " << report.caret
         << (report.whole ? " whole" : " edit")
         << (report.kind == WriteKind::Answer ? " answer" : "");
}

// Stands in for the widget as the model's listener. It reads the text and caret back from the
// model inside the callback, so a report shows what a listener could see at that moment, not the
// state after the keystroke has ended.
class Recorder final : public EditListener {
public:
    void written(const TextWrite& write) override {
        // A write without a replacement is a whole-text write; one with a replacement is an edit
        // at a known place.
        reports.push_back({model->text(), model->caret(), !write.replacement, write.kind});
    }
    void askedToCalculate() override {
        ++calculations;
        // Most tests set no callback, and calling an empty std::function would throw.
        if (onCalculation) {
            onCalculation();
        }
    }

    // Not owned. It must be set before the first write, because written() dereferences it without
    // a check.
    const EditModel* model = nullptr;
    std::vector<Report> reports;
    int calculations = 0;
    std::function<void()> onCalculation;
};

/// A model with its recorder, holding `text` with the caret at `caret`, and nothing reported.
struct Field {
    // The order matters: the recorder needs its model before assign reports a write, the caret is
    // set after assign because assign leaves it at 0, and the reports are cleared last so that the
    // setup does not show in a test.
    explicit Field(const QString& text = {}, int caret = 0) {
        recorder.model = &model;
        model.assign(text);
        model.setCaret(caret);
        recorder.reports.clear();
    }

    // Declared before the model, which takes a reference to it on construction; members are built
    // in the order of their declaration.
    Recorder recorder;
    EditModel model{recorder};
};

// The expected report of an edit at a known place. The caret is the one already in force during
// the report.
Report Edit(const char16_t* text, int caret) {
    return {QString::fromUtf16(text), caret, false, WriteKind::Edit};
}

// The expected report of a whole-text write. Its caret is always 0, even where the input ends
// elsewhere: a typed root in "12" reports "1K()2" with caret 0, and the caret reaches 3 only after
// the report.
Report Whole(const char16_t* text) {
    return {QString::fromUtf16(text), 0, true, WriteKind::Edit};
}

// One row: the starting field, the input, the reports expected during it and the state expected
// after it. With selectAll set, the whole starting text is selected and replaces the caret given
// in the row.
struct WriteCase {
    const char* name;
    const char16_t* start;
    int caret;
    bool selectAll;
    std::function<void(EditModel&)> input;
    std::vector<Report> reports;
    const char16_t* text;
    int caretAfter;
};

// Makes failure messages name the row; GoogleTest would otherwise print the bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class EditModelWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(EditModelWrites, ReportEachWriteOnceWithTheCaretItPromises) {
    const WriteCase& c = GetParam();
    Field field(QString::fromUtf16(c.start), c.caret);
    if (c.selectAll) {
        field.model.select(0, static_cast<int>(field.model.text().size()));
    }

    c.input(field.model);

    // The whole list is compared, so an input that writes in two steps fails even if its final
    // text is right.
    EXPECT_EQ(field.recorder.reports, c.reports);
    EXPECT_EQ(field.model.text(), QString::fromUtf16(c.text));
    EXPECT_EQ(field.model.caret(), c.caretAfter);
    // Holds for every row, also for those that insert before a selection without replacing it: the
    // write drops the selection.
    EXPECT_FALSE(field.model.hasSelection());
}

using Input = std::function<void(EditModel&)>;

// Input from the keyboard, one character at a time. Typing replaces a selection and may add the
// field's own closing bracket.
Input Type(char16_t c) {
    return [c](EditModel& m) { m.type(QChar(c)); };
}

// Input from the on-screen keypad. It differs from typing: a digit is reported as a whole-text
// write, goes in before a selection and leaves the selected text standing.
Input Key(char16_t c) {
    return [c](EditModel& m) { m.enterKey(QChar(c)); };
}

// Passes no typed text, so that the key code alone decides what happens.
Input Press(Qt::Key key) {
    return [key](EditModel& m) { m.press(key, Qt::NoModifier, {}); };
}

// Only the pointer is captured, which is enough for the string literals of the rows. The note that
// paste returns is dropped here; the paste rows further down check it.
Input Paste(const char16_t* text) {
    return [text](EditModel& m) { m.paste(QStringView(text)); };
}

// Several rows come in pairs that differ in one thing. A typed "(" at the end brings its own ")",
// a keyed one does not. Assigning the text already held writes it again, loading it only drops the
// selection and sets the caret to 0. Pasting nothing usable still reports an edit, and over a
// selection it deletes the selected text. The brackets command leaves the caret before the new
// ")": 4 in "(2+3)", 1 in "()".
INSTANTIATE_TEST_SUITE_P(
    Cases, EditModelWrites,
    ::testing::Values(
        WriteCase{"typed digit", u"12", 1, false, Type(u'7'), {Edit(u"172", 2)}, u"172", 2},
        WriteCase{"typed root", u"12", 1, false, Type(u'k'), {Whole(u"1K()2")}, u"1K()2", 3},
        WriteCase{"keypad digit", u"12", 1, false, Key(u'7'), {Whole(u"172")}, u"172", 2},
        WriteCase{"keypad root", u"12", 1, false, Key(u'K'), {Whole(u"1K()2")}, u"1K()2", 3},
        WriteCase{"typed ( at the end", u"2*", 2, false, Type(u'('), {Whole(u"2*()")}, u"2*()", 3},
        WriteCase{"keypad ( at the end", u"2*", 2, false, Key(u'('), {Whole(u"2*(")}, u"2*(", 3},
        WriteCase{"= typed as +", u"2", 1, false, Type(u'='), {Edit(u"2+", 2)}, u"2+", 2},
        WriteCase{": typed as /", u"3", 1, false, Type(u':'), {Edit(u"3/", 2)}, u"3/", 2},
        WriteCase{"typed over a selection", u"12", 0, true, Type(u'7'), {Edit(u"7", 1)}, u"7", 1},
        WriteCase{
            "keypad before a selection", u"12", 0, true, Key(u'5'), {Whole(u"512")}, u"512", 1},
        WriteCase{"typed root before a selection",
                  u"12",
                  0,
                  true,
                  Type(u'K'),
                  {Whole(u"K()12")},
                  u"K()12",
                  2},
        WriteCase{"dropped letter", u"12", 1, false, Type(u'x'), {}, u"12", 1},
        WriteCase{"Backspace", u"123", 2, false, Type(u'\b'), {Edit(u"13", 1)}, u"13", 1},
        WriteCase{"Backspace at the start", u"12", 0, false, Type(u'\b'), {}, u"12", 0},
        WriteCase{"Delete", u"123", 1, false, Press(Qt::Key_Delete), {Edit(u"13", 1)}, u"13", 1},
        WriteCase{"Delete at the end", u"12", 2, false, Press(Qt::Key_Delete), {}, u"12", 2},
        WriteCase{"Esc", u"2+3", 3, false, Press(Qt::Key_Escape), {Whole(u"")}, u"", 0},
        WriteCase{"Esc in the empty field", u"", 0, false, Press(Qt::Key_Escape), {}, u"", 0},
        WriteCase{
            "paste", u"", 0, false, Paste(u"2.5 + к(4)"), {Edit(u"2,5+K(4)", 8)}, u"2,5+K(4)", 8},
        WriteCase{
            "paste of nothing usable", u"34", 2, false, Paste(u"abc"), {Edit(u"34", 2)}, u"34", 2},
        WriteCase{"paste of nothing usable over a selection",
                  u"34",
                  0,
                  true,
                  Paste(u"x"),
                  {Edit(u"", 0)},
                  u"",
                  0},
        WriteCase{"delete command without a selection",
                  u"34",
                  1,
                  false,
                  [](EditModel& m) { m.deleteSelection(); },
                  {},
                  u"34",
                  1},
        WriteCase{"delete command",
                  u"34",
                  0,
                  true,
                  [](EditModel& m) { m.deleteSelection(); },
                  {Edit(u"", 0)},
                  u"",
                  0},
        WriteCase{"load of the same text",
                  u"12",
                  2,
                  false,
                  [](EditModel& m) { m.assign(QStringLiteral("12")); },
                  {Whole(u"12")},
                  u"12",
                  0},
        WriteCase{"load of another text",
                  u"12",
                  2,
                  false,
                  [](EditModel& m) { m.load(QStringLiteral("2+12")); },
                  {Whole(u"2+12")},
                  u"2+12",
                  0},
        WriteCase{"load of the text held already writes nothing",
                  u"2+12",
                  3,
                  true,
                  [](EditModel& m) { m.load(QStringLiteral("2+12")); },
                  {},
                  u"2+12",
                  0},
        WriteCase{"brackets command",
                  u"2+3",
                  3,
                  false,
                  [](EditModel& m) { m.encloseInBrackets(); },
                  {Whole(u"(2+3)")},
                  u"(2+3)",
                  4},
        WriteCase{"brackets command in the empty field",
                  u"",
                  0,
                  false,
                  [](EditModel& m) { m.encloseInBrackets(); },
                  {Whole(u"()")},
                  u"()",
                  1}));

// The text column holds only what the clipboard adds after the "1+" already in the field. The note
// is a narrow UTF-8 string, unlike the UTF-16 columns, and is empty where nothing has to be named.
struct PasteCase {
    const char* name;
    const char16_t* clipboard;
    const char16_t* text;
    const char* note;
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class EditModelPaste : public ::testing::TestWithParam<PasteCase> {};

// Which forms become what, and how the note is worded, is the foreign forms' own test; these
// rows pin that the paste writes what the forms make and hands back their note.
TEST_P(EditModelPaste, WritesTheForeignFormsAndNamesWhatTheyDropped) {
    const PasteCase& c = GetParam();
    Field field(QStringLiteral("1+"), 2);
    const QString note = field.model.paste(QStringView(c.clipboard));
    EXPECT_EQ(field.model.text(), QStringLiteral("1+") + QString::fromUtf16(c.text));
    EXPECT_EQ(note, QString::fromUtf8(c.note));
    // One report for each paste, also for the row where nothing usable is left.
    EXPECT_EQ(field.recorder.reports.size(), 1U);
}

// Blanks, a final "=" and the line break after it go without a note, but a line break between two
// expressions is named, since dropping it joins them: "2+3" and "4+5" become "2+34+5". Of
// "sqrt(16)" only the letters are dropped, so the brackets stay and "(16)" is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditModelPaste,
    ::testing::Values(PasteCase{"root sign", u"√16+1", u"K(16)+1", ""},
                      PasteCase{"superscript", u"2²+1", u"2^2+1", ""},
                      PasteCase{"blanks and a final equals sign", u" 2 + 3 =\n", u"2+3", ""},
                      PasteCase{"percent", u"5%*200", u"5*200", "Пропущено при вставке: «%»."},
                      PasteCase{"function name", u"sqrt(16)+1", u"(16)+1",
                                "Пропущено при вставке: «s», «q», «r», «t»."},
                      PasteCase{"two lines", u"2+3\n4+5", u"2+34+5", "Пропущено при вставке: «⏎»."},
                      PasteCase{"nothing usable", u"abc", u"",
                                "Пропущено при вставке: «a», «b», «c»."}));

TEST(EditModel, ALoadOfTheTextHeldAlreadyForgetsTheFieldsOwnBrackets) {
    Field field;
    field.model.type(u'(');
    field.model.type(u'2'); // "(2)", with the field's own ")"
    field.recorder.reports.clear();

    // The text does not change, so nothing is reported, yet the caret goes to 0 and the remembered
    // pair is forgotten. A pair kept here would let a later ")" be stepped over in a text that now
    // counts as loaded.
    EXPECT_EQ(field.model.load(QStringLiteral("(2)")), LoadOutcome::AlreadyHeld);
    EXPECT_TRUE(field.recorder.reports.empty());
    EXPECT_EQ(field.model.caret(), 0);
    EXPECT_TRUE(field.model.autoPairs().pairs().empty());

    // One character over the capacity: the load is refused as a whole, not cut to fit, and the old
    // text stays.
    EXPECT_EQ(field.model.load(QString(EditModel::kCapacity + 1, u'1')), LoadOutcome::Refused);
    EXPECT_EQ(field.model.text(), QStringLiteral("(2)"));
    EXPECT_EQ(field.model.load(QStringLiteral("5")), LoadOutcome::Written);
}

TEST(EditModel, AFullFieldTakesNoMoreAndRefusesALongerText) {
    const QString full(EditModel::kCapacity, u'1');
    // Leaves room for exactly one character, with the caret at the end. "()" needs two places and
    // "K()" three, so both are dropped whole and not entered in part; the "2" then fills the last
    // place.
    Field field(full.left(EditModel::kCapacity - 1), EditModel::kCapacity - 1);

    field.model.type(u'('); // "()" does not fit
    field.model.enterKey(u'K');
    EXPECT_TRUE(field.recorder.reports.empty());
    field.model.type(u'2');
    field.model.type(u'3'); // no room, nothing selected: no write
    ASSERT_EQ(field.recorder.reports.size(), 1U);
    EXPECT_EQ(field.model.text().size(), EditModel::kCapacity);

    field.model.paste(u"45"); // a paste is a write, even of nothing
    EXPECT_EQ(field.recorder.reports.size(), 2U);
    EXPECT_FALSE(field.model.assign(full + u'1'));
    EXPECT_EQ(field.recorder.reports.size(), 2U);
    // The ending shows that only the "2" went in: neither the "3", the paste nor the refused text
    // left a trace.
    EXPECT_TRUE(field.model.text().endsWith(u"12"));
}

// The answer is written as a whole with the caret at 0, so the next typed digit lands in front of
// it: "5" becomes "15". That keystroke is reported as a plain edit again; the Answer kind belongs
// to the one write only.
TEST(EditModel, AnAnswerReportsItselfAsOne) {
    Field field(QStringLiteral("2+3"), 3);
    ASSERT_TRUE(field.model.assignAnswer(QStringLiteral("5")));
    field.model.type(u'1');
    const std::vector<Report> expected{{QStringLiteral("5"), 0, true, WriteKind::Answer},
                                       Edit(u"15", 1)};
    EXPECT_EQ(field.recorder.reports, expected);
}

// The keypad's "=" asks for a calculation, while a typed "=" writes "+", so the two paths must not
// be merged for this character. The selection survives both requests, because the model leaves
// what follows to the listener.
TEST(EditModel, EnterAndTheKeypadsEqualsAskForACalculationAndWriteNothing) {
    Field field(QStringLiteral("12"));
    field.model.select(0, 2);
    EXPECT_EQ(field.model.press(Qt::Key_Return, Qt::NoModifier, u"\r"), KeyUse::Taken);
    field.model.enterKey(u'=');
    EXPECT_EQ(field.recorder.calculations, 2);
    EXPECT_TRUE(field.recorder.reports.empty());
    EXPECT_EQ(field.model.text(), QStringLiteral("12"));
    EXPECT_TRUE(field.model.hasSelection());
}

TEST(EditModel, TheCalculationMayWriteTheFieldFromInsideTheKeystroke) {
    Field field;
    field.model.type(u'K');
    field.model.type(u'4');
    // The listener writes the field while type() is still running. The model must therefore not go
    // on with a text, caret or pair it remembered before the call: the "2" and the caret at 1 set
    // here have to stand after the keystroke returns.
    field.recorder.onCalculation = [&field] {
        field.model.assignAnswer(QStringLiteral("2"));
        field.model.setCaret(1);
    };

    field.model.type(u'\r');

    EXPECT_EQ(field.model.text(), QStringLiteral("2"));
    EXPECT_EQ(field.model.caret(), 1);
    EXPECT_TRUE(field.model.autoPairs().pairs().empty());
    field.model.type(u')'); // the root's pair went with the answer: ")" goes in
    EXPECT_EQ(field.model.text(), QStringLiteral("2)"));
}

// One key press as the widget passes it on: key code, modifiers and the text the key would type,
// with the use the model must report back.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* typed;
    KeyUse use;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class EditModelKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EditModelKeys, TakeTheirKeysAndLeaveTheRestToTheWidgetOrTheWindow) {
    const KeyCase& c = GetParam();
    Field field(QStringLiteral("12"));
    // With everything selected, a key that is wrongly handled shows at once, as a lost selection
    // or a reported write.
    field.model.select(0, 2);

    EXPECT_EQ(field.model.press(c.key, c.modifiers, QStringView(c.typed)), c.use);
    // For a caret key too the model changes nothing itself: it only says that the key moves the
    // caret, and the widget moves it and reports the result through select. Rows with Taken are
    // left out, since a digit or Delete replaces the selection.
    if (c.use != KeyUse::Taken) {
        EXPECT_TRUE(field.recorder.reports.empty());
        EXPECT_TRUE(field.model.hasSelection());
    }
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Shift and Ctrl leave an arrow or End a caret key, Alt does not. Delete is taken only without
// Shift; Shift+Del and Ctrl+Ins, the usual keys for cut and copy, are passed on.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditModelKeys,
    ::testing::Values(
        KeyCase{"Left", Qt::Key_Left, kNone, u"", KeyUse::MovesCaret},
        KeyCase{"Shift+End", Qt::Key_End, Qt::ShiftModifier, u"", KeyUse::MovesCaret},
        KeyCase{"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, u"", KeyUse::MovesCaret},
        KeyCase{"Alt+Left", Qt::Key_Left, Qt::AltModifier, u"", KeyUse::NotTaken},
        KeyCase{"Shift+Del", Qt::Key_Delete, Qt::ShiftModifier, u"", KeyUse::NotTaken},
        KeyCase{"Ctrl+Ins", Qt::Key_Insert, Qt::ControlModifier, u"", KeyUse::NotTaken},
        KeyCase{"F1", Qt::Key_F1, kNone, u"", KeyUse::NotTaken},
        KeyCase{"digit", Qt::Key_7, kNone, u"7", KeyUse::Taken},
        KeyCase{"Delete", Qt::Key_Delete, kNone, u"\x7f", KeyUse::Taken}));

// Ctrl+Z arrives with the control character 1A as its text. The model takes the key, so it goes no
// further, but writes nothing.
TEST(EditModel, CtrlWithALetterIsTakenAndDropped) {
    Field field(QStringLiteral("12"), 2);
    EXPECT_EQ(field.model.press(Qt::Key_Z, Qt::ControlModifier, u"\x1a"), KeyUse::Taken);
    EXPECT_TRUE(field.recorder.reports.empty());
    EXPECT_EQ(field.model.text(), QStringLiteral("12"));
}

// Sequences entered into the empty field. Every character is typed, or keyed on the keypad;
// ‹ › ⇤ ⇥ are the caret moves the widget reports (Left, Right, Home, End), ↑ a caret key
// that does not move the caret, ⌫ Backspace.
struct SequenceCase {
    const char* name;
    const char16_t* sequence;
    bool onKeypad;
    const char16_t* text;
    int caret;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class EditModelSequences : public ::testing::TestWithParam<SequenceCase> {};

void Enter(EditModel& model, QStringView sequence, bool onKeypad) {
    for (const QChar c : sequence) {
        // Caret and end are read again for each character, because one key can change the text by
        // several: "K" in the empty field gives "K()" with the caret at 2.
        const int caret = model.caret();
        const int end = static_cast<int>(model.text().size());
        switch (c.unicode()) {
        case u'‹':
            // A caret move is a selection whose two ends are equal. There is no check against the
            // ends of the text, so a sequence must not step left at the start or right at the end.
            model.select(caret - 1, caret - 1);
            break;
        case u'›':
            model.select(caret + 1, caret + 1);
            break;
        case u'⇤':
            model.select(0, 0);
            break;
        case u'⇥':
            model.select(end, end);
            break;
        case u'↑':
            // Goes through press and not select, because the widget has no new caret to report
            // when the key moves nothing. The key press alone must end the root's bracket.
            model.press(Qt::Key_Up, Qt::NoModifier, {});
            break;
        case u'⌫':
            // Backspace has no keypad form here, so it is typed in keyed sequences as well.
            model.type(kBackspaceCode);
            break;
        default:
            if (onKeypad) {
                model.enterKey(c);
            } else {
                model.type(c);
            }
            break;
        }
    }
}

TEST_P(EditModelSequences, GiveTheExpressionEnteredKeyByKey) {
    const SequenceCase& c = GetParam();
    Field field;
    Enter(field.model, QStringView(c.sequence), c.onKeypad);
    EXPECT_EQ(field.model.text(), QString::fromUtf16(c.text));
    EXPECT_EQ(field.model.caret(), c.caret);
}

// "K" puts in "K()", and a "(" straight after it is taken as the bracket already there, so
// "K(K(16))" comes out without doubles: each "(" is absorbed and each ")" steps over its own. A
// second "(", or one after a caret key, does go in: "K(()". In "(2⇤⇥)" the caret leaves the pair,
// which is then forgotten, so ")" is added and gives "(2))". In "((⌫" only the inner "(" is
// deleted, and the outer pair stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditModelSequences,
    ::testing::Values(
        SequenceCase{"typed nested roots", u"K(K(16))", false, u"K(K(16))", 8},
        SequenceCase{"keyed nested roots", u"K(K(16))", true, u"K(K(16))", 8},
        SequenceCase{"typed root, its bracket left out", u"K16)", false, u"K(16)", 5},
        SequenceCase{"keyed root, its bracket left out", u"K16)", true, u"K(16)", 5},
        SequenceCase{"typed: a second ( after a root goes in", u"K((", false, u"K(()", 3},
        SequenceCase{"keyed: a second ( after a root goes in", u"K((", true, u"K(()", 3},
        SequenceCase{"typed: a caret move ends the root's bracket", u"K‹›(", false, u"K(()", 3},
        SequenceCase{"typed: so does a caret key that moves nothing", u"K↑(", false, u"K(()", 3},
        SequenceCase{"keyed: so does a caret key that moves nothing", u"K↑(", true, u"K(()", 3},
        SequenceCase{"a caret that stays inside the pair steps over", u"(2‹›)", false, u"(2)", 3},
        SequenceCase{"a caret that left the pair adds a bracket", u"(2⇤⇥)", false, u"(2))", 4},
        SequenceCase{"keyed ( is alone, so ) always goes in", u"(2)", true, u"(2)", 3},
        SequenceCase{"Backspace in an empty pair takes both", u"(⌫", false, u"", 0},
        SequenceCase{"Backspace after an inner ( leaves the pair", u"((⌫", false, u"()", 1},
        SequenceCase{"Backspace leaves the K of a keyed root", u"K⌫", true, u"K", 1}));

TEST(EditModel, AnUnchangedSelectionKeepsTheRootsBracket) {
    Field field;
    field.model.type(u'K');
    // Unlike "K‹›(", where the caret leaves and comes back, this reports the place the caret
    // already has. It must not count as a move, so the "(" is still absorbed.
    field.model.select(2, 2); // what the widget reports when it moved nothing
    field.model.type(u'(');
    EXPECT_EQ(field.model.text(), QStringLiteral("K()"));
    EXPECT_EQ(field.model.caret(), 2);
}

TEST(EditModel, ASelectionTheWidgetReportsIsWhatTheNextKeyReplaces) {
    Field field(QStringLiteral("1234"));
    // The first argument is the anchor and the second the cursor, so a selection made backwards
    // keeps its direction. The "9" then replaces characters 1 and 2, which leaves "194" with the
    // caret after the new digit.
    field.model.select(3, 1); // "23", selected from its end
    EXPECT_EQ(field.model.caret(), 1);
    EXPECT_EQ(field.model.cursor(), 1);
    EXPECT_EQ(field.model.anchor(), 3);
    field.model.type(u'9');
    EXPECT_EQ(field.model.text(), QStringLiteral("194"));
    EXPECT_EQ(field.model.caret(), 2);

    // The text has three characters now, so 4 is out of range. The call is ignored and not limited
    // to 3: the caret stays at 2.
    field.model.setCaret(4); // past the end: changes nothing
    EXPECT_EQ(field.model.caret(), 2);
}

} // namespace
} // namespace tavrix::ui
