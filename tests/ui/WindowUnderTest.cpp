// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowUnderTest.hpp"

#include <QDialog>
#include <QMetaObject>
#include <tavrix/ui/StepListModel.hpp>
#include <utility>

namespace tavrix::ui::testing {

// Runs a MainWindow on fakes and drives it with Qt Test keys and clicks, while an application-wide
// filter watches for modal windows. init() puts the guard up before the window and cleanup() takes
// the window down first, so the guard sees the window's start and end. The guard just gathers
// titles in shown; cleanup() turns a non-empty list into a failure. The window's callbacks read
// the public members when called, so a test can change them between actions.
ModalGuard::ModalGuard() {
    qApp->installEventFilter(this);
}

ModalGuard::~ModalGuard() {
    qApp->removeEventFilter(this);
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            shown.append(widget->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                // Queued because Show arrives inside show(), before exec() has started its loop: a
                // dialog rejected at once would be hidden while exec() still waited. A modal
                // window that is no QDialog is recorded but stays open.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// The callbacks capture this, so the window must not outlive this object; window_ is the last
// member and is destroyed first.
WindowUnderTest::WindowUnderTest(bool replaceWithAnswer) {
    WindowServices services{dialogs,
                            opener,
                            clipboard,
                            kContact,
                            [this](MainWindow&) {
                                ++closeQuestions;
                                return allowClose;
                            },
                            [this](std::string_view expression, engine::LineSink& sink) {
                                if (scriptedRun) {
                                    scriptedRun(expression, sink);
                                } else {
                                    engine::Calculate(expression, sink);
                                }
                            }};
    window_ = std::make_unique<MainWindow>(std::move(services));
    window_->setReplaceWithAnswer(replaceWithAnswer);
    opener.watched = {window_.get()};
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("the main window did not become active");
    }
    expressionField().setFocus();
}

// Destroying a window sends it no close request, so nothing is asked on the way out.
WindowUnderTest::~WindowUnderTest() = default;

// The name must belong to a child of the window, since the result is dereferenced at once; the
// lookups below need the same.
ExpressionField& WindowUnderTest::expressionField() const {
    return *window_->findChild<ExpressionField*>(QStringLiteral("Primer"));
}

QLabel& WindowUnderTest::answerLine() const {
    return *window_->findChild<QLabel*>(QStringLiteral("Otvet"));
}

StepListView& WindowUnderTest::list(const char* name) const {
    return *window_->findChild<StepListView*>(QString::fromLatin1(name));
}

KeyLabel& WindowUnderTest::key(int index) const {
    return *window_->findChild<KeyLabel*>(QStringLiteral("Knopka%1").arg(index));
}

QAction& WindowUnderTest::action(const char* name) const {
    return *window_->findChild<QAction*>(QString::fromLatin1(name));
}

void WindowUnderTest::type(const QString& text) const {
    for (const QChar c : text) {
        // "5ж" takes both ways: 5 is 0x35 and goes as a plain key, ж is 0x436 and goes as an
        // unknown key carrying its text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(&expressionField(), c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, &expressionField(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void WindowUnderTest::pressEnter() const {
    QTest::keyClick(&expressionField(), Qt::Key_Return);
}

void WindowUnderTest::clickKey(int index, Qt::MouseButton button) const {
    QTest::mouseClick(&key(index), button);
}

// Does not clear the field first. The caret is set last because typing moves it.
void WindowUnderTest::setField(const QString& text, int caret) const {
    type(text);
    expressionField().setCaret(caret);
}

QStringList WindowUnderTest::lines(const char* listName) const {
    QStringList result;
    const QAbstractItemModel* model = list(listName).model();
    for (int row = 0; row < model->rowCount(); ++row) {
        result.append(model->index(row, 0).data(StepListModel::kLineRole).toString());
    }
    return result;
}

// The row must exist and be in view, as the click lands at its centre in the viewport's
// coordinates.
void WindowUnderTest::selectLine(const char* listName, int row) const {
    StepListView& view = list(listName);
    const QModelIndex index = view.model()->index(row, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

} // namespace tavrix::ui::testing

namespace tavrix::ui::testing {

void WindowUnderTest::openEditMenu() const {
    QMenu* edit = window_->findChild<QMenu*>(QStringLiteral("Edit"));
    // Sends the signal alone: its handlers run, but no menu pops up.
    emit edit->aboutToShow();
}

bool WindowUnderTest::choose(const char* entry) const {
    openEditMenu();
    QAction& chosen = action(entry);
    if (!chosen.isEnabled()) {
        return false;
    }
    chosen.trigger();
    return true;
}

WindowUnderTest& WindowTest::reopenWindow(bool replaceWithAnswer) {
    // Drops the old window before the new one is built, so the two never exist together.
    // References into the old one, its fakes included, end here.
    tested_.reset();
    tested_ = std::make_unique<WindowUnderTest>(replaceWithAnswer);
    return *tested_;
}

void WindowTest::init() {
    guard_ = std::make_unique<ModalGuard>();
    tested_ = std::make_unique<WindowUnderTest>();
}

void WindowTest::cleanup() {
    tested_.reset();
    // Taken out before the guard goes, and checked last because QVERIFY2 returns on failure. An
    // untitled window still counts: its empty title makes the list non-empty.
    const QStringList shown = std::exchange(guard_->shown, {});
    guard_.reset();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u", ")));
}

} // namespace tavrix::ui::testing
