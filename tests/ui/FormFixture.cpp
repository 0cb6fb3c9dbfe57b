// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.hpp"

#include <QDialog>
#include <QMetaObject>
#include <tavrix/ui/StepListModel.hpp>
#include <utility>

namespace tavrix::ui::testing {

// Drives a real main window for the Qt tests with synthetic key and mouse events, and reads its
// lists back through their models. WindowTest builds a guard and then a Form before each test, and
// takes them down in the opposite order, so modal windows shown while the form is built or
// destroyed are recorded too. The guard filters the events of the whole application, which
// therefore has to exist first. The window calls back into the Form for close questions and
// calculations.
ModalGuard::ModalGuard() {
    qApp->installEventFilter(this);
}

ModalGuard::~ModalGuard() {
    qApp->removeEventFilter(this);
}

// Notes the title of each modal window as it is shown, for cleanup() to report. The event itself
// is passed on, so the window still appears.
bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            shown.append(widget->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                // Queued, so the dialog is rejected once an event loop runs again, after its show
                // event is done. A dialog waiting in exec() is then ended by its own loop and
                // doesn't hang the test.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

Form::Form(bool replaceWithAnswer) {
    // Both lambdas hold this Form's address and read its members at each call, so a test can set
    // allowClose or scriptedRun after the window is built.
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
    // A window that stays inactive gives a warning and no failure. The wait comes before
    // setFocus() because a field gets the keyboard focus only in an active window.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("the main window did not become active");
    }
    expressionField().setFocus();
}

// Destroying a window sends it no close request, so nothing is asked on the way out.
Form::~Form() = default;

// The lookups here and below go by type and object name, so an object renamed in the window has to
// be renamed here as well.
ExpressionField& Form::expressionField() const {
    return *window_->findChild<ExpressionField*>(QStringLiteral("Primer"));
}

QLabel& Form::answerLine() const {
    return *window_->findChild<QLabel*>(QStringLiteral("Otvet"));
}

StepListView& Form::list(const char* name) const {
    return *window_->findChild<StepListView*>(QString::fromLatin1(name));
}

KeyLabel& Form::key(int index) const {
    return *window_->findChild<KeyLabel*>(QStringLiteral("Knopka%1").arg(index));
}

QAction& Form::action(const char* name) const {
    return *window_->findChild<QAction*>(QString::fromLatin1(name));
}

// keyClick() works out the key code from an ASCII character. Other letters have no such mapping,
// so "л" (U+043B) goes out as the event's text with Qt::Key_unknown.
void Form::type(const QString& text) const {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&expressionField(), c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, &expressionField(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void Form::pressEnter() const {
    QTest::keyClick(&expressionField(), Qt::Key_Return);
}

void Form::clickKey(int index, Qt::MouseButton button) const {
    QTest::mouseClick(&key(index), button);
}

// The text is added by key events to what the field already holds, and the caret is placed last
// because typing moves it.
void Form::setField(const QString& text, int caret) const {
    type(text);
    expressionField().setCaret(caret);
}

QStringList Form::lines(const char* listName) const {
    QStringList result;
    const QAbstractItemModel* model = list(listName).model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Reads the whole line, not the display text, which is shortened for long lines.
        result.append(model->index(row, 0).data(StepListModel::kLineRole).toString());
    }
    return result;
}

void Form::selectLine(const char* listName, int row) const {
    StepListView& view = list(listName);
    const QModelIndex index = view.model()->index(row, 0);
    // Item views take mouse events on their viewport, and visualRect() is in its coordinates. The
    // row has to be scrolled into sight for the click to reach it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

} // namespace tavrix::ui::testing

namespace tavrix::ui::testing {

void Form::openEditMenu() const {
    QMenu* edit = window_->findChild<QMenu*>(QStringLiteral("Edit"));
    // Runs what is connected to the signal without opening a popup.
    emit edit->aboutToShow();
}

bool Form::choose(const char* entry) const {
    openEditMenu();
    // The enabled state is read after the menu's signal, since its slots may change it. A disabled
    // entry is left alone and reported as false.
    QAction& chosen = action(entry);
    if (!chosen.isEnabled()) {
        return false;
    }
    chosen.trigger();
    return true;
}

Form& WindowTest::reopenForm(bool replaceWithAnswer) {
    // The old window goes before the new one is built; assigning alone would have both alive for a
    // while. References taken from the old form are dead after this.
    form_.reset();
    form_ = std::make_unique<Form>(replaceWithAnswer);
    return *form_;
}

void WindowTest::init() {
    guard_ = std::make_unique<ModalGuard>();
    form_ = std::make_unique<Form>();
}

void WindowTest::cleanup() {
    form_.reset();
    // The titles are taken out before the guard goes, and the check comes last because QVERIFY2
    // returns on failure. A test that expects a modal window has to empty the list itself.
    const QStringList shown = std::exchange(guard_->shown, {});
    guard_.reset();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u", ")));
}

} // namespace tavrix::ui::testing
