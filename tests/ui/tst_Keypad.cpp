// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad: what each key inserts and where the caret goes, the colours of a press, any
// mouse button, no focus taken, and "=" calculating only after an edit.

#include "FormFixture.hpp"

#include <tavrix/ui/EntryFilter.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// Tests that set no text of their own count on a fresh form with an empty field, since they
// compare the whole text after their clicks.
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

// One row is a starting text, a caret or a full selection, the key's index, and the text and caret
// expected after one click.
void KeypadTest::insertion_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("7 inside 12") << "12" << 1 << false << 7 << "172" << 2;
    // The root brings both its brackets and leaves the caret between them, at 2, ready for the
    // number.
    QTest::newRow("K in the empty field") << "" << 0 << false << 17 << "K()" << 2;
    QTest::newRow("( at the end stays alone") << "" << 0 << false << 18 << "(" << 1;
    // The 5 goes in front of the selected "12" and replaces nothing, so the text is "512" and the
    // caret 1.
    QTest::newRow("a selection stays after the insertion") << "12" << 0 << true << 5 << "512" << 1;
    QTest::newRow("K before a selection") << "34" << 0 << true << 17 << "K()34" << 2;
}

void KeypadTest::insertion() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    form_->setField(start, caret);
    // Selecting has to follow setField(), because the selection must cover the starting text.
    if (selectAll) {
        form_->expressionField().selectAll();
    }

    form_->clickKey(key);

    QTEST(form_->expressionField().text(), "text");
    QTEST(form_->expressionField().caret(), "caretAfter");
    const EditHistory& history = form_->history();
    // The slot at the current position must already hold the text the click produced, so an undo
    // step exists for a key as well.
    QCOMPARE(history.slot(history.position()).text, form_->expressionField().text());
    QCOMPARE(history.slot(history.position()).caret, 0); // a whole-text write
}

void KeypadTest::everyKeyInsertsItsCharacter() {
    // Stops before "=", which would start a calculation. The first seventeen keys add one
    // character each, K adds "K()" and puts the caret at 19 of 20, "(" adds nothing, and ")" moves
    // the caret to 20.
    for (int index = 0; index < kEqualsKey; ++index) {
        form_->clickKey(index);
    }
    // The "(" right after "K" is the root's own, and the ")" steps over the root's bracket.
    QCOMPARE(form_->expressionField().text(), QStringLiteral("0123456789,+-*/\\^K()"));
    QCOMPARE(form_->expressionField().caret(), 20);
}

void KeypadTest::pressShowsGreenAndReleaseTheButtonFace() {
    KeyLabel& seven = form_->key(7);
    // Both colours are read from the application's palettes, so the checks do not depend on the
    // style in use. A key starts in the menu colour and takes the button colour once it has been
    // pressed and released.
    const QColor menuColour = QApplication::palette("QMenu").color(QPalette::Window);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QCOMPARE(seven.face(), menuColour);

    QTest::mousePress(&seven, Qt::LeftButton);
    QCOMPARE(seven.face(), QColor(192, 255, 192));
    QCOMPARE(form_->window().pressedKey(), 7);
    QCOMPARE(form_->expressionField().text(), QString()); // a press inserts nothing

    QTest::mouseRelease(&seven, Qt::LeftButton);
    QCOMPARE(seven.face(), buttonFace);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("7"));
    // A neighbour that was not pressed keeps its starting colour.
    QCOMPARE(form_->key(8).face(), menuColour);
}

void KeypadTest::releaseRestoresThePressedKeyWhateverKeyReports() {
    // The release reported by key 3 inserts 3, and puts back the colour of the key pressed.
    QTest::mousePress(&form_->key(5), Qt::LeftButton);
    // Two roles are kept apart: the key that reports the release decides what is inserted, and the
    // remembered pressed key decides whose colour is restored.
    QTest::mouseRelease(&form_->key(3), Qt::LeftButton);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("3"));
    QCOMPARE(form_->key(5).face(), QApplication::palette().color(QPalette::Button));
    // The release does not reset the remembered key, so it still names the last one pressed.
    QCOMPARE(form_->window().pressedKey(), 5);
}

void KeypadTest::anyMouseButtonWorks() {
    form_->clickKey(1, Qt::RightButton);
    form_->clickKey(2, Qt::MiddleButton);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("12"));
}

void KeypadTest::keysTakeNoFocus() {
    form_->type(QStringLiteral("12"));
    StepListView& actions = form_->list("DirC");
    actions.setFocus();
    // Checked before the click as well, since otherwise the same check afterwards would prove
    // nothing.
    QCOMPARE(QApplication::focusWidget(), &actions);

    // With the caret moved to the front, the 9 has to give "912". At the end it would give "129".
    form_->expressionField().setCaret(0);
    form_->clickKey(9);

    QCOMPARE(QApplication::focusWidget(), &actions);
    QCOMPARE(form_->expressionField().text(), QStringLiteral("912"));
    QCOMPARE(form_->expressionField().caret(), 1); // set although the field has no focus
}

void KeypadTest::equalsCalculatesOnlyAfterAnEdit() {
    form_->window().setReplaceWithAnswer(false);
    // A marker text: a calculation would overwrite it with its own message, so finding it
    // unchanged proves that none ran.
    form_->answerLine().setText(QStringLiteral("no run"));
    form_->clickKey(kEqualsKey);
    QCOMPARE(form_->answerLine().text(), QStringLiteral("no run"));
    // The key goes through its colours even when "=" has nothing to calculate.
    QCOMPARE(form_->key(kEqualsKey).face(), QApplication::palette().color(QPalette::Button));

    form_->clickKey(2);
    // Key 13 is "*", so the field reads "2*4" and the answer is 8.
    form_->clickKey(13);
    form_->clickKey(4);
    form_->clickKey(kEqualsKey);
    QCOMPARE(form_->answerLine().text(), QStringLiteral("Ответ: 8"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("2*4"));

    // The marker is set again because the run replaced it. The field has not been edited since
    // that run, so the next "=" must leave it alone.
    form_->answerLine().setText(QStringLiteral("no run"));
    form_->clickKey(kEqualsKey);
    QCOMPARE(form_->answerLine().text(), QStringLiteral("no run"));
}

QTEST_MAIN(KeypadTest)
#include "tst_Keypad.moc"
