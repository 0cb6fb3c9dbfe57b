// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad: what each key inserts and where the caret goes, the colours of a press, any
// mouse button, no focus taken, and "=" calculating only after an edit.

#include "WindowUnderTest.hpp"

#include <tavrix/ui/EntryFilter.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// Clicks the keypad's labels with simulated mouse events and checks the field, history, focus,
// colours and answer line. Keys are addressed by their index in the keypad: 0 to 9 are the digits,
// 13 is "*", 17 is K, 18 is "(" and kEqualsKey is "=". A press only colours the key and remembers
// it in pressedKey; the release enters the character of the key that reports it, or calculates for
// "=", and recolours the remembered key. Calculation also depends on whether the text was edited
// since the last run.
class KeypadTest : public WindowTest {
    Q_OBJECT

private slots:
    void insertion_data();
    void insertion();
    void everyKeyInsertsItsCharacter();
    void pressShowsGreenAndReleaseTheButtonFace();
    void releaseRestoresThePressedKeyWhateverKeyReports();
    void anyMouseButtonWorks();
    void keysTakeNoFocus();
    void equalsCalculatesOnlyAfterAnEdit();
};

void KeypadTest::insertion_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("7 inside 12") << "12" << 1 << false << 7 << "172" << 2;
    // A root brings both brackets and leaves the caret between them at 2, while the "(" of the
    // next row comes without a partner.
    QTest::newRow("K in the empty field") << "" << 0 << false << 17 << "K()" << 2;
    QTest::newRow("( at the end stays alone") << "" << 0 << false << 18 << "(" << 1;
    // The key does not replace the selection: 5 goes in at position 0, in front of the selected
    // "12", and the caret follows it to 1.
    QTest::newRow("a selection stays after the insertion") << "12" << 0 << true << 5 << "512" << 1;
    QTest::newRow("K before a selection") << "34" << 0 << true << 17 << "K()34" << 2;
}

void KeypadTest::insertion() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    tested_->setField(start, caret);
    // Selecting comes after setField, which places the text and caret first.
    if (selectAll) {
        tested_->expressionField().selectAll();
    }

    tested_->clickKey(key);

    QTEST(tested_->expressionField().text(), "text");
    QTEST(tested_->expressionField().caret(), "caretAfter");
    const EditHistory& history = tested_->history();
    // The field and the record agree on the text but not on the caret: in the first row the
    // field's caret is 2 while the slot keeps 0.
    QCOMPARE(history.slot(history.position()).text, tested_->expressionField().text());
    QCOMPARE(history.slot(history.position()).caret, 0); // a whole-text write
}

void KeypadTest::everyKeyInsertsItsCharacter() {
    // Stops before "=", so no calculation interferes with the collected text.
    for (int index = 0; index < kEqualsKey; ++index) {
        tested_->clickKey(index);
    }
    // The "(" right after "K" is the root's own, and the ")" steps over the root's bracket.
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("0123456789,+-*/\\^K()"));
    // Ten digits and seven signs make 17 characters, and K adds "K()" for 20 with the caret at 19.
    // The "(" changes nothing and ")" moves the caret to 20.
    QCOMPARE(tested_->expressionField().caret(), 20);
}

void KeypadTest::pressShowsGreenAndReleaseTheButtonFace() {
    KeyLabel& seven = tested_->key(7);
    // The two colours come from different palettes: a key starts in the menu's colour, but after
    // its first release it shows the button face and does not return to the starting colour.
    const QColor menuColour = QApplication::palette("QMenu").color(QPalette::Window);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QCOMPARE(seven.face(), menuColour);

    QTest::mousePress(&seven, Qt::LeftButton);
    QCOMPARE(seven.face(), QColor(192, 255, 192));
    QCOMPARE(tested_->window().pressedKey(), 7);
    QCOMPARE(tested_->expressionField().text(), QString()); // a press inserts nothing

    QTest::mouseRelease(&seven, Qt::LeftButton);
    QCOMPARE(seven.face(), buttonFace);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("7"));
    // Only the pressed key changes colour; its neighbour keeps the starting one.
    QCOMPARE(tested_->key(8).face(), menuColour);
}

void KeypadTest::releaseRestoresThePressedKeyWhateverKeyReports() {
    // The release reported by key 3 inserts 3, and puts back the colour of the key pressed.
    QTest::mousePress(&tested_->key(5), Qt::LeftButton);
    // Press and release are sent to different keys to separate their roles: the releasing key
    // decides what is entered, the remembered one what is recoloured.
    QTest::mouseRelease(&tested_->key(3), Qt::LeftButton);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("3"));
    QCOMPARE(tested_->key(5).face(), QApplication::palette().color(QPalette::Button));
    // The release does not reset pressedKey, so it still names key 5.
    QCOMPARE(tested_->window().pressedKey(), 5);
}

void KeypadTest::anyMouseButtonWorks() {
    tested_->clickKey(1, Qt::RightButton);
    tested_->clickKey(2, Qt::MiddleButton);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("12"));
}

void KeypadTest::keysTakeNoFocus() {
    tested_->type(QStringLiteral("12"));
    StepListView& actions = tested_->list("DirC");
    // Focus is put on a list first, so that a key or the field taking it would show.
    actions.setFocus();
    QCOMPARE(QApplication::focusWidget(), &actions);

    tested_->expressionField().setCaret(0);
    tested_->clickKey(9);

    QCOMPARE(QApplication::focusWidget(), &actions);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("912"));
    QCOMPARE(tested_->expressionField().caret(), 1); // set although the field has no focus
}

void KeypadTest::equalsCalculatesOnlyAfterAnEdit() {
    tested_->window().setReplaceWithAnswer(false);
    // A marker that a run would overwrite, so its survival shows that "=" did not calculate.
    tested_->answerLine().setText(QStringLiteral("no run"));
    tested_->clickKey(kEqualsKey);
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("no run"));
    // The press and release colours apply even when "=" has nothing to do.
    QCOMPARE(tested_->key(kEqualsKey).face(), QApplication::palette().color(QPalette::Button));

    tested_->clickKey(2);
    // Index 13 is "*", so the three clicks enter "2*4".
    tested_->clickKey(13);
    tested_->clickKey(4);
    tested_->clickKey(kEqualsKey);
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 8"));
    // The expression stays because replacement with the answer was switched off at the start.
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2*4"));

    tested_->answerLine().setText(QStringLiteral("no run"));
    // The run above used up the edit, so a second "=" on the same text must leave the marker
    // alone.
    tested_->clickKey(kEqualsKey);
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("no run"));
}

QTEST_MAIN(KeypadTest)
#include "tst_Keypad.moc"
