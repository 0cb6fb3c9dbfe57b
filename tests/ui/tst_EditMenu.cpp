// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu: its enabling when it opens, Copy, the filtered Paste, Delete, Select all,
// the brackets command, the replace option, the shortcuts (which act only when their entry's
// condition holds, re-checked at the key), and the field's context menu.

#include "FormFixture.hpp"

#include <QTimer>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Sets up the field, its selection and the clipboard, acts through a menu entry or a key, and then
// checks the text, the caret, the history and what was copied. Entry states are refreshed when the
// menu opens, so a test that reads them calls openEditMenu first, unless it wants the old ones.
// This struct is a snapshot of five entries, and its member order is relied on twice:
// enabledEntries fills it by position, and COMPARE_ENABLED takes its expected values in the same
// order. Keys are sent straight to a widget, which lets a test press one while the menu's last
// state is out of date.
struct Enabled {
    bool undo, redo, copy, paste, remove;
};

} // namespace

// The tests count on a form_ that starts with an empty field and an empty history: typing "12",
// for one, must end at position 2.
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

// Reads the actions without opening the menu, so it gives the state left by the last refresh.
Enabled EditMenuTest::enabledEntries() const {
    return Enabled{form_->action("EditUndo").isEnabled(), form_->action("EditRedo").isEnabled(),
                   form_->action("EditCopy").isEnabled(), form_->action("EditPaste").isEnabled(),
                   form_->action("EditDelete").isEnabled()};
}

// `actual` is evaluated once, and all five comparisons use that one snapshot. As a macro it
// reports a failure at the line using it and ends the test there.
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
    // There is text to paste from the start, but Paste stays off until the menu is opened.
    form_->clipboard.hold(QStringLiteral("5"));
    COMPARE_ENABLED(enabledEntries(), false, false, false, false, false);

    form_->type(QStringLiteral("12"));
    COMPARE_ENABLED(enabledEntries(), false, false, false, false, false); // not opened yet
    form_->openEditMenu();
    COMPARE_ENABLED(enabledEntries(), true, false, false, true, false);

    form_->expressionField().selectAll();
    // nullopt stands for a clipboard without text, so Paste goes off while the selection turns
    // Copy and Delete on.
    form_->clipboard.hold(std::nullopt);
    form_->openEditMenu();
    COMPARE_ENABLED(enabledEntries(), true, false, true, false, true);

    QVERIFY(form_->choose("EditUndo"));
    form_->openEditMenu();
    // Undo took "12" back to "1": one record is left behind and one lies ahead, so Undo and Redo
    // are both on. The selection went with the old text, and Copy and Delete with it.
    COMPARE_ENABLED(enabledEntries(), true, true, false, false, false);

    for (const char* always : {"EditAll", "EditSkopki", "EditPrimerOtvet"}) {
        QVERIFY2(form_->action(always).isEnabled(), always);
    }
}

void EditMenuTest::copyPutsTheSelectionOnTheClipboard() {
    form_->type(QStringLiteral("2+34"));
    // Start 2, length 2: the "34" of "2+34".
    form_->expressionField().setSelection(2, 2);
    QVERIFY(form_->choose("EditCopy"));
    QCOMPARE(form_->clipboard.text(), QStringLiteral("34"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("2+34"));
}

// The caret lands at the start of the replaced range plus the length of the filtered text. In the
// first row the clipboard's 10 characters shrink to the 8 of "2,5+K(4)", so the caret is at 8, not
// 10.
void EditMenuTest::paste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");

    // Which characters the filter keeps and how it writes them is EntryFilterTest's; these
    // rows pin where the filtered text goes, where the caret lands, and the one record.
    QTest::newRow("caret after the filtered text, not the clipboard's")
        << "2.5 + к(4)"
        << "" << 0 << 0 << "2,5+K(4)" << 8;
    // The 7 characters go in after "2+", so the caret ends at 9.
    QTest::newRow("a remainder pasted back") << "1E-05*3"
                                             << "2+" << 2 << 0 << "2+1E-05*3" << 9;
    // "+1" goes between 2 and 3, and the caret moves from 1 to 3.
    QTest::newRow("inserted at the caret") << "+1"
                                           << "23" << 1 << 0 << "2+13" << 3;
    // "23" is selected and gives way to "9", with the caret just after it at 2.
    QTest::newRow("replaces the selection") << "9"
                                            << "1234" << 1 << 2 << "194" << 2;
    // "abc" filters down to nothing, but the paste still replaces the selection, here with an
    // empty text.
    QTest::newRow("nothing usable deletes the selection") << "abc"
                                                          << "34" << 0 << 2 << "" << 0;
    // The filter drops "=", so the text stays as it was.
    QTest::newRow("= is not typed as +") << "="
                                         << "1" << 1 << 0 << "1" << 1;
}

void EditMenuTest::paste() {
    QFETCH(QString, clipboard);
    QFETCH(QString, start);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    form_->setField(start, selectionStart);
    form_->expressionField().setSelection(selectionStart, selectionLength);
    form_->clipboard.hold(clipboard);
    // Read after the field is set up, so that only the paste itself is counted.
    const int recorded = form_->history().position();

    QVERIFY(form_->choose("EditPaste"));

    QTEST(form_->expressionField().text(), "text");
    QTEST(form_->expressionField().caret(), "caret");
    // Exactly one record in each row, even where the text doesn't change.
    QCOMPARE(form_->history().position(), recorded + 1);
    // The slot keeps the caret as it is after the paste, unlike a keypad write, which is recorded
    // with 0.
    QCOMPARE(form_->history().slot(recorded + 1).caret, form_->expressionField().caret());
}

void EditMenuTest::deleteRemovesTheSelection() {
    form_->type(QStringLiteral("2+34"));
    // Selects "+3", so "24" is left with the caret where the selection began.
    form_->expressionField().setSelection(1, 2);
    QVERIFY(form_->choose("EditDelete"));
    QCOMPARE(form_->expressionField().text(), QStringLiteral("24"));
    QCOMPARE(form_->expressionField().caret(), 1);
    QCOMPARE(form_->history().slot(form_->history().position()).text, QStringLiteral("24"));
}

// The entry and the Delete key are both tried; if either acted on the field's selection, the field
// would end up empty.
void EditMenuTest::deleteDoesNothingWhileAListIsActive() {
    form_->type(QStringLiteral("12"));
    form_->list("DirPr").setFocus();
    form_->expressionField().selectAll(); // the field drops its selection when it loses the focus

    QVERIFY(form_->choose("EditDelete"));
    QTest::keyClick(&form_->list("DirPr"), Qt::Key_Delete);

    QCOMPARE(form_->expressionField().text(), QStringLiteral("12"));
}

void EditMenuTest::selectAllLeavesTheFocusWhereItIs() {
    form_->type(QStringLiteral("2+3"));
    // With the focus in a list, the command has to select the field's text without moving the
    // focus there.
    form_->list("DirC").setFocus();
    QVERIFY(form_->choose("EditAll"));
    QCOMPARE(form_->expressionField().selectionStart(), 0);
    QCOMPARE(form_->expressionField().selectedText(), QStringLiteral("2+3"));
    QCOMPARE(QApplication::focusWidget(), &form_->list("DirC"));
}

// The opening bracket shifts the text by one, so the caret moves one on: from 3 to 4 in "(2+3)".
// In an empty field that puts it between the brackets, ready for typing.
void EditMenuTest::bracketCommand_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("caret stays beside its character") << "2+3" << 3 << "(2+3)" << 4;
    QTest::newRow("caret at the start") << "12" << 0 << "(12)" << 1;
    QTest::newRow("empty field") << "" << 0 << "()" << 1;
}

void EditMenuTest::bracketCommand() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    form_->setField(start, caret);
    QVERIFY(form_->choose("EditSkopki"));
    QTEST(form_->expressionField().text(), "text");
    QTEST(form_->expressionField().caret(), "caretAfter");
}

void EditMenuTest::replaceOption_data() {
    QTest::addColumn<bool>("on");

    QTest::newRow("on to off") << true;
    QTest::newRow("off to on") << false;
}

// Each row toggles twice, so the entry must switch the option both ways and bring it back to where
// it began.
void EditMenuTest::replaceOption() {
    QFETCH(bool, on);
    MainWindow& window = form_->window();
    window.setReplaceWithAnswer(on);
    QAction& option = form_->action("EditPrimerOtvet");
    // The option was set through the window, not the entry, and the check mark must follow.
    QCOMPARE(option.isChecked(), on);

    QVERIFY(form_->choose("EditPrimerOtvet"));
    // The window's setting and the check mark are compared separately, since one could change
    // without the other.
    QCOMPARE(window.replaceWithAnswer(), !on);
    QCOMPARE(option.isChecked(), !on);

    QVERIFY(form_->choose("EditPrimerOtvet"));
    QCOMPARE(window.replaceWithAnswer(), on);
    QCOMPARE(option.isChecked(), on);
}

void EditMenuTest::shortcutsRecheckTheirConditionAtTheKey() {
    // Each entry was enabled when the menu last opened; its condition fails by the time
    // its key is pressed, and the key does nothing.
    ExpressionField& field = form_->expressionField();
    form_->type(QStringLiteral("12"));
    field.selectAll();
    form_->clipboard.hold(QStringLiteral("old"));
    // Goes back from "12" to "1", which puts a record ahead for Redo and drops the selection.
    QVERIFY(form_->choose("EditUndo"));
    form_->openEditMenu();
    COMPARE_ENABLED(enabledEntries(), true, true, false, true, false);
    QVERIFY(form_->choose("EditRedo"));
    // Redo brought back "12" without a selection, so it is selected again for the second opening
    // to enable Copy and Delete.
    field.selectAll();
    form_->openEditMenu();
    COMPARE_ENABLED(enabledEntries(), true, false, true, true, true);

    // Moving the caret drops the selection, while the Copy entry is still enabled from the last
    // opening.
    field.setCaret(0);
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(form_->clipboard.text(), QStringLiteral("old")); // nothing selected: untouched
    QCOMPARE(form_->clipboard.writes, 0);

    form_->clipboard.hold(std::nullopt);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12")); // no text to paste: nothing happens

    // Ctrl+X is Redo here, not Cut.
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12")); // nothing to redo
    // Still the two records typed: none of the three keys added one or moved the position.
    QCOMPARE(form_->history().position(), 2);

    // Two steps back, one for each typed character, reach the empty text at slot 0.
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field.text(), QString());
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier); // at slot 0 already
    QCOMPARE(field.text(), QString());
    QCOMPARE(form_->history().position(), 0);
}

void EditMenuTest::shortcutsActWithoutTheMenuEverOpening() {
    ExpressionField& field = form_->expressionField();
    form_->type(QStringLiteral("12"));

    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("1"));
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12"));
    // The selection made here lasts through the copy and is what the paste below replaces, so "K5"
    // stands alone in the field.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(form_->clipboard.text(), QStringLiteral("12"));

    // The Cyrillic letter is turned into the Latin K on its way in.
    form_->clipboard.hold(QStringLiteral("к5"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("K5"));
    QTest::keyClick(&field, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("(K5)"));

    // Selects just the K of "(K5)", so the caret stays at 1 once it is gone.
    field.setSelection(1, 1);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QStringLiteral("(5)"));
    QCOMPARE(field.caret(), 1);
}

// The menu was last opened with a selection, so the Delete entry is still enabled when the key
// comes. With nothing selected, the key must act as plain editing instead: with the caret at 1 in
// "123" it removes the 2.
void EditMenuTest::delWithoutASelectionDeletesTheNextCharacter() {
    form_->setField(QStringLiteral("123"), 0);
    form_->expressionField().selectAll();
    form_->openEditMenu(); // enables Delete for the selection that is about to go
    form_->expressionField().setCaret(1);

    QTest::keyClick(&form_->expressionField(), Qt::Key_Delete);

    QCOMPARE(form_->expressionField().text(), QStringLiteral("13"));
    // A character deleted by the key is recorded in the history like any other edit.
    QCOMPARE(form_->history().slot(form_->history().position()).text, QStringLiteral("13"));
}

void EditMenuTest::contextMenuOffersTheEditEntries() {
    form_->type(QStringLiteral("12"));
    QList<QAction*> offered;
    // Set before the signal, because the context menu keeps control inside the emit until it
    // closes. The timer fires in the menu's own event loop, notes the entries and closes it;
    // without that, the test would hang there.
    QTimer::singleShot(0, this, [&offered] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            offered = popup->actions();
            popup->close();
        }
    });
    // Sends the signal a right click would cause, without depending on how the platform delivers
    // one.
    emit form_->expressionField().customContextMenuRequested(QPoint(5, 5));

    // Compares pointers: the context menu has to offer the very actions of the Edit menu, not
    // copies with the same text.
    QVERIFY(offered.contains(&form_->action("EditUndo")));
    QVERIFY(offered.contains(&form_->action("EditPaste")));
    // The Edit menu is never opened in this test, so the context menu has to refresh the states
    // itself.
    QVERIFY2(form_->action("EditUndo").isEnabled(), "enabled before the menu opened");
}

QTEST_MAIN(EditMenuTest)
#include "tst_EditMenu.moc"
