// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the expression field: the keystroke filter, the root letters, the auto-closing
// bracket, "=" typed as "+" and ":" as "/", Enter starting a run only after an edit, and the keys
// the field must leave to the window or to nobody. Then whole expressions entered key by key, on
// the keyboard and on the keypad, with the brackets the field put in itself.

#include "WindowUnderTest.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <tavrix/ui/EntryFilter.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Keys written into a sequence as one character each; every other character is typed, or
// clicked on the keypad.
struct NamedKey {
    // One UTF-16 unit, since enter() walks a sequence QChar by QChar. It must not be a character
    // that some sequence wants typed, because the table is searched first.
    QChar symbol;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const NamedKey kNamedKeys[] = {
    {u'‹', Qt::Key_Left, Qt::NoModifier},    {u'›', Qt::Key_Right, Qt::NoModifier},
    {u'«', Qt::Key_Left, Qt::ShiftModifier}, {u'⇤', Qt::Key_Home, Qt::NoModifier},
    {u'⇥', Qt::Key_End, Qt::NoModifier},     {u'⌫', Qt::Key_Backspace, Qt::NoModifier},
    {u'⌦', Qt::Key_Delete, Qt::NoModifier},
};

// The result points into the constant table and stays valid; nullptr means an ordinary character
// and sends enter() on to typing or the keypad.
const NamedKey* FindNamedKey(QChar symbol) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.symbol == symbol) {
            return &named;
        }
    }
    return nullptr;
}

} // namespace

// Sends keys to the expression field and compares its text, caret and history afterwards; tables
// drive typing(), keySequences() and one test of the pairs. Much depends on those pairs: a ( typed
// at the end, or a root, brings its ), and the field remembers the two so that a typed ) steps
// over the bracket already there instead of adding one. Tests that don't set the field first count
// on finding it empty.
class TypingTest : public WindowTest {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: typing_data() fills the table and typing() runs once
    // for each row.
    void typing_data();
    void typing();
    void backspaceAndDeleteEditAsInAnyField();
    void keypadDecimalKeyTypesComma();
    void escapeEmptiesTheFieldAsOneChange();
    void caretKeysMoveAndSelect();
    void enterCalculatesOnlyAfterAnEdit();
    void enterIsNeverInserted();
    void keysOfTheLineEditsOwnEditingDoNothing();
    void fieldHoldsAtMost32767Characters();
    void keySequences_data();
    void keySequences();
    void typedRootExpressionAnswersTen();
    void typedColonDivides();
    void steppingOverABracketRecordsNothing();
    void backspaceInAnEmptyPairIsOneChange();
    void pastePairsSurviveAPasteBesideThem();
    void bracketsCommandInAnEmptyFieldMakesAPair();
    void writesOtherThanEditsForgetThePairs_data();
    void writesOtherThanEditsForgetThePairs();

private:
    /// Enters `sequence` key by key: named keys on the keyboard, the rest typed or on the keypad.
    void enter(const QString& sequence, bool onKeypad) const;
};

// QVERIFY2 returns from this helper alone: a missing keypad key marks the test as failed, but the
// calling test goes on.
void TypingTest::enter(const QString& sequence, bool onKeypad) const {
    for (const QChar c : sequence) {
        if (const NamedKey* named = FindNamedKey(c)) {
            QTest::keyClick(&tested_->expressionField(), named->key, named->modifiers);
        } else if (onKeypad) {
            const auto index = kKeypadText.indexOf(c);
            QVERIFY2(index >= 0, "no such key on the keypad");
            tested_->clickKey(static_cast<int>(index));
        } else {
            tested_->type(QString(c));
        }
    }
}

void TypingTest::typing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    // K() goes in whole at 2 and the caret stops inside the brackets, at 4.
    QTest::newRow("k after the plus") << "2+3" << 2 << false << "k"
                                      << "2+K()3" << 4;
    // Unlike the = and the 7 in later rows, K doesn't replace the selection: K() goes in before 12
    // and both digits stay.
    QTest::newRow("K keeps a selection after it") << "12" << 0 << true << "K"
                                                  << "K()12" << 2;
    QTest::newRow("Cyrillic л") << "" << 0 << false << "л"
                                << "K()" << 2;
    QTest::newRow("Cyrillic Л at the end") << "5" << 1 << false << "Л"
                                           << "5K()" << 3;
    QTest::newRow("( in the empty field closes") << "" << 0 << false << "("
                                                 << "()" << 1;
    QTest::newRow("( at the end closes") << "2*" << 2 << false << "("
                                         << "2*()" << 3;
    // The ) is added only when nothing follows the caret; here 5+1 does, so the ( goes in alone.
    QTest::newRow("( elsewhere stays alone") << "5+1" << 0 << false << "("
                                             << "(5+1" << 1;
    QTest::newRow("= types +") << "2" << 1 << false << "="
                               << "2+" << 2;
    QTest::newRow(": types /") << "3" << 1 << false << ":"
                               << "3/" << 2;
    QTest::newRow("= replaces a selection") << "12" << 0 << true << "="
                                            << "+" << 1;
    // Three keys, two characters: the point turns into a comma, the blank is dropped and 5 goes
    // in, so the caret moves from 1 to 3.
    QTest::newRow("point types a comma, blank dropped") << "2" << 1 << false << ". 5"
                                                        << "2,5" << 3;
    QTest::newRow("letters dropped") << "" << 0 << false << "abcxyzЖ"
                                     << "" << 0;
    QTest::newRow("Cyrillic к is no typed root") << "" << 0 << false << "кК"
                                                 << "" << 0;
    // Eighteen characters, the escaped backslash counting once. The ) has no pair to step over, so
    // it goes in; ( is left out, as it could bring a ) along.
    QTest::newRow("accepted characters pass") << "" << 0 << false << "0123456789,^-+*/\\)"
                                              << "0123456789,^-+*/\\)" << 18;
    QTest::newRow("a digit replaces a selection") << "12" << 0 << true << "7"
                                                  << "7" << 1;
}

void TypingTest::typing() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    tested_->setField(start, caret);
    if (selectAll) {
        tested_->expressionField().selectAll();
    }

    tested_->type(typed);

    QTEST(tested_->expressionField().text(), "text");
    QTEST(tested_->expressionField().caret(), "caretAfter");
    // The newest history entry must match the field, also when the keys were dropped and nothing
    // was recorded.
    QCOMPARE(tested_->history().slot(tested_->history().position()).text,
             tested_->expressionField().text());
}

void TypingTest::backspaceAndDeleteEditAsInAnyField() {
    tested_->setField(QStringLiteral("123"), 1);
    const int before = tested_->history().position();

    QTest::keyClick(&tested_->expressionField(), Qt::Key_Delete);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("13"));
    QCOMPARE(tested_->expressionField().caret(), 1);

    QTest::keyClick(&tested_->expressionField(), Qt::Key_Backspace);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("3"));
    QCOMPARE(tested_->expressionField().caret(), 0);

    QCOMPARE(tested_->history().position(), before + 2);
    // An entry keeps the caret as it stood after its edit: 1 after Delete, 0 after Backspace.
    QCOMPARE(tested_->history().slot(before + 1).caret, 1);
    QCOMPARE(tested_->history().slot(before + 2).caret, 0);
}

void TypingTest::keypadDecimalKeyTypesComma() {
    tested_->type(QStringLiteral("1"));
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&tested_->expressionField(), Qt::Key_5);
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Plus);
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Period);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("1,5+,"));
}

void TypingTest::escapeEmptiesTheFieldAsOneChange() {
    tested_->type(QStringLiteral("2+3"));
    const int recorded = tested_->history().position();
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Escape);
    QCOMPARE(tested_->expressionField().text(), QString());
    QCOMPARE(tested_->history().position(), recorded + 1);
    QCOMPARE(tested_->history().editState(), EditState::Edited);

    QTest::keyClick(&tested_->expressionField(), Qt::Key_Escape);
    QCOMPARE(tested_->history().position(), recorded + 1); // empty already: nothing happens

    // One undo is enough to bring 2+3 back, as the second Escape recorded nothing that would have
    // to be undone first.
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+3"));
}

void TypingTest::caretKeysMoveAndSelect() {
    tested_->type(QStringLiteral("2+3"));
    ExpressionField& field = tested_->expressionField();
    QTest::keyClick(&field, Qt::Key_Home);
    QCOMPARE(field.caret(), 0);
    QTest::keyClick(&field, Qt::Key_Right);
    QCOMPARE(field.caret(), 1);
    QTest::keyClick(&field, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("+3"));
    QCOMPARE(field.text(), QStringLiteral("2+3"));
}

void TypingTest::enterCalculatesOnlyAfterAnEdit() {
    // The answer line shows whether a run happened: every run rewrites it.
    tested_->answerLine().setText(QStringLiteral("no run"));
    // Nothing was typed yet, so the field isn't in the edited state and Enter leaves the marker
    // text alone.
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("no run"));

    // With the option off the field keeps 2+3, so *2 makes 2+3*2, which is 8; with the answer
    // written in, it would be 5*2 and 10.
    tested_->window().setReplaceWithAnswer(false);
    tested_->type(QStringLiteral("2+3"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 5"));
    QCOMPARE(tested_->history().editState(), EditState::Answered);

    tested_->answerLine().setText(QStringLiteral("no run"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("no run"));

    tested_->type(QStringLiteral("*2")); // the field still holds 2+3
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 8"));
}

void TypingTest::enterIsNeverInserted() {
    tested_->type(QStringLiteral("5+"));
    tested_->pressEnter();
    // The first run ended in a message and left the field edited, so this Enter runs again;
    // neither key puts a character into the text.
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5+"));
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Не хватает числа."));
}

void TypingTest::keysOfTheLineEditsOwnEditingDoNothing() {
    // If the line edit's own Paste got through, 777 would turn up in the field.
    QGuiApplication::clipboard()->setText(QStringLiteral("777"));
    tested_->type(QStringLiteral("12"));
    ExpressionField& field = tested_->expressionField();
    // With everything selected, a cut, paste or deletion that got through would change the text at
    // once.
    field.selectAll();
    const int recorded = tested_->history().position();

    QTest::keyClick(&field, Qt::Key_Delete, Qt::ShiftModifier);   // the line edit's Cut
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);   // its Paste
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ControlModifier); // its Copy
    QTest::keyClick(&field, Qt::Key_U, Qt::ControlModifier);      // its cut-the-line
    QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier);      // its delete-to-end
    QTest::keyClick(&field, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(&field, Qt::MiddleButton); // primary selection

    QCOMPARE(field.text(), QStringLiteral("12"));
    QCOMPARE(tested_->history().position(), recorded);
    QCOMPARE(tested_->clipboard.writes, 0);
    QVERIFY(!field.acceptDrops());
}

void TypingTest::fieldHoldsAtMost32767Characters() {
    ExpressionField& field = tested_->expressionField();
    QCOMPARE(field.maxLength(), 32767);
    // One character short of the limit, with the caret then put at the end, where ( brings a ).
    // The two need two places, and a lone ( must not go in either.
    QVERIFY(field.assignText(QString(32766, u'1')));
    field.setCaret(32766);

    tested_->type(QStringLiteral("("));
    QVERIFY2(field.text().size() == 32766, "() does not fit: nothing is written");
    // The first 2 takes the last place and the second is refused, so the text ends in 12, not 22.
    tested_->type(QStringLiteral("22"));
    QCOMPARE(field.text().size(), 32767);
    QVERIFY(field.text().endsWith(u"12"));

    const int recorded = tested_->history().position();
    // Text over the limit is refused whole rather than cut to fit: false comes back and the
    // history doesn't move.
    QVERIFY(!field.assignText(QString(32768, u'1')));
    QCOMPARE(tested_->history().position(), recorded);
}

void TypingTest::keySequences_data() {
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("onKeypad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");

    // Key by key, each of these gives exactly itself, on the keyboard and on the keypad.
    for (const char* expression : {"(2+3)*4", "2(3+4)", "((2+3)*4)", "(((1)))", "2^(1+1)", "K(16)",
                                   "K(K(16))", "K((2+2)*3)", "K(2+2)*3+2^(1+1)"}) {
        const QString text = QString::fromLatin1(expression);
        const int end = static_cast<int>(text.size());
        // Typed K(16): K puts in K() with the caret inside, the ( right after it is taken as the
        // one already there, and ) steps over the last bracket, ending at 5. A ( on the keypad
        // adds no ), so there a plain pair needs both of its keys.
        QTest::addRow("typed %s", expression) << text << false << text << end;
        QTest::addRow("keypad %s", expression) << text << true << text << end;
    }
    const auto row = [](const char* name, const char* sequence, bool onKeypad, const char* text,
                        int caret) {
        QTest::newRow(name) << QString::fromUtf8(sequence) << onKeypad << QString::fromUtf8(text)
                            << caret;
    };
    // ‹ › Left and Right, « Shift+Left, ⇤ ⇥ Home and End, ⌫ Backspace, ⌦ Delete.
    row("typed: a caret that stays inside steps over", "(2‹›)", false, "(2)", 3);
    // (2 gives (2) with the caret at 2. Home leaves the pair and so ends it; End then lands behind
    // the bracket at 3, and the ) goes in there, giving caret 4.
    row("typed: a caret that left the pair adds a bracket", "(2⇤⇥)", false, "(2))", 4);
    row("keypad: ( alone, so ) always goes in", "(2⇤⇥)", true, "(2)", 3);
    row("typed: the root's bracket need not be typed", "K16)", false, "K(16)", 5);
    row("keypad: the root's bracket need not be keyed", "K16)", true, "K(16)", 5);
    // The first ( merges with the root's own; the second is an ordinary one and goes in at 2.
    row("typed: a second ( after a root goes in", "K((", false, "K(()", 3);
    row("keypad: a second ( after a root goes in", "K((", true, "K(()", 3);
    // Left and Right bring the caret back to 2, but a ( is merged only directly after the root's
    // key, so here it goes in.
    row("typed: ( after a root and a caret move goes in", "K‹›(", false, "K(()", 3);
    // The field holds (23) with the 3 selected. A selection is replaced, not stepped past, so the
    // ) takes the place of the 3 and the old bracket stays behind it.
    row("typed: ) over a selection replaces it", "(23«)", false, "(2))", 3);
    row("typed: ) with no pair goes in", ")", false, ")", 1);
    row("typed: Backspace in an empty pair takes both", "(⌫", false, "", 0);
    row("typed: Backspace empties the pair, then takes it", "(2⌫⌫", false, "", 0);
    // The field holds ((): the ) came with the outer (, not with the inner one, so Backspace takes
    // just the inner (.
    row("typed: Backspace after an inner ( leaves the pair", "((⌫", false, "()", 1);
    row("typed: Backspace leaves the K of a root", "K⌫", false, "K", 1);
    row("keypad: Backspace leaves the K of a root", "K⌫", true, "K", 1);
    // Delete takes the ) and leaves (; with the pair gone, the typed ) goes in as a new character.
    row("typed: Delete at the ) takes it and the pair", "(⌦)", false, "()", 2);
    row("keypad: ( after a root and a caret move goes in", "K‹›(", true, "K(()", 3);
}

void TypingTest::keySequences() {
    QFETCH(QString, sequence);
    QFETCH(bool, onKeypad);

    enter(sequence, onKeypad);

    QTEST(tested_->expressionField().text(), "text");
    QTEST(tested_->expressionField().caret(), "caret");
    QCOMPARE(tested_->history().slot(tested_->history().position()).text,
             tested_->expressionField().text());
}

void TypingTest::typedColonDivides() {
    // The colon of a worksheet's division, typed as a pasted one is read.
    tested_->type(QStringLiteral("3:4"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("3/4"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 0,75"));
}

void TypingTest::typedRootExpressionAnswersTen() {
    tested_->type(QStringLiteral("K(2+2)*3+2^(1+1)"));
    tested_->pressEnter();
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 10"));
}

void TypingTest::steppingOverABracketRecordsNothing() {
    tested_->window().setReplaceWithAnswer(false);
    tested_->type(QStringLiteral("(2"));
    tested_->pressEnter(); // the field holds (2), and the run answers without writing it
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 2"));
    const int recorded = tested_->history().position();

    tested_->type(QStringLiteral(")"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(2)"));
    QCOMPARE(tested_->expressionField().caret(), 3);
    // Only the caret moved, from 2 to 3: there is no new entry and the state is still answered, so
    // Enter would not run again.
    QCOMPARE(tested_->history().position(), recorded);
    QCOMPARE(tested_->history().editState(), EditState::Answered);

    // The keypad's ) doesn't step over; it goes in as a second bracket and counts as one change.
    tested_->clickKey(static_cast<int>(kKeypadText.indexOf(u')')));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(2))"));
    QCOMPARE(tested_->history().position(), recorded + 1);
}

void TypingTest::backspaceInAnEmptyPairIsOneChange() {
    tested_->type(QStringLiteral("5K"));
    const int recorded = tested_->history().position();
    // Typing gave 5K() with the caret at 3; this one key takes both brackets, and one undo
    // restores both.
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Backspace);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5K"));
    QCOMPARE(tested_->history().position(), recorded + 1);
    QCOMPARE(tested_->history().slot(recorded + 1).text, QStringLiteral("5K"));
    QCOMPARE(tested_->history().slot(recorded + 1).caret, 2);

    QVERIFY(tested_->choose("EditUndo"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("5K()"));
}

void TypingTest::pastePairsSurviveAPasteBesideThem() {
    tested_->type(QStringLiteral("(2"));
    tested_->clipboard.hold(QStringLiteral("+3"));
    QVERIFY(tested_->choose("EditPaste"));
    // The paste went in between the brackets, giving (2+3) with the caret at 4, so the pair holds
    // and ) moves it to 5.
    tested_->type(QStringLiteral(")"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(2+3)"));
    QCOMPARE(tested_->expressionField().caret(), 5);

    // A paste over one of a pair's brackets ends the pair.
    tested_->expressionField().assignText(QString());
    tested_->type(QStringLiteral("(2"));
    // Selects the ) itself; the paste turns (2) into (25, and the ) typed next has to go in as a
    // character.
    tested_->expressionField().setSelection(2, 1);
    tested_->clipboard.hold(QStringLiteral("5"));
    QVERIFY(tested_->choose("EditPaste"));
    tested_->type(QStringLiteral(")"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(25)"));
}

void TypingTest::bracketsCommandInAnEmptyFieldMakesAPair() {
    QVERIFY(tested_->choose("EditSkopki"));
    tested_->type(QStringLiteral("2)"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(2)"));
    QCOMPARE(tested_->expressionField().caret(), 3);
}

void TypingTest::writesOtherThanEditsForgetThePairs_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");

    // Undo and Redo bring back the same (2), yet the pair is no longer remembered, so the ) goes
    // in.
    QTest::newRow("Undo and Redo") << "EditUndo EditRedo"
                                   << "(2))";
    QTest::newRow("brackets command on the field") << "EditSkopki"
                                                   << "((2)))";
}

void TypingTest::writesOtherThanEditsForgetThePairs() {
    QFETCH(QString, entry);
    tested_->type(QStringLiteral("(2"));
    const int caret = tested_->expressionField().caret();
    for (const QString& name : entry.split(u' ')) {
        QVERIFY(tested_->choose(name.toLatin1().constData()));
    }
    // Puts the caret back behind the 2. The brackets command adds a ( in front, which shifts that
    // place by one, from 2 in (2) to 3 in ((2)). With the caret between the brackets again, a )
    // that goes in shows that the pair was forgotten, not that the caret stood elsewhere.
    tested_->expressionField().setCaret(caret + (entry == u"EditSkopki" ? 1 : 0));

    tested_->type(QStringLiteral(")"));

    QTEST(tested_->expressionField().text(), "text");
}

QTEST_MAIN(TypingTest)
#include "tst_Typing.moc"
