// Typing into the expression field: the keystroke filter, the root letters, the auto-closing
// bracket, "=" typed as "+", Enter starting a run only after an edit, and the keys the field
// must leave to the window or to nobody.

#include "FormFixture.hpp"

#include <QClipboard>
#include <QGuiApplication>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

class TypingTest : public WindowTest {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void backspaceAndDeleteEditAsInAnyField();
    void keypadDecimalKeyTypesComma();
    void caretKeysMoveAndSelect();
    void enterCalculatesOnlyAfterAnEdit();
    void enterIsNeverInserted();
    void keysOfTheLineEditsOwnEditingDoNothing();
    void fieldHoldsAtMost32767Characters();
};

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
    QTest::newRow("point and blank dropped") << "2" << 1 << false << ". "
                                             << "2" << 1;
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
    QTest::keyClick(&form_->expressionField(), Qt::Key_Period);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("1,5"));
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

QTEST_MAIN(TypingTest)
#include "tst_Typing.moc"
