// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad as assistive tools see it: every key a button with its spoken name, whose Press
// enters the key as a click does, without the colours of a press. And the expression field,
// whose description is its own rather than its tooltip, which repeats the text.

#include "WindowUnderTest.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <tavrix/ui/EntryFilter.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Reaches the keys and the field through Qt's accessibility interfaces, as a screen reader would,
// and checks the outcome on the window. Accessible turns a key into its interface and ends the
// program if there is none, since it must return a valid reference; Qt keeps ownership, so callers
// delete nothing. Press builds on it to run the key's press action with no mouse event involved,
// and the tests then read the text, caret, history, colours and answer line.
QAccessibleInterface& Accessible(KeyLabel& key) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&key);
    if (face == nullptr) {
        qFatal("no accessible interface for a key");
    }
    return *face;
}

// QVERIFY returns only from this helper: a missing action interface is recorded as a failure, but
// the calling test goes on to its own checks.
void Press(KeyLabel& key) {
    QAccessibleActionInterface* actions = Accessible(key).actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class KeyAccessibilityTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyKeyIsANamedButton_data();
    void everyKeyIsANamedButton();
    void pressEntersTheKeyWithoutItsColours();
    void pressOnEqualsCalculates();
    void pressedRootTakesItsOwnBracket();
    void fieldIsDescribedByWhatItTakes();
};

void KeyAccessibilityTest::everyKeyIsANamedButton_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    // For the digits the key's index is the digit itself.
    for (int digit = 0; digit <= 9; ++digit) {
        QTest::addRow("%d", digit) << digit << QString::number(digit);
    }
    const struct {
        char16_t sign;
        const char* name;
    } signs[] = {{u',', "Запятая"},
                 {u'+', "Плюс"},
                 {u'-', "Минус"},
                 {u'*', "Умножить"},
                 {u'/', "Разделить"},
                 {u'\\', "Целочисленное деление"},
                 {u'^', "Степень"},
                 {u'K', "Квадратный корень"},
                 {u'(', "Открывающая скобка"},
                 {u')', "Закрывающая скобка"},
                 {u'=', "Вычислить"}};
    for (const auto& sign : signs) {
        // Looks the index up in the keypad's own text, so the rows follow the layout and not fixed
        // numbers; K, for one, gives 17. A sign missing there would give -1, which is no key.
        const auto index = static_cast<int>(kKeypadText.indexOf(QChar(sign.sign)));
        QTest::addRow("%s", qPrintable(QString(QChar(sign.sign))))
            << index << QString::fromUtf8(sign.name);
    }
}

void KeyAccessibilityTest::everyKeyIsANamedButton() {
    QFETCH(int, index);
    QAccessibleInterface& key = Accessible(tested_->key(index));
    QCOMPARE(key.role(), QAccessible::Button);
    QTEST(key.text(QAccessible::Name), "name");
    // A key must not offer itself as a focus target, in line with clicks, which leave the focus
    // where it was.
    QVERIFY(!key.state().focusable);
    QAccessibleActionInterface* actions = key.actionInterface();
    QVERIFY(actions != nullptr);
    // Compares the whole list, so an extra action would fail as well as a missing Press.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The interface has to lead back to the very label it was asked for.
    QCOMPARE(key.object(), &tested_->key(index));
}

void KeyAccessibilityTest::pressEntersTheKeyWithoutItsColours() {
    // The caret stands between the 1 and the 2, so a 7 entered there gives "172" with the caret at
    // 2.
    tested_->setField(QStringLiteral("12"), 1);
    KeyLabel& seven = tested_->key(7);
    const QColor before = seven.face();

    Press(seven);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("172"));
    QCOMPARE(tested_->expressionField().caret(), 2);
    QCOMPARE(seven.face(), before);
    // A mouse press on this key would set pressedKey to 7. The action skips that step, so the
    // value stays 0 and no colour has to be restored.
    QCOMPARE(tested_->window().pressedKey(), 0);
    QCOMPARE(tested_->history().slot(tested_->history().position()).text, QStringLiteral("172"));
}

void KeyAccessibilityTest::pressOnEqualsCalculates() {
    tested_->window().setReplaceWithAnswer(false);
    Press(tested_->key(kEqualsKey));
    QCOMPARE(tested_->answerLine().text(), QString()); // nothing entered yet: no run

    tested_->type(QStringLiteral("6/4"));
    Press(tested_->key(kEqualsKey));
    // 6/4 is 1.5, shown with a decimal comma.
    QCOMPARE(tested_->answerLine().text(), QStringLiteral("Ответ: 1,5"));
}

void KeyAccessibilityTest::pressedRootTakesItsOwnBracket() {
    // K enters "K()" with the caret inside at 2. The "(" is taken as that bracket and adds
    // nothing, 9 goes in and moves the caret to 3, and ")" steps over the closing bracket to 4.
    // Inserting the brackets literally would leave extra ones in the text.
    for (const QChar c : QStringView(u"K(9)")) {
        Press(tested_->key(static_cast<int>(kKeypadText.indexOf(c))));
    }
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("K(9)"));
    QCOMPARE(tested_->expressionField().caret(), 4);
}

void KeyAccessibilityTest::fieldIsDescribedByWhatItTakes() {
    tested_->type(QStringLiteral("2+3"));
    ExpressionField& field = tested_->expressionField();
    // Checked first because Qt falls back to the tooltip when a widget has no description. The
    // tooltip holds the text here, so a missing description would read "2+3" and fail below.
    QCOMPARE(field.toolTip(), QStringLiteral("2+3"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(accessible != nullptr);

    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Пример"));
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Пример: цифры, знаки действий, K(…) — корень"));
    // The entered text belongs in the value, which leaves the name and description constant while
    // typing.
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("2+3"));
}

QTEST_MAIN(KeyAccessibilityTest)
#include "tst_KeyAccessibility.moc"
