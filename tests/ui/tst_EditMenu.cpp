// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu: its enabling when it opens, Copy, the Paste of foreign forms, Delete, Select all,
// the brackets command, the replace option, the shortcuts (which act only when their entry's
// condition holds, re-checked at the key), and the field's context menu.

#include "WindowUnderTest.hpp"

#include <QTimer>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Runs the Edit commands against a window and compares the field, the clipboard and the history
// afterwards. Entries are reached by object name through tested_, either with choose or by a key
// sent to the field or a list. An entry's enabled state is refreshed when a menu opens, so
// enabledEntries reports the last refresh, and tests that need a current answer call openEditMenu
// first. Tests that check history positions rely on starting from an empty field at slot 0, with
// one record added per typed character.
struct Enabled {
    bool undo, redo, copy, paste, remove;
};

} // namespace

class EditMenuTest : public WindowTest {
    Q_OBJECT

private slots:
    void entriesAreEnabledWhenTheMenuOpens();
    void copyPutsTheSelectionOnTheClipboard();
    void paste_data();
    void paste();
    void deleteRemovesTheSelection();
    void deleteDoesNothingWhileAListIsActive();
    void selectAllLeavesTheFocusWhereItIs();
    void bracketCommand_data();
    void bracketCommand();
    void replaceOption_data();
    void replaceOption();
    void shortcutsRecheckTheirConditionAtTheKey();
    void shortcutsActWithoutTheMenuEverOpening();
    void delWithoutASelectionDeletesTheNextCharacter();
    void contextMenuOffersTheEditEntries();

private:
    Enabled enabledEntries() const;
};

// Reads the flags as they stand and does not open the menu, so a change of selection, clipboard or
// history shows here only after the next refresh.
Enabled EditMenuTest::enabledEntries() const {
    return Enabled{tested_->action("EditUndo").isEnabled(), tested_->action("EditRedo").isEnabled(),
                   tested_->action("EditCopy").isEnabled(),
                   tested_->action("EditPaste").isEnabled(),
                   tested_->action("EditDelete").isEnabled()};
}

// The arguments follow the order undo, redo, copy, paste, delete. This is a macro rather than a
// function so that a failed QCOMPARE returns from the test itself and is reported at the calling
// line; actual is evaluated once.
#define COMPARE_ENABLED(actual, u, r, c, p, d)                                                     \
    do {                                                                                           \
        const Enabled e = (actual);                                                                \
        QCOMPARE(e.undo, u);                                                                       \
        QCOMPARE(e.redo, r);                                                                       \
        QCOMPARE(e.copy, c);                                                                       \
        QCOMPARE(e.paste, p);                                                                      \
        QCOMPARE(e.remove, d);                                                                     \
    } while (false)

void EditMenuTest::entriesAreEnabledWhenTheMenuOpens() {
    tested_->clipboard.hold(QStringLiteral("5"));
    // All five begin disabled, Paste too, although the clipboard already holds text.
    COMPARE_ENABLED(enabledEntries(), false, false, false, false, false);

    tested_->type(QStringLiteral("12"));
    COMPARE_ENABLED(enabledEntries(), false, false, false, false, false); // not opened yet
    tested_->openEditMenu();
    // Two typed characters can be undone and nothing has been undone yet, so there is no Redo.
    // Paste follows the clipboard's "5", while Copy and Delete wait for a selection.
    COMPARE_ENABLED(enabledEntries(), true, false, false, true, false);

    tested_->expressionField().selectAll();
    // std::nullopt stands for a clipboard without text, which turns Paste off while the selection
    // turns Copy and Delete on.
    tested_->clipboard.hold(std::nullopt);
    tested_->openEditMenu();
    COMPARE_ENABLED(enabledEntries(), true, false, true, false, true);

    QVERIFY(tested_->choose("EditUndo"));
    tested_->openEditMenu();
    // Undo goes back from "12" to "1", so both directions are open, and the selection went with
    // the old text, which disables Copy and Delete again.
    COMPARE_ENABLED(enabledEntries(), true, true, false, false, false);

    // These entries have no condition: they are still enabled after the states above. The name
    // doubles as the failure message.
    for (const char* always : {"EditAll", "EditSkopki", "EditPrimerOtvet"}) {
        QVERIFY2(tested_->action(always).isEnabled(), always);
    }
}

void EditMenuTest::copyPutsTheSelectionOnTheClipboard() {
    tested_->type(QStringLiteral("2+34"));
    // The arguments are start and length: two characters from position 2 of "2+34" are "34".
    tested_->expressionField().setSelection(2, 2);
    QVERIFY(tested_->choose("EditCopy"));
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("34"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+34"));
}

void EditMenuTest::paste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");

    // Which characters the paste keeps and how it writes them is ForeignFormsTest's; these
    // rows pin where the pasted text goes, where the caret lands, and the one record.
    QTest::newRow("caret after the filtered text, not the clipboard's")
        << "2.5 + к(4)"
        << "" << 0 << 0 << "2,5+K(4)" << 8;
    // The exponent's letter and sign survive the filter. The caret lands at 2 + 7 = 9, after the
    // seven pasted characters.
    QTest::newRow("a remainder pasted back") << "1E-05*3"
                                             << "2+" << 2 << 0 << "2+1E-05*3" << 9;
    // "+1" goes between the 2 and the 3, and the caret moves from 1 to 1 + 2 = 3.
    QTest::newRow("inserted at the caret") << "+1"
                                           << "23" << 1 << 0 << "2+13" << 3;
    // The selection covers "23", so "9" takes its place and the caret ends at 1 + 1 = 2.
    QTest::newRow("replaces the selection") << "9"
                                            << "1234" << 1 << 2 << "194" << 2;
    // No character of "abc" survives the filter, yet the selection is still replaced, here by
    // nothing.
    QTest::newRow("nothing usable deletes the selection") << "abc"
                                                          << "34" << 0 << 2 << "" << 0;
    // The sign is dropped and the text stays "1", but paste() still expects one new record for
    // this row.
    QTest::newRow("= is not typed as +") << "="
                                         << "1" << 1 << 0 << "1" << 1;
}

void EditMenuTest::paste() {
    QFETCH(QString, clipboard);
    QFETCH(QString, start);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    // The text must be in place before the selection is made in it. A selectionLength of 0 stands
    // for a plain caret at selectionStart.
    tested_->setField(start, selectionStart);
    tested_->expressionField().setSelection(selectionStart, selectionLength);
    tested_->clipboard.hold(clipboard);
    // Taken after setField, so that whatever setField records is not counted as the paste's.
    const int recorded = tested_->history().position();

    QVERIFY(tested_->choose("EditPaste"));

    QTEST(tested_->expressionField().text(), "text");
    QTEST(tested_->expressionField().caret(), "caret");
    QCOMPARE(tested_->history().position(), recorded + 1);
    // The record keeps the caret as the paste left it, unlike a keypad insertion, whose record has
    // caret 0.
    QCOMPARE(tested_->history().slot(recorded + 1).caret, tested_->expressionField().caret());
}

void EditMenuTest::deleteRemovesTheSelection() {
    tested_->type(QStringLiteral("2+34"));
    // Selects "+3", so "24" remains with the caret at 1, where the selection began.
    tested_->expressionField().setSelection(1, 2);
    QVERIFY(tested_->choose("EditDelete"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("24"));
    QCOMPARE(tested_->expressionField().caret(), 1);
    // The deletion is recorded too, so the current slot must already hold the shortened text.
    QCOMPARE(tested_->history().slot(tested_->history().position()).text, QStringLiteral("24"));
}

void EditMenuTest::deleteDoesNothingWhileAListIsActive() {
    tested_->type(QStringLiteral("12"));
    tested_->list("DirPr").setFocus();
    tested_->expressionField().selectAll(); // the field drops its selection when it loses the focus

    // Both routes are tried, the menu entry and the Del key sent to the list. The whole field is
    // selected, so if either one reached it, the text would be gone.
    QVERIFY(tested_->choose("EditDelete"));
    QTest::keyClick(&tested_->list("DirPr"), Qt::Key_Delete);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("12"));
}

void EditMenuTest::selectAllLeavesTheFocusWhereItIs() {
    tested_->type(QStringLiteral("2+3"));
    tested_->list("DirC").setFocus();
    QVERIFY(tested_->choose("EditAll"));
    QCOMPARE(tested_->expressionField().selectionStart(), 0);
    QCOMPARE(tested_->expressionField().selectedText(), QStringLiteral("2+3"));
    // Focus is compared last, after the command has selected the field's text. The selection has
    // to be made while the list keeps the focus, so giving the field the focus first would break
    // this.
    QCOMPARE(QApplication::focusWidget(), &tested_->list("DirC"));
}

void EditMenuTest::bracketCommand_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    // The opening bracket shifts everything by one, so the caret goes from 3 to 4 and stays right
    // after the "3", inside the closing bracket.
    QTest::newRow("caret stays beside its character") << "2+3" << 3 << "(2+3)" << 4;
    QTest::newRow("caret at the start") << "12" << 0 << "(12)" << 1;
    // With nothing to enclose, the caret ends between the brackets, ready for typing.
    QTest::newRow("empty field") << "" << 0 << "()" << 1;
}

void EditMenuTest::bracketCommand() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    tested_->setField(start, caret);
    QVERIFY(tested_->choose("EditSkopki"));
    QTEST(tested_->expressionField().text(), "text");
    QTEST(tested_->expressionField().caret(), "caretAfter");
}

void EditMenuTest::replaceOption_data() {
    QTest::addColumn<bool>("on");

    QTest::newRow("on to off") << true;
    QTest::newRow("off to on") << false;
}

// Choosing the entry twice must bring back the starting value. After each step the window's
// setting and the entry's check mark are compared separately, since either could change without
// the other.
void EditMenuTest::replaceOption() {
    QFETCH(bool, on);
    MainWindow& window = tested_->window();
    // Set on the window and not through the menu, so the check below also shows that the mark
    // follows the setting.
    window.setReplaceWithAnswer(on);
    QAction& option = tested_->action("EditPrimerOtvet");
    QCOMPARE(option.isChecked(), on);

    QVERIFY(tested_->choose("EditPrimerOtvet"));
    QCOMPARE(window.replaceWithAnswer(), !on);
    QCOMPARE(option.isChecked(), !on);

    QVERIFY(tested_->choose("EditPrimerOtvet"));
    QCOMPARE(window.replaceWithAnswer(), on);
    QCOMPARE(option.isChecked(), on);
}

void EditMenuTest::shortcutsRecheckTheirConditionAtTheKey() {
    // Each entry was enabled when the menu last opened; its condition fails by the time
    // its key is pressed, and the key does nothing.
    ExpressionField& field = tested_->expressionField();
    // Leaves records at slots 1 and 2 above the empty slot 0; the positions checked further down
    // count on this.
    tested_->type(QStringLiteral("12"));
    field.selectAll();
    tested_->clipboard.hold(QStringLiteral("old"));
    // Goes back to "1" at position 1, which makes Undo and Redo both available for the next
    // opening.
    QVERIFY(tested_->choose("EditUndo"));
    tested_->openEditMenu();
    COMPARE_ENABLED(enabledEntries(), true, true, false, true, false);
    QVERIFY(tested_->choose("EditRedo"));
    field.selectAll();
    tested_->openEditMenu();
    // Redo has brought "12" back as the newest record, so only Redo is off. The menu is not opened
    // again below, so these flags are already out of date when the keys arrive.
    COMPARE_ENABLED(enabledEntries(), true, false, true, true, true);

    // Moving the caret drops the selection while the Copy entry still counts as enabled.
    field.setCaret(0);
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("old")); // nothing selected: untouched
    // The count would also reveal a copy that happened to write the same text. Filling the
    // clipboard with hold does not add to it.
    QCOMPARE(tested_->clipboard.writes, 0);

    tested_->clipboard.hold(std::nullopt);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12")); // no text to paste: nothing happens

    // Ctrl+X is Redo in this window, not Cut.
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12")); // nothing to redo
    QCOMPARE(tested_->history().position(), 2);

    // Two steps take the text from "12" through "1" to the empty slot 0, so the third press has
    // nothing left to undo and must not move the position below 0.
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field.text(), QString());
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier); // at slot 0 already
    QCOMPARE(field.text(), QString());
    QCOMPARE(tested_->history().position(), 0);
}

// The entries start out disabled, as the first test shows, so these keys work only if the
// condition is checked at the key press and not read from a stale flag.
void EditMenuTest::shortcutsActWithoutTheMenuEverOpening() {
    ExpressionField& field = tested_->expressionField();
    tested_->type(QStringLiteral("12"));

    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("1"));
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(tested_->clipboard.text(), QStringLiteral("12"));

    // The earlier Ctrl+A selection is still there, so the paste replaces "12". The Cyrillic letter
    // comes out as the Latin K that the field uses for a root.
    tested_->clipboard.hold(QStringLiteral("к5"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("K5"));
    // Ctrl+S is the brackets command, not Save.
    QTest::keyClick(&field, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("(K5)"));

    // Selects the "K" of "(K5)", so Del acts as the Delete entry and leaves the caret at 1.
    field.setSelection(1, 1);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QStringLiteral("(5)"));
    QCOMPARE(field.caret(), 1);
}

void EditMenuTest::delWithoutASelectionDeletesTheNextCharacter() {
    tested_->setField(QStringLiteral("123"), 0);
    tested_->expressionField().selectAll();
    tested_->openEditMenu(); // enables Delete for the selection that is about to go
    tested_->expressionField().setCaret(1);

    // Without a selection the key must fall through to ordinary deletion: with the caret at 1 in
    // "123" it removes the "2". A stale enabled entry that swallowed the key would leave the text
    // unchanged.
    QTest::keyClick(&tested_->expressionField(), Qt::Key_Delete);

    QCOMPARE(tested_->expressionField().text(), QStringLiteral("13"));
    QCOMPARE(tested_->history().slot(tested_->history().position()).text, QStringLiteral("13"));
}

void EditMenuTest::contextMenuOffersTheEditEntries() {
    tested_->type(QStringLiteral("12"));
    QList<QAction*> offered;
    // Must be queued before the signal is emitted: the menu is handled inside the emit, and this
    // callback runs while it is open, reads its entries and closes it. If no menu is open, offered
    // stays empty and the checks below fail.
    QTimer::singleShot(0, this, [&offered] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            offered = popup->actions();
            popup->close();
        }
    });
    emit tested_->expressionField().customContextMenuRequested(QPoint(5, 5));

    // Compares pointers, so the context menu has to offer the window's own QAction objects and not
    // copies with the same captions.
    QVERIFY(offered.contains(&tested_->action("EditUndo")));
    QVERIFY(offered.contains(&tested_->action("EditPaste")));
    // The Edit menu itself was not opened in this test, so the context menu has to refresh the
    // enabled state on its own.
    QVERIFY2(tested_->action("EditUndo").isEnabled(), "enabled before the menu opened");
}

// Supplies main with a QApplication and runs the private slots as tests. The moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(EditMenuTest)
#include "tst_EditMenu.moc"
