// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyCommands.hpp"
#include "EnterPressGate.hpp"
#include "MirroredLists.hpp"
#include "RunApplier.hpp"
#include "WaitCursor.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/platform/Dialogs.hpp>
#include <tavrix/platform/DocumentOpener.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/text/LoadableExpression.hpp>
#include <tavrix/ui/AboutDialog.hpp>
#include <tavrix/ui/AnswerLine.hpp>
#include <tavrix/ui/Contrast.hpp>
#include <tavrix/ui/EditCommands.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/KeypadKeys.hpp>
#include <tavrix/ui/MainWindow.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui {

namespace {

using platform::FromUtf8;

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

/// Refuses every close event that reaches the window's QWindow while it lives. Qt counts a
/// close event for a widget that is closing already as accepted without asking it, so a
/// second request made while the closing question is open (the window manager's close once a
/// close() has begun, or a close() after the window manager's) would end the program with the
/// question unanswered.
class CloseRequestsRefused final : public QObject {
public:
    explicit CloseRequestsRefused(QWindow* window) : window_(window) {
        if (window_ != nullptr) {
            window_->installEventFilter(this);
        }
    }
    ~CloseRequestsRefused() override {
        if (window_ != nullptr) {
            window_->removeEventFilter(this);
        }
    }
    CloseRequestsRefused(const CloseRequestsRefused&) = delete;
    CloseRequestsRefused& operator=(const CloseRequestsRefused&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWindow> window_;
};

} // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent, kFrame), services_(std::move(services)) {
    setObjectName(QStringLiteral("frmForma"));
    setWindowTitle(FromUtf8(product::kCaption));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    controls_ = BuildControls(
        *client, logicalDpiY(),
        KeyColours::fromPalettes(QApplication::palette("QMenu"), QApplication::palette()));
    menus_ = BuildMenus(*menuBar());
    // The selection of the field, the lists and the menus, readable on every palette.
    setPalette(ReadableSelection(palette()));
    commands_ =
        std::make_unique<EditCommands>(*controls_.expressionField, history_, services_.clipboard);
    listedRun_ = std::make_unique<ListedRun>();
    copying_ = std::make_unique<CopyCommands>(controls_, *listedRun_, services_.clipboard, *this);
    connectEntry();
    connectLists();
    connectEditMenu();
    connectHelpMenu();
    connect(menus_.exit, &QAction::triggered, this, &QWidget::close);
    // Window managers turn Alt+F4 into a close request; without one (a kiosk session, a bare
    // X server) the key still closes the window, through the same question.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
    controls_.expressionField->setFocus();
    placeOnScreen();
}

MainWindow::~MainWindow() = default;

void MainWindow::placeOnScreen() {
    setFixedSize(sizeHint());
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - rect().center());
}

void MainWindow::connectEntry() {
    ExpressionField* field = controls_.expressionField;
    connect(field, &ExpressionField::changed, this, &MainWindow::onExpressionChanged);
    connect(field, &ExpressionField::calculationAsked, this, &MainWindow::calculateIfEdited);
    // The note stays until the next run or the next note, and is heard as an answer is.
    AnswerLine* answerLine = controls_.answerLine;
    connect(field, &ExpressionField::pasteDropped, answerLine, &AnswerLine::showText);
    connect(field, &QWidget::customContextMenuRequested, this, &MainWindow::showFieldMenu);
    connect(controls_.keypad, &Keypad::keyEntered, this, &MainWindow::onKeyReleased);
}

void MainWindow::connectLists() {
    StepListView* remainders = controls_.remainderList;
    connect(remainders, &QAbstractItemView::doubleClicked, this, &MainWindow::loadRemainder);
    connect(remainders, &StepListView::enterReleased, this, &MainWindow::loadRemainder);
    // One load per press of Enter in the list, however long the key is held.
    new EnterPressGate(*remainders);
    MirrorLists(*controls_.actionList, *remainders);
    CopyCommands* copying = copying_.get();
    ExpressionField* field = controls_.expressionField;
    for (StepListView* list : {controls_.actionList, remainders}) {
        connect(list, &QWidget::customContextMenuRequested, this,
                [copying, list](const QPoint& at) { copying->showListMenu(*list, at); });
        // Typing goes on in the field, after its last character, as if typed there.
        connect(list, &StepListView::typedForField, this, [field](const QKeyEvent& key) {
            field->setFocus(Qt::OtherFocusReason);
            field->end(false);
            QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                            static_cast<quint16>(key.count()));
            QApplication::sendEvent(field, &typed);
        });
        connect(list, &StepListView::rowSelected, this, &MainWindow::markStepOneInField);
    }
    connect(controls_.answerLine, &QWidget::customContextMenuRequested, this,
            [copying](const QPoint& at) { copying->showAnswerMenu(at); });
}

void MainWindow::connectEditMenu() {
    EditCommands* commands = commands_.get();
    connect(menus_.editMenu, &QMenu::aboutToShow, this, &MainWindow::refreshEditMenu);
    connect(menus_.undo, &QAction::triggered, this, [commands] { commands->undo(); });
    connect(menus_.redo, &QAction::triggered, this, [commands] { commands->redo(); });
    // Copy takes a step list's line as well as the field's selection.
    connect(menus_.copy, &QAction::triggered, this, [this] { copying_->copy(); });
    connect(menus_.paste, &QAction::triggered, this, [commands] { commands->paste(); });
    connect(menus_.deleteSelection, &QAction::triggered, this, &MainWindow::deleteInActiveControl);
    connect(menus_.selectAll, &QAction::triggered, this, [commands] { commands->selectAll(); });
    connect(menus_.bracketCommand, &QAction::triggered, this, [commands] { commands->bracket(); });
    connect(menus_.replaceWithAnswer, &QAction::triggered, this,
            &MainWindow::toggleReplaceWithAnswer);
}

void MainWindow::connectHelpMenu() {
    connect(menus_.callHelp, &QAction::triggered, this, &MainWindow::callHelp);
    connect(menus_.about, &QAction::triggered, this, [this] { ShowAbout(services_.opener, this); });
}

void MainWindow::setReplaceWithAnswer(bool on) {
    replaceWithAnswer_ = on;
    menus_.replaceWithAnswer->setChecked(on);
}

void MainWindow::onExpressionChanged(WriteKind kind) {
    ExpressionField& field = *controls_.expressionField;
    if (kind == WriteKind::Answer) {
        history_.recordAnswer(field.text(), field.caret());
    } else {
        history_.recordChange(field.text(), field.caret());
    }
    field.setToolTip(field.text());
}

void MainWindow::onKeyReleased(int index) {
    controls_.expressionField->enterKeypadKey(kKeypadText[index]);
}

void MainWindow::calculateIfEdited() {
    if (!controls_.expressionField->text().isEmpty() && history_.editState() == EditState::Edited) {
        runCalculation();
    }
}

void MainWindow::runCalculation() {
    const RunTargets targets{.expressionField = *controls_.expressionField,
                             .answerLine = *controls_.answerLine,
                             .actions = *controls_.actions,
                             .remainders = *controls_.remainders,
                             .actionList = *controls_.actionList,
                             .remainderList = *controls_.remainderList,
                             .history = history_,
                             .listedRun = *listedRun_,
                             .showInternalError = [this] { showInternalError(); }};
    std::string expression = platform::ToUtf8(controls_.expressionField->text());
    RunApplier applier(targets, expression, replaceWithAnswer_);
    services_.calculate(expression, applier);
    // A mark shown for the lists' previous run belongs to them.
    markStepOneInField();
}

void MainWindow::markStepOneInField() {
    ExpressionField& field = *controls_.expressionField;
    const std::vector<engine::StepChange>& changes = controls_.remainders->changes();
    const bool stepOneChosen = controls_.remainderList->chosenRow() == 0 && !changes.empty();
    // Only the text the lists were made from: in any other, the positions mean nothing.
    if (stepOneChosen && platform::ToUtf8(field.text()) == listedRun_->expression) {
        // The field holds only the expression's own characters, one byte each.
        const engine::TextSpan replaced = changes.front().replaced;
        field.showMark(
            {static_cast<qsizetype>(replaced.start), static_cast<qsizetype>(replaced.length)});
    } else {
        field.clearMark();
    }
}

void MainWindow::showInternalError() {
    const std::string text = engine::InternalErrorText(platform::ToUtf8(services_.contactAddress));
    services_.dialogs.showError(this, windowTitle(), FromUtf8(text));
}

void MainWindow::loadRemainder() {
    // With no line selected there is nothing to load, and the field stays as it was.
    const auto line = controls_.remainderList->selectedLine();
    if (!line) {
        return;
    }
    // The line as the engine wrote it, with a negative number after an operator bracketed, so
    // that it calculates; the list keeps the engine's line.
    const QString loaded = FromUtf8(text::LoadableExpression(platform::ToUtf8(*line)));
    // A second load of the same line (Enter again, a double-click after Enter) records
    // nothing, so that one Undo still brings back the text from before the load.
    if (controls_.expressionField->load(loaded) == LoadOutcome::AlreadyHeld) {
        history_.reloaded();
    }
}

void MainWindow::refreshEditMenu() {
    for (const auto& [gate, entry] : menus_.gatedEntries()) {
        entry->setEnabled(isEntryEnabled(gate));
    }
}

bool MainWindow::isEntryEnabled(GatedEntry entry) const {
    return entry == GatedEntry::Copy ? copying_->canCopy() : commands_->isEnabled(entry);
}

bool MainWindow::event(QEvent* event) {
    // A ShortcutOverride reaches the window before the shortcut is looked up, whichever of
    // its controls has the focus: none of them claims it.
    if (event->type() == QEvent::ShortcutOverride) {
        refreshBeforeShortcut(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::event(event);
}

void MainWindow::refreshBeforeShortcut(const QKeyEvent& key) {
    // Only the entry the key belongs to: asking the clipboard on every keystroke could wait
    // on another program.
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const auto& [gate, entry] : menus_.gatedEntries()) {
        if (entry->shortcut() == pressed) {
            entry->setEnabled(isEntryEnabled(gate));
        }
    }
}

void MainWindow::showFieldMenu(const QPoint& position) {
    QMenu menu(this);
    menu.setAttribute(Qt::WA_WindowPropagation);
    menu.addActions({menus_.undo, menus_.redo});
    menu.addSeparator();
    menu.addActions({menus_.copy, menus_.paste, menus_.deleteSelection});
    menu.addSeparator();
    menu.addActions({menus_.selectAll, menus_.bracketCommand});
    refreshEditMenu();
    menu.exec(controls_.expressionField->mapToGlobal(position));
}

void MainWindow::deleteInActiveControl() {
    // The lists have no text to delete.
    const QWidget* active = focusWidget();
    if (active != controls_.actionList && active != controls_.remainderList) {
        commands_->deleteSelection();
    }
}

void MainWindow::toggleReplaceWithAnswer() {
    setReplaceWithAnswer(!replaceWithAnswer_);
}

void MainWindow::callHelp() {
    const WaitCursor overWindow(this);
    services_.opener.openDocument(QStringLiteral("Help.htm"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Only the answer to the question decides; other close requests meanwhile are ignored.
    const CloseRequestsRefused whileAsking(windowHandle());
    if (services_.confirmClose && !services_.confirmClose(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tavrix::ui
