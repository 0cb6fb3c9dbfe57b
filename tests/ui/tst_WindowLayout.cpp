// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: caption, fixed size, the controls at their places with their texts
// and fonts, the keypad, the menus with captions, order, shortcuts and start states. The places
// are given in pixels for a 96-dpi screen, which the test program forces. How closing, help
// and About reach the program is pinned with the program's own wiring, in tests/app.

#include "WindowUnderTest.hpp"

#include <QMenuBar>
#include <QScreen>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// Compares a main window that has just been built with fixed expected values. Each test reaches
// the window through tested_, which comes from the WindowTest base, and looks controls up by
// object name or through the fixture's accessors. Qt Test runs a slot ending in _data before the
// slot of the same name and then calls that slot once for each row. initMain has to set the dpi
// before the application object exists, because the pixel positions and sizes expected here hold
// only at 96 dpi.
class WindowLayoutTest : public WindowTest {
    Q_OBJECT

public:
    /// Before the application exists: lay the window out for 96 dpi whatever the screen says.
    static void initMain() { qputenv("QT_FONT_DPI", "96"); }

private slots:
    void captionSizeAndPlace();
    void controls_data();
    void controls();
    void headingsAndFonts();
    void keypadRows();
    void menuBar();
    void editMenuEntries_data();
    void editMenuEntries();
    void replaceOptionStartsChecked();
};

void WindowLayoutTest::captionSizeAndPlace() {
    MainWindow& window = tested_->window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Таврикс"));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // A forced dpi that did not take effect shows up here by its cause, ahead of the size
    // comparison that would fail because of it.
    QCOMPARE(window.logicalDpiY(), 96);
    QCOMPARE(window.centralWidget()->size(), QSize(634, 204));
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // manhattanLength adds the horizontal and vertical distances: 25 across and 10 down gives 35
    // and passes, 25 and 15 gives 40 and fails.
    QVERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() < 40);
}

void WindowLayoutTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // The name is the object name that controls() searches for, and the rectangle is relative to
    // the control's parent, as geometry() reports it.
    QTest::newRow("Primer") << "Primer" << QRect(4, 16, 273, 25);
    QTest::newRow("Otvet") << "Otvet" << QRect(4, 48, 274, 40);
    QTest::newRow("DirC") << "DirC" << QRect(280, 16, 173, 180);
    QTest::newRow("DirPr") << "DirPr" << QRect(456, 16, 173, 180);
}

void WindowLayoutTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto* control = tested_->window().findChild<QWidget*>(name);
    // findChild returns null when no widget has the name, so this check must come before the
    // pointer is used.
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // The answer line is named by its text, so that a screen reader speaks each answer.
    QCOMPARE(control->accessibleName().isEmpty(), name == u"Otvet");
}

void WindowLayoutTest::headingsAndFonts() {
    const struct {
        const char* name;
        const char* text;
        int left;
    } headings[] = {{"Label1", "Введите пример:", 4},
                    {"DirT", "Список действий:", 280},
                    {"Label2", "Остаток примера:", 456}};
    for (const auto& heading : headings) {
        auto* label = tested_->window().findChild<QLabel*>(QString::fromLatin1(heading.name));
        // The loop has no data rows to tell the headings apart, so the failure message carries the
        // name. A failure also leaves the function before the null label is used.
        QVERIFY2(label, heading.name);
        QCOMPARE(label->text(), QString::fromUtf8(heading.text));
        QCOMPARE(label->pos(), QPoint(heading.left, 0));
        QVERIFY(label->font().bold());
    }
    QVERIFY(tested_->expressionField().font().bold());
    QVERIFY(tested_->answerLine().font().bold());
    QVERIFY(tested_->answerLine().wordWrap());
    QVERIFY(!tested_->list("DirC").font().bold());
    // At 96 dpi a point is 96/72 of a pixel, so 9.75 points are 13 pixels, and the 18 points of
    // the keys are 24.
    QCOMPARE(tested_->list("DirC").font().pointSizeF(), 9.75);
    QCOMPARE(tested_->key(0).font().pointSizeF(), 18.0);
    QVERIFY(tested_->key(0).font().bold());
    // A null QString compares equal to an empty one, so these two lines only ask that no text is
    // shown.
    QCOMPARE(tested_->expressionField().text(), QString());
    QCOMPARE(tested_->answerLine().text(), QString());
}

void WindowLayoutTest::keypadRows() {
    const char* captions[] = {" 0", " 1", " 2", " 3", " 4",  " 5", " 6", " 7", " 8", " 9", "  ,",
                              " +", " -", " *", " /", " \\", " ^", " K", " (", " )", " ="};
    // The index picks both the key and its caption, so the captions must stay in key order and
    // reach as far as kEqualsKey. The leading blanks are part of the expected text.
    for (int index = 0; index <= kEqualsKey; ++index) {
        const KeyLabel& key = tested_->key(index);
        QCOMPARE(key.text(), QString::fromLatin1(captions[index]));
        // Three rows of seven keys, 33 pixels square and 40 apart.
        const int left = 4 + 40 * (index % 7);
        const int top = 88 + 40 * (index / 7);
        QCOMPARE(key.geometry(), QRect(left, top, 33, 33));
        // Without a focus policy, a click on a key leaves the keyboard focus where it was.
        QCOMPARE(key.focusPolicy(), Qt::NoFocus);
        QCOMPARE(key.frameShape(), QFrame::Box);
        QVERIFY(!key.accessibleName().isEmpty());
    }
}

void WindowLayoutTest::menuBar() {
    QStringList topLevel;
    for (const QAction* entry : tested_->window().menuBar()->actions()) {
        topLevel.append(entry->text());
    }
    QCOMPARE(topLevel, QStringList({QStringLiteral("&Выход"), QStringLiteral("&Правка"),
                                    QStringLiteral("&Справка")}));
    // An action without a submenu is triggered directly from the menu bar instead of opening a
    // list.
    QVERIFY(!tested_->action("Exit").menu());
    QCOMPARE(tested_->action("HelpCallHelp").text(), QStringLiteral("&Вызов справки"));
    QCOMPARE(tested_->action("HelpCallHelp").shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(tested_->action("HelpAbout").text(), QStringLiteral("&О программе"));
    const auto help = tested_->window().findChild<QMenu*>(QStringLiteral("Help"))->actions();
    // The lists hold pointers, so this checks identity, order and number at once: an added
    // separator or a swapped pair fails.
    QCOMPARE(help,
             QList<QAction*>({&tested_->action("HelpCallHelp"), &tested_->action("HelpAbout")}));
}

void WindowLayoutTest::editMenuEntries_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");

    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    // The tag of a row is also the object name expected at that position. The five rows that start
    // disabled match the five GatedEntry values; the others start enabled.
    QTest::newRow("EditUndo") << 0 << "&Отменить" << ctrl(Qt::Key_Z) << false;
    QTest::newRow("EditRedo") << 1 << "&Повторить" << ctrl(Qt::Key_X) << false;
    QTest::newRow("EditCopy") << 2 << "&Копировать" << ctrl(Qt::Key_C) << false;
    QTest::newRow("EditPaste") << 3 << "&Вставить" << ctrl(Qt::Key_V) << false;
    QTest::newRow("EditDelete") << 4 << "&Удалить" << QKeySequence(Qt::Key_Delete) << false;
    QTest::newRow("EditAll") << 5 << "Вы&делить всё" << ctrl(Qt::Key_A) << true;
    QTest::newRow("EditSkopki") << 6 << "Взять пример в &скобки" << ctrl(Qt::Key_S) << true;
    // A separator is an action as well and takes up a position, so it needs a row. It has no text
    // or shortcut, yet counts as enabled.
    QTest::newRow("sep") << 7 << "" << QKeySequence() << true;
    QTest::newRow("EditPrimerOtvet") << 8 << "&Заменять пример ответом" << QKeySequence() << true;
}

void WindowLayoutTest::editMenuEntries() {
    QFETCH(int, position);
    const auto entries = tested_->window().findChild<QMenu*>(QStringLiteral("Edit"))->actions();
    // This guards the at() call below. It also makes an entry added to the menu fail in every row
    // until the table is extended.
    QCOMPARE(entries.size(), 9);
    const QAction* entry = entries.at(position);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(entry->objectName(), name);
    QCOMPARE(entry->isSeparator(), name == u"sep");
    // QTEST compares the value with the named column of the current row, so these columns need no
    // QFETCH.
    QTEST(entry->text(), "caption");
    QTEST(entry->shortcut(), "shortcut");
    QTEST(entry->isEnabled(), "enabled");
}

void WindowLayoutTest::replaceOptionStartsChecked() {
    // Before the settings are read the option starts on; the settings then decide.
    MainWindow window(
        WindowServices{tested_->dialogs, tested_->opener, tested_->clipboard, kContact, {}});
    QAction* option = window.findChild<QAction*>(QStringLiteral("EditPrimerOtvet"));
    QVERIFY(option->isCheckable());
    // The check mark and the value from replaceWithAnswer() are separate at this stage: the mark
    // is on while the value is still false.
    QVERIFY(option->isChecked());
    QVERIFY2(!window.replaceWithAnswer(), "the option itself is off until the settings say");
    // The value is already false here, but the call must still clear the mark, so the setter may
    // not return early on an unchanged value.
    window.setReplaceWithAnswer(false);
    QVERIFY(!option->isChecked());
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_WindowLayout.moc"
