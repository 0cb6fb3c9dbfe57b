// SPDX-License-Identifier: GPL-3.0-or-later
// Mnemonics: every menu title and entry, the field's context menu included, has a letter of
// its Russian caption that no other entry of the same menu has, and the letters work as a
// Russian keyboard types them.

#include "WindowUnderTest.hpp"

#include <QMenuBar>
#include <QTimer>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

/// The letter a caption's "&" marks, as the menu matches it, or an empty text.
QString MnemonicLetter(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty()) {
        return {};
    }
    return QString(QChar(static_cast<char16_t>(mnemonic[0].key())));
}

/// The captions of a menu's entries, with an empty one for each separator.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) {
        captions.append(action->isSeparator() ? QString() : action->text());
    }
    return captions;
}

/// Sends a key the way a Russian layout types it: the letter's key code and its text.
void TypeLetter(QWidget* target, QChar letter, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()),
                        QString(letter.toLower()), modifiers);
}

} // namespace

class MnemonicsTest : public WindowTest {
    Q_OBJECT

private slots:
    void everyEntryHasALetterOfItsOwn_data();
    void everyEntryHasALetterOfItsOwn();
    void altAndATitleLetterOpensItsMenu();
    void aLetterInAnOpenMenuChoosesItsEntry();
    void altAndTheExitLetterAsksToClose();

private:
    QStringList fieldContextMenuCaptions();
};

QStringList MnemonicsTest::fieldContextMenuCaptions() {
    // The menu and its separators go when it closes: keep only the captions.
    QStringList offered;
    QTimer::singleShot(0, this, [&offered] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            offered = Captions(popup->actions());
            popup->close();
        }
    });
    emit tested_->expressionField().customContextMenuRequested(QPoint(5, 5));
    return offered;
}

void MnemonicsTest::everyEntryHasALetterOfItsOwn_data() {
    QTest::addColumn<QString>("menu");
    QTest::newRow("menu bar") << "";
    QTest::newRow("Правка") << "Edit";
    QTest::newRow("Справка") << "Help";
    QTest::newRow("the field's context menu") << "context";
}

void MnemonicsTest::everyEntryHasALetterOfItsOwn() {
    QFETCH(QString, menu);
    QStringList captions;
    if (menu.isEmpty()) {
        captions = Captions(tested_->window().menuBar()->actions());
    } else if (menu == u"context") {
        captions = fieldContextMenuCaptions();
    } else {
        captions = Captions(tested_->window().findChild<QMenu*>(menu)->actions());
    }
    captions.removeAll(QString());
    QVERIFY(!captions.isEmpty());

    QStringList letters;
    for (const QString& caption : captions) {
        const QString letter = MnemonicLetter(caption);
        QVERIFY2(!letter.isEmpty(), qPrintable(caption));
        QVERIFY2(letter.front().script() == QChar::Script_Cyrillic, qPrintable(caption));
        QVERIFY2(QString(caption).remove(u'&').toUpper().contains(letter), qPrintable(caption));
        QVERIFY2(!letters.contains(letter), qPrintable(captions.join(u", ")));
        letters.append(letter);
    }
}

void MnemonicsTest::altAndATitleLetterOpensItsMenu() {
    const struct {
        char16_t letter;
        const char* menu;
    } titles[] = {{u'п', "Edit"}, {u'с', "Help"}};
    for (const auto& title : titles) {
        TypeLetter(&tested_->expressionField(), QChar(title.letter), Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(popup != nullptr, title.menu);
        QCOMPARE(popup->objectName(), QString::fromLatin1(title.menu));
        popup->close();
    }
}

void MnemonicsTest::aLetterInAnOpenMenuChoosesItsEntry() {
    tested_->type(QStringLiteral("2+3"));
    TypeLetter(&tested_->expressionField(), u'п', Qt::AltModifier);
    auto* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(edit != nullptr);

    TypeLetter(edit, u'с', Qt::NoModifier); // "Взять пример в скобки"

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("(2+3)"));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void MnemonicsTest::altAndTheExitLetterAsksToClose() {
    tested_->allowClose = false;
    TypeLetter(&tested_->expressionField(), u'в', Qt::AltModifier);
    QCOMPARE(tested_->closeQuestions, 1);
    QVERIFY(tested_->window().isVisible());
}

QTEST_MAIN(MnemonicsTest)
#include "tst_Mnemonics.moc"
