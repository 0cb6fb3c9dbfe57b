#pragma once
// frmForma, the calculator's main window: the expression field Primer, the answer line
// Otvet, the step lists DirC and DirPr, the keypad Knopka and the menus.
//
// How a keystroke becomes a run:
//   1. Primer filters the keystroke (EntryFilter): a root letter inserts "K()", "(" at the
//      end inserts "()", "=" types "+", anything outside the expression's characters is
//      dropped. Every write raises Primer's Change(), which the window records in the
//      EditHistory; that sets EditState to 1.
//   2. Enter in Primer, or the keypad's "=", calculates only when the field is not empty
//      and EditState is 1.
//   3. engine::Calculate() takes the field's text and returns a CalcRun; it touches no window.
//   4. ApplyRun() shows it: the answer line, the lists, for an answer with ReplaceFlag 1 the
//      answer written back into the field (recorded like any edit), and EditState 0 last, so
//      that Enter does nothing more until the field is edited.
//
// The Edit menu's entries are enabled when the menu opens and again before one of their
// shortcuts acts, so a shortcut whose condition does not hold does nothing.

#include "ui/EditHistory.hpp"
#include "ui/FormControls.hpp"
#include "ui/FormServices.hpp"
#include "ui/Menus.hpp"

#include <QMainWindow>
#include <memory>

namespace tavrix::ui {

class EditCommands;

class frmForma final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmForma(FormServices services, QWidget* parent = nullptr);
    ~frmForma() override;

    /// Sets the check mark of "Заменять пример ответом" from ReplaceFlag (on when not 0).
    void syncReplaceCheck();

    const EditHistory& history() const { return history_; }
    int PressedKey() const { return controls_.keypad->pressedKey(); }

protected:
    bool event(QEvent* event) override;
    /// Every close request asks SaveSettings first; a non-zero answer keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void connectEntry();
    void connectLists();
    void connectEditMenu();
    void connectHelpMenu();
    void placeOnScreen();

    void onPrimerChange();
    void onKeyReleased(int index);
    void calculateIfEdited();
    void runCalculation();
    void showInternalError();
    void loadRemainder();
    void refreshEditMenu();
    void refreshBeforeShortcut(const QKeyEvent& key);
    void showFieldMenu(const QPoint& position);
    void deleteInActiveControl();
    void toggleReplace();
    void callHelp();

    FormServices services_;
    FormControls controls_;
    FormMenus menus_;
    EditHistory history_;
    std::unique_ptr<EditCommands> commands_;
};

} // namespace tavrix::ui
