// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on recording fakes, for the window tests: the dialogs, the document opener
// and the clipboard record what they are asked, and nothing modal is ever shown. A guard
// fails the test if some other modal window appears anyway.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/support/FakeClipboard.hpp>
#include <tavrix/support/FakeDialogs.hpp>
#include <tavrix/support/RecordingOpener.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/KeyLabel.hpp>
#include <tavrix/ui/MainWindow.hpp>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui::testing {

using support::FakeClipboard;
using support::FakeDialogs;
using support::RecordingOpener;
using support::ShownError;

/// Fails the running test on any modal window, and closes it so that the test goes on.
class ModalGuard final : public QObject {
public:
    ModalGuard();
    ~ModalGuard() override;
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// One window with its fakes, shown and active.
class WindowUnderTest {
public:
    explicit WindowUnderTest(bool replaceWithAnswer = true);
    ~WindowUnderTest();

    MainWindow& window() { return *window_; }
    ExpressionField& expressionField() const;
    QLabel& answerLine() const;
    StepListView& list(const char* name) const;
    KeyLabel& key(int index) const;
    QAction& action(const char* name) const;
    const EditHistory& history() const { return window_->history(); }

    /// Types each character into the field as the keyboard would, Cyrillic letters included.
    void type(const QString& text) const;
    void pressEnter() const;
    void clickKey(int index, Qt::MouseButton button = Qt::LeftButton) const;
    /// The field's text and caret after typing `text` into it from empty.
    void setField(const QString& text, int caret) const;
    /// The lines a list shows, in order.
    QStringList lines(const char* listName) const;
    void selectLine(const char* listName, int row) const;
    /// Opens the Edit menu, which sets the enabled states of its entries.
    void openEditMenu() const;
    /// Opens the Edit menu and chooses the entry, as a user would. Returns false, choosing
    /// nothing, when the entry is disabled.
    bool choose(const char* entry) const;

    FakeDialogs dialogs;
    RecordingOpener opener;
    FakeClipboard clipboard;
    /// When set, Enter and "=" run this instead of the engine.
    std::function<void(std::string_view expression, engine::LineSink& sink)> scriptedRun;
    /// What the closing question answers: true lets the window close.
    bool allowClose = true;
    int closeQuestions = 0;

private:
    std::unique_ptr<MainWindow> window_;
};

inline const QString kContact = QStringLiteral("tavrix@example.org");

/// Base of the window test programs: a fresh window on fakes before each test function, and
/// after it a check that no modal window appeared. Qt Test finds init() and cleanup() here.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    /// Starts again with a new window, for a test that needs another start state.
    WindowUnderTest& reopenWindow(bool replaceWithAnswer);

    std::unique_ptr<WindowUnderTest> tested_;

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<ModalGuard> guard_;
};

} // namespace tavrix::ui::testing
