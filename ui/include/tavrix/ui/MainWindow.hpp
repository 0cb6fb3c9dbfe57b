// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's main window (object name "frmForma"): the expression field, the answer
// line, the action and remainder lists, the keypad and the menus.
//
// How a keystroke becomes a run:
//   1. The expression field's EditModel filters the keystroke (EntryFilter): a root letter
//      inserts "K()", "(" at the end inserts "()", "=" types "+" and ":" "/", anything outside
//      the expression's characters is dropped. A paste reads the clipboard by the foreign
//      forms (tavrix::text), and what they dropped is named on the answer line. Every write
//      raises the field's changed(), which the window records in the EditHistory; that sets
//      the edit state to Edited.
//   2. Enter in the field, or the keypad's "=", calculates only when the field is not empty
//      and the edit state is Edited.
//   3. engine::Calculate() takes the field's text and hands its lines to a RunApplier as it
//      makes them; it touches no window.
//   4. The RunApplier shows the run: the lists, the answer line, and for an answer with the
//      replace option on the answer written back into the field, which the history records
//      as answered. From then on Enter does nothing until the field is edited.
//
// The Edit menu's entries are enabled when the menu opens and again before one of their
// shortcuts acts, so a shortcut whose condition does not hold does nothing.

#include <QMainWindow>
#include <memory>
#include <tavrix/ui/EditHistory.hpp>
#include <tavrix/ui/EditModel.hpp>
#include <tavrix/ui/Menus.hpp>
#include <tavrix/ui/WindowControls.hpp>
#include <tavrix/ui/WindowServices.hpp>

namespace tavrix::ui {

class CopyCommands;
class EditCommands;
struct ListedRun;

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(WindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// "Заменять пример ответом": whether an answer replaces the expression. Off until the
    /// program has read its settings, although the menu entry starts checked.
    bool replaceWithAnswer() const { return replaceWithAnswer_; }
    /// Sets the option and the check mark of its menu entry.
    void setReplaceWithAnswer(bool on);

    const EditHistory& history() const { return history_; }
    int pressedKey() const { return controls_.keypad->pressedKey(); }

protected:
    bool event(QEvent* event) override;
    /// Every close request asks confirmClose first; false keeps the window open. Requests that
    /// come while it asks are ignored.
    void closeEvent(QCloseEvent* event) override;

private:
    void connectEntry();
    void connectLists();
    void connectEditMenu();
    void connectHelpMenu();
    void placeOnScreen();

    void onExpressionChanged(WriteKind kind);
    void onKeyReleased(int index);
    void calculateIfEdited();
    void runCalculation();
    /// While step 1 is chosen and the field holds the text that made the lists, the field
    /// underlines what step 1 replaced in it.
    void markStepOneInField();
    void showInternalError();
    void loadRemainder();
    void refreshEditMenu();
    bool isEntryEnabled(GatedEntry entry) const;
    void refreshBeforeShortcut(const QKeyEvent& key);
    void showFieldMenu(const QPoint& position);
    void deleteInActiveControl();
    void toggleReplaceWithAnswer();
    void callHelp();

    WindowServices services_;
    WindowControls controls_;
    WindowMenus menus_;
    EditHistory history_;
    std::unique_ptr<EditCommands> commands_;
    std::unique_ptr<ListedRun> listedRun_;
    std::unique_ptr<CopyCommands> copying_;
    bool replaceWithAnswer_ = false;
};

} // namespace tavrix::ui
