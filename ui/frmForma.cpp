/*
 * Connects the controls, menus, history and calculation engine of the main window. Widget signals
 * arrive in private handlers, which change the field or start a run; the field's own change signal
 * then feeds the history, so no other handler has to record an edit. Enabled states are computed
 * on demand, when a menu opens or a shortcut is pressed, and not after each edit. The settings and
 * the clipboard are shared with the window's owner through references in services_.
 */
#include "ui/frmForma.hpp"

#include <tavrix/product/ProductInfo.hpp>
#include "ui/EditCommands.hpp"
#include "ui/EntryFilter.hpp"
#include "ui/ExpressionField.hpp"
#include "ui/RunApplier.hpp"
#include "ui/StepListView.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::ui {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// CustomizeWindowHint switches off the default title bar buttons, so only the listed ones are
// asked for; a maximize button is not among them, which suits the fixed size.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

} // namespace

frmForma::frmForma(FormServices services, QWidget* parent)
    : QMainWindow(parent, kFrame), services_(std::move(services)) {
    setObjectName(QStringLiteral("frmForma"));
    setWindowTitle(FromUtf8(product::kCaption));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    controls_ = BuildControls(
        *client, logicalDpiY(),
        KeyColours::FromPalettes(QApplication::palette("QMenu"), QApplication::palette()));
    menus_ = BuildMenus(*menuBar());
    // Needs the field built above, and must precede connectEditMenu(), whose lambdas keep the raw
    // pointer; commands_ must not be replaced while those connections exist.
    commands_ = std::make_unique<EditCommands>(*controls_.Primer, history_, services_.clipboard);
    connectEntry();
    connectLists();
    connectEditMenu();
    connectHelpMenu();
    connect(menus_.Exit, &QAction::triggered, this, &QWidget::close);
    // Window managers turn Alt+F4 into a close request; without one (a kiosk session, a bare
    // X server) the key still closes the window, through the same question.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
    controls_.Primer->setFocus();
    placeOnScreen();
}

frmForma::~frmForma() = default;

void frmForma::placeOnScreen() {
    // The hint covers the menu bar and the fixed client area, so both must exist by now.
    setFixedSize(sizeHint());
    const QRect screenArea = screen()->availableGeometry();
    // Centres the window in the screen's available area: a 400 by 300 window in a 1920 by 1040
    // area at the origin goes to x = 959 - 199 = 760 and y = 519 - 149 = 370.
    move(screenArea.center() - rect().center());
}

void frmForma::connectEntry() {
    ExpressionField* primer = controls_.Primer;
    connect(primer, &ExpressionField::Change, this, &frmForma::onPrimerChange);
    connect(primer, &ExpressionField::enterPressed, this, &frmForma::calculateIfEdited);
    connect(primer, &QWidget::customContextMenuRequested, this, &frmForma::showFieldMenu);
    connect(controls_.keypad, &Keypad::keyReleased, this, &frmForma::onKeyReleased);
}

void frmForma::connectLists() {
    // doubleClicked passes an index that loadRemainder() does not take; Qt drops it, and the
    // handler reads the selected line instead.
    connect(controls_.DirPr, &QAbstractItemView::doubleClicked, this, &frmForma::loadRemainder);
    connect(controls_.DirPr, &StepListView::enterReleased, this, &frmForma::loadRemainder);
}

void frmForma::connectEditMenu() {
    EditCommands* commands = commands_.get();
    connect(menus_.Edit, &QMenu::aboutToShow, this, &frmForma::refreshEditMenu);
    connect(menus_.EditUndo, &QAction::triggered, this, [commands] { commands->EditUndo(); });
    connect(menus_.EditRedo, &QAction::triggered, this, [commands] { commands->EditRedo(); });
    connect(menus_.EditCopy, &QAction::triggered, this, [commands] { commands->EditCopy(); });
    connect(menus_.EditPaste, &QAction::triggered, this, [commands] { commands->EditPaste(); });
    connect(menus_.EditDelete, &QAction::triggered, this, &frmForma::deleteInActiveControl);
    connect(menus_.EditAll, &QAction::triggered, this, [commands] { commands->EditAll(); });
    connect(menus_.EditSkopki, &QAction::triggered, this, [commands] { commands->EditSkopki(); });
    // Uses triggered() and not toggled(): the setChecked() in syncReplaceCheck() raises only
    // toggled(), so it cannot call the handler again.
    connect(menus_.EditPrimerOtvet, &QAction::triggered, this, &frmForma::toggleReplace);
}

void frmForma::connectHelpMenu() {
    connect(menus_.HelpCallHelp, &QAction::triggered, this, &frmForma::callHelp);
    connect(menus_.HelpAbout, &QAction::triggered, this, [this] {
        if (services_.showAbout) {
            services_.showAbout(this);
        }
    });
}

// The constructor does not call this; until the first call the mark keeps the checked state from
// BuildMenus().
void frmForma::syncReplaceCheck() {
    menus_.EditPrimerOtvet->setChecked(services_.declare.ReplaceFlag != 0);
}

void frmForma::onPrimerChange() {
    const ExpressionField& primer = *controls_.Primer;
    history_.Change(primer.text(), primer.caret());
    controls_.Primer->setToolTip(primer.text());
}

void frmForma::onKeyReleased(int index) {
    if (index == kEqualsKey) {
        calculateIfEdited();
        return;
    }
    const QString inserted = KeypadInsertion(index);
    controls_.Primer->insertAtCaret(inserted, CaretAdvance(inserted));
}

void frmForma::calculateIfEdited() {
    if (!controls_.Primer->text().isEmpty() && history_.editState() == EditHistory::kEdited) {
        runCalculation();
    }
}

void frmForma::runCalculation() {
    engine::CalcRun run = engine::Calculate(controls_.Primer->text().toStdString());
    const RunTargets targets{.Primer = *controls_.Primer,
                             .Otvet = *controls_.Otvet,
                             .actions = *controls_.actions,
                             .remainders = *controls_.remainders,
                             .DirC = *controls_.DirC,
                             .DirPr = *controls_.DirPr,
                             .history = history_,
                             .showInternalError = [this] { showInternalError(); }};
    ApplyRun(std::move(run), targets, services_.declare.ReplaceFlag);
}

void frmForma::showInternalError() {
    const std::string text = engine::InternalErrorText(services_.contactAddress.toStdString());
    services_.dialogs.showError(this, windowTitle(), FromUtf8(text));
}

void frmForma::loadRemainder() {
    // With no line selected there is nothing to load, and the field stays as it was.
    if (const auto line = controls_.DirPr->selectedLine()) {
        // Counts as an edit: undo can bring the former expression back, and Enter can calculate
        // the remainder.
        controls_.Primer->assignText(RemainderOf(*line));
    }
}

void frmForma::refreshEditMenu() {
    for (const auto& [gate, entry] : menus_.gatedEntries()) {
        entry->setEnabled(commands_->isEnabled(gate));
    }
}

bool frmForma::event(QEvent* event) {
    // A ShortcutOverride reaches the window before the shortcut is looked up, whichever of
    // its controls has the focus: none of them claims it.
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt does not fire the shortcut of a disabled action. If Copy was disabled when the menu
        // last opened and text was selected since, Ctrl+C would be lost without this refresh.
        refreshBeforeShortcut(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::event(event);
}

// Delete on the number pad arrives with KeypadModifier set; masking it out lets the key match the
// plain Delete shortcut.
void frmForma::refreshBeforeShortcut(const QKeyEvent& key) {
    // Only the entry the key belongs to: asking the clipboard on every keystroke could wait
    // on another program.
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const auto& [gate, entry] : menus_.gatedEntries()) {
        if (entry->shortcut() == pressed) {
            entry->setEnabled(commands_->isEnabled(gate));
        }
    }
}

void frmForma::showFieldMenu(const QPoint& position) {
    QMenu menu(this);
    menu.addActions({menus_.EditUndo, menus_.EditRedo});
    menu.addSeparator();
    menu.addActions({menus_.EditCopy, menus_.EditPaste, menus_.EditDelete});
    menu.addSeparator();
    menu.addActions({menus_.EditAll, menus_.EditSkopki});
    // aboutToShow is connected only for the Edit menu, so this popup, which shares its actions,
    // needs its own refresh before exec().
    refreshEditMenu();
    menu.exec(controls_.Primer->mapToGlobal(position));
}

// focusWidget() gives the window's own focus child, which stays the same while a menu is open, so
// the test works for the menu entry as well as for the key.
void frmForma::deleteInActiveControl() {
    // The lists have no text to delete.
    const QWidget* active = focusWidget();
    if (active != controls_.DirC && active != controls_.DirPr) {
        commands_->EditDelete();
    }
}

void frmForma::toggleReplace() {
    std::int32_t& flag = services_.declare.ReplaceFlag;
    // Swaps 0 and 1. The click has already flipped the check mark, and setting it again from the
    // flag keeps the two in step.
    flag = 1 - flag;
    syncReplaceCheck();
}

void frmForma::callHelp() {
    setCursor(Qt::WaitCursor);
    services_.opener.OpenDocument(QStringLiteral("Help.htm"));
    unsetCursor();
}

void frmForma::closeEvent(QCloseEvent* event) {
    // With an empty SaveSettings the window closes without a question; calling an empty
    // std::function would throw.
    if (services_.SaveSettings && services_.SaveSettings(this) != 0) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tavrix::ui
