// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the expression field: the keystroke filter, the root letters, the auto-closing
// bracket, "=" typed as "+", Enter starting a run only after an edit, and the keys the field
// must leave to the window or to nobody. Then whole expressions entered key by key, on the
// keyboard and on the keypad, with the brackets the field put in itself.

#include "FormFixture.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <tavrix/ui/EntryFilter.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Keys written into a sequence as one character each; every other character is typed, or
// clicked on the keypad.
struct NamedKey {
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

const NamedKey* FindNamedKey(QChar symbol) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.symbol == symbol) {
            return &named;
        }
    }
    return nullptr;
}

} // namespace

class TypingTest : public WindowTest {
    Q_OBJECT

private slots:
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

void TypingTest::enter(const QString& sequence, bool onKeypad) const {
    for (const QChar c : sequence) {
        if (const NamedKey* named = FindNamedKey(c)) {
            QTest::keyClick(&form_->expressionField(), named->key, named->modifiers);
        } else if (onKeypad) {
            const auto index = kKeypadText.indexOf(c);
            QVERIFY2(index >= 0, "no such key on the keypad");
            form_->clickKey(static_cast<int>(index));
        } else {
            form_->type(QString(c));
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

    QTest::newRow("k after the plus") << "2+3" << 2 << false << "k"
                                      << "2+K()3" << 4;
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
    QTest::newRow("( elsewhere stays alone") << "5+1" << 0 << false << "("
                                             << "(5+1" << 1;
    QTest::newRow("= types +") << "2" << 1 << false << "="
                               << "2+" << 2;
    QTest::newRow("= replaces a selection") << "12" << 0 << true << "="
                                            << "+" << 1;
    QTest::newRow("point types a comma, blank dropped") << "2" << 1 << false << ". 5"
                                                        << "2,5" << 3;
    QTest::newRow("letters dropped") << "" << 0 << false << "abcxyzЖ"
                                     << "" << 0;
    QTest::newRow("Cyrillic к is no typed root") << "" << 0 << false << "кК"
                                                 << "" << 0;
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
    form_->setField(start, caret);
    if (selectAll) {
        form_->expressionField().selectAll();
    }

    form_->type(typed);

    QTEST(form_->expressionField().text(), "text");
    QTEST(form_->expressionField().caret(), "caretAfter");
    QCOMPARE(form_->history().slot(form_->history().position()).text,
             form_->expressionField().text());
}

void TypingTest::backspaceAndDeleteEditAsInAnyField() {
    form_->setField(QStringLiteral("123"), 1);
    const int before = form_->history().position();

    QTest::keyClick(&form_->expressionField(), Qt::Key_Delete);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("13"));
    QCOMPARE(form_->expressionField().caret(), 1);

    QTest::keyClick(&form_->expressionField(), Qt::Key_Backspace);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("3"));
    QCOMPARE(form_->expressionField().caret(), 0);

    QCOMPARE(form_->history().position(), before + 2);
    QCOMPARE(form_->history().slot(before + 1).caret, 1);
    QCOMPARE(form_->history().slot(before + 2).caret, 0);
}

void TypingTest::keypadDecimalKeyTypesComma() {
    form_->type(QStringLiteral("1"));
    QTest::keyClick(&form_->expressionField(), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&form_->expressionField(), Qt::Key_5);
    QTest::keyClick(&form_->expressionField(), Qt::Key_Plus);
    QTest::keyClick(&form_->expressionField(), Qt::Key_Period);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("1,5+,"));
}

void TypingTest::escapeEmptiesTheFieldAsOneChange() {
    form_->type(QStringLiteral("2+3"));
    const int recorded = form_->history().position();
    QTest::keyClick(&form_->expressionField(), Qt::Key_Escape);
    QCOMPARE(form_->expressionField().text(), QString());
    QCOMPARE(form_->history().position(), recorded + 1);
    QCOMPARE(form_->history().editState(), EditState::Edited);

    QTest::keyClick(&form_->expressionField(), Qt::Key_Escape);
    QCOMPARE(form_->history().position(), recorded + 1); // empty already: nothing happens

    QTest::keyClick(&form_->expressionField(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("2+3"));
}

void TypingTest::caretKeysMoveAndSelect() {
    form_->type(QStringLiteral("2+3"));
    ExpressionField& field = form_->expressionField();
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
    form_->answerLine().setText(QStringLiteral("no run"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("no run"));

    form_->window().setReplaceWithAnswer(false);
    form_->type(QStringLiteral("2+3"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Ответ: 5"));
    QCOMPARE(form_->history().editState(), EditState::Answered);

    form_->answerLine().setText(QStringLiteral("no run"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("no run"));

    form_->type(QStringLiteral("*2")); // the field still holds 2+3
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Ответ: 8"));
}

void TypingTest::enterIsNeverInserted() {
    form_->type(QStringLiteral("5+"));
    form_->pressEnter();
    QTest::keyClick(&form_->expressionField(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("5+"));
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Не хватает числа."));
}

void TypingTest::keysOfTheLineEditsOwnEditingDoNothing() {
    QGuiApplication::clipboard()->setText(QStringLiteral("777"));
    form_->type(QStringLiteral("12"));
    ExpressionField& field = form_->expressionField();
    field.selectAll();
    const int recorded = form_->history().position();

    QTest::keyClick(&field, Qt::Key_Delete, Qt::ShiftModifier);   // the line edit's Cut
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);   // its Paste
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ControlModifier); // its Copy
    QTest::keyClick(&field, Qt::Key_U, Qt::ControlModifier);      // its cut-the-line
    QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier);      // its delete-to-end
    QTest::keyClick(&field, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(&field, Qt::MiddleButton); // primary selection

    QCOMPARE(field.text(), QStringLiteral("12"));
    QCOMPARE(form_->history().position(), recorded);
    QCOMPARE(form_->clipboard.writes, 0);
    QVERIFY(!field.acceptDrops());
}

void TypingTest::fieldHoldsAtMost32767Characters() {
    ExpressionField& field = form_->expressionField();
    QCOMPARE(field.maxLength(), 32767);
    QVERIFY(field.assignText(QString(32766, u'1')));
    field.setCaret(32766);

    form_->type(QStringLiteral("("));
    QVERIFY2(field.text().size() == 32766, "() does not fit: nothing is written");
    form_->type(QStringLiteral("22"));
    QCOMPARE(field.text().size(), 32767);
    QVERIFY(field.text().endsWith(u"12"));

    const int recorded = form_->history().position();
    QVERIFY(!field.assignText(QString(32768, u'1')));
    QCOMPARE(form_->history().position(), recorded);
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
    row("typed: a caret that left the pair adds a bracket", "(2⇤⇥)", false, "(2))", 4);
    row("keypad: ( alone, so ) always goes in", "(2⇤⇥)", true, "(2)", 3);
    row("typed: the root's bracket need not be typed", "K16)", false, "K(16)", 5);
    row("keypad: the root's bracket need not be keyed", "K16)", true, "K(16)", 5);
    row("typed: a second ( after a root goes in", "K((", false, "K(()", 3);
    row("keypad: a second ( after a root goes in", "K((", true, "K(()", 3);
    row("typed: ( after a root and a caret move goes in", "K‹›(", false, "K(()", 3);
    row("typed: ) over a selection replaces it", "(23«)", false, "(2))", 3);
    row("typed: ) with no pair goes in", ")", false, ")", 1);
    row("typed: Backspace in an empty pair takes both", "(⌫", false, "", 0);
    row("typed: Backspace empties the pair, then takes it", "(2⌫⌫", false, "", 0);
    row("typed: Backspace after an inner ( leaves the pair", "((⌫", false, "()", 1);
    row("typed: Backspace leaves the K of a root", "K⌫", false, "K", 1);
    row("keypad: Backspace leaves the K of a root", "K⌫", true, "K", 1);
    row("typed: Delete at the ) takes it and the pair", "(⌦)", false, "()", 2);
    row("keypad: ( after a root and a caret move goes in", "K‹›(", true, "K(()", 3);
}

void TypingTest::keySequences() {
    QFETCH(QString, sequence);
    QFETCH(bool, onKeypad);

    enter(sequence, onKeypad);

    QTEST(form_->expressionField().text(), "text");
    QTEST(form_->expressionField().caret(), "caret");
    QCOMPARE(form_->history().slot(form_->history().position()).text,
             form_->expressionField().text());
}

void TypingTest::typedRootExpressionAnswersTen() {
    form_->type(QStringLiteral("K(2+2)*3+2^(1+1)"));
    form_->pressEnter();
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Ответ: 10"));
}

void TypingTest::steppingOverABracketRecordsNothing() {
    form_->window().setReplaceWithAnswer(false);
    form_->type(QStringLiteral("(2"));
    form_->pressEnter(); // the field holds (2), and the run answers without writing it
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Ответ: 2"));
    const int recorded = form_->history().position();

    form_->type(QStringLiteral(")"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("(2)"));
    QCOMPARE(form_->expressionField().caret(), 3);
    QCOMPARE(form_->history().position(), recorded);
    QCOMPARE(form_->history().editState(), EditState::Answered);

    form_->clickKey(static_cast<int>(kKeypadText.indexOf(u')')));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("(2))"));
    QCOMPARE(form_->history().position(), recorded + 1);
}

void TypingTest::backspaceInAnEmptyPairIsOneChange() {
    form_->type(QStringLiteral("5K"));
    const int recorded = form_->history().position();
    QTest::keyClick(&form_->expressionField(), Qt::Key_Backspace);

    QCOMPARE(form_->expressionField().text(), QStringLiteral("5K"));
    QCOMPARE(form_->history().position(), recorded + 1);
    QCOMPARE(form_->history().slot(recorded + 1).text, QStringLiteral("5K"));
    QCOMPARE(form_->history().slot(recorded + 1).caret, 2);

    QVERIFY(form_->choose("EditUndo"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("5K()"));
}

void TypingTest::pastePairsSurviveAPasteBesideThem() {
    form_->type(QStringLiteral("(2"));
    form_->clipboard.hold(QStringLiteral("+3"));
    QVERIFY(form_->choose("EditPaste"));
    form_->type(QStringLiteral(")"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("(2+3)"));
    QCOMPARE(form_->expressionField().caret(), 5);

    // A paste over one of a pair's brackets ends the pair.
    form_->expressionField().assignText(QString());
    form_->type(QStringLiteral("(2"));
    form_->expressionField().setSelection(2, 1);
    form_->clipboard.hold(QStringLiteral("5"));
    QVERIFY(form_->choose("EditPaste"));
    form_->type(QStringLiteral(")"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("(25)"));
}

void TypingTest::bracketsCommandInAnEmptyFieldMakesAPair() {
    QVERIFY(form_->choose("EditSkopki"));
    form_->type(QStringLiteral("2)"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("(2)"));
    QCOMPARE(form_->expressionField().caret(), 3);
}

void TypingTest::writesOtherThanEditsForgetThePairs_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Undo and Redo") << "EditUndo EditRedo"
                                   << "(2))";
    QTest::newRow("brackets command on the field") << "EditSkopki"
                                                   << "((2)))";
}

void TypingTest::writesOtherThanEditsForgetThePairs() {
    QFETCH(QString, entry);
    form_->type(QStringLiteral("(2"));
    const int caret = form_->expressionField().caret();
    for (const QString& name : entry.split(u' ')) {
        QVERIFY(form_->choose(name.toLatin1().constData()));
    }
    form_->expressionField().setCaret(caret + (entry == u"EditSkopki" ? 1 : 0));

    form_->type(QStringLiteral(")"));

    QTEST(form_->expressionField().text(), "text");
}

QTEST_MAIN(TypingTest)
#include "tst_Typing.moc"
