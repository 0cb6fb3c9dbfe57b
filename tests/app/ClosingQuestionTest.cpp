// SPDX-License-Identifier: GPL-3.0-or-later
// The closing question "Закрыть программу?" against a second close request: while the question
// is open, a request that still reaches the main window (from the window manager, or a close()
// call) is ignored, and only the answer decides; closing the question itself answers No.
//
// The program's own message box is used, so the main window is really blocked while it asks.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <tavrix/app/Program.hpp>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/support/WorkingDirectory.hpp>
#include <tavrix/ui/MainWindow.hpp>

using tavrix::platform::kSettingsFileName;

namespace {

enum class FirstRoute { ExitEntry, CloseBox, AltF4, CloseCall };
enum class SecondRoute { WindowManager, CloseCall };
enum class Answer { Yes, No, Escape, QuestionCloseBox, QuestionCloseCall };

/// What the window system delivers for the title bar's [x] or the window manager's close: a
/// close event to the window's QWindow. Qt passes it on even while a modal box blocks the
/// window once a close() has begun, and a real X server does send it then.
void WindowSystemClose(QWidget& window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

void Request(tavrix::ui::MainWindow& window, FirstRoute route) {
    switch (route) {
    case FirstRoute::ExitEntry:
        window.findChild<QAction*>(QStringLiteral("Exit"))->trigger();
        break;
    case FirstRoute::CloseBox:
        WindowSystemClose(window);
        break;
    case FirstRoute::AltF4:
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
        break;
    case FirstRoute::CloseCall:
        window.close();
        break;
    }
}

void Request(tavrix::ui::MainWindow& window, SecondRoute route) {
    switch (route) {
    case SecondRoute::WindowManager:
        WindowSystemClose(window);
        break;
    case SecondRoute::CloseCall:
        window.close();
        break;
    }
}

void Give(QMessageBox& box, Answer answer) {
    switch (answer) {
    case Answer::Yes:
        box.button(QMessageBox::Yes)->click();
        break;
    case Answer::No:
        box.button(QMessageBox::No)->click();
        break;
    case Answer::Escape:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
    case Answer::QuestionCloseBox:
        WindowSystemClose(box);
        break;
    case Answer::QuestionCloseCall:
        box.close();
        break;
    }
}

int OpenQuestions() {
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        open += qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
    }
    return open;
}

} // namespace

Q_DECLARE_METATYPE(FirstRoute)
Q_DECLARE_METATYPE(SecondRoute)
Q_DECLARE_METATYPE(Answer)

class ClosingQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test finds the rows of a test by the suffix "_data".
    void secondRequestWaitsForTheAnswer_data(); // NOLINT(readability-identifier-naming)
    void secondRequestWaitsForTheAnswer();
    void closingTheQuestionAnswersNo_data(); // NOLINT(readability-identifier-naming)
    void closingTheQuestionAnswersNo();

private:
    /// Asks the program to close by `first` and, once the question shows, does `whileAsking`
    /// and then gives `answer`. False when no question showed.
    bool closeAndAnswer(tavrix::app::Program& program, FirstRoute first,
                        const std::function<void()>& whileAsking, Answer answer);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<tavrix::support::WorkingDirectory> inDir_;
};

void ClosingQuestionTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    inDir_ = std::make_unique<tavrix::support::WorkingDirectory>(dir_->path());
}

void ClosingQuestionTest::cleanup() {
    inDir_.reset();
    dir_.reset();
}

bool ClosingQuestionTest::closeAndAnswer(tavrix::app::Program& program, FirstRoute first,
                                         const std::function<void()>& whileAsking, Answer answer) {
    bool asked = false;
    QTimer::singleShot(0, [&] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box.isNull()) {
            return;
        }
        asked = true;
        whileAsking();
        if (!box.isNull()) {
            Give(*box, answer);
        }
    });
    Request(program.window(), first);
    // Whatever the second request left waiting is handled before the outcome is looked at.
    QCoreApplication::processEvents();
    return asked;
}

void ClosingQuestionTest::secondRequestWaitsForTheAnswer_data() {
    QTest::addColumn<FirstRoute>("first");
    QTest::addColumn<SecondRoute>("second");
    QTest::addColumn<bool>("yes");
    const std::pair<const char*, FirstRoute> firsts[] = {{"Выход", FirstRoute::ExitEntry},
                                                         {"[x]", FirstRoute::CloseBox},
                                                         {"Alt+F4", FirstRoute::AltF4},
                                                         {"close()", FirstRoute::CloseCall}};
    const std::pair<const char*, SecondRoute> seconds[] = {
        {"window manager", SecondRoute::WindowManager}, {"close()", SecondRoute::CloseCall}};
    for (const auto& [firstName, first] : firsts) {
        for (const auto& [secondName, second] : seconds) {
            for (const bool yes : {true, false}) {
                QTest::addRow("%s, then %s, %s", firstName, secondName, yes ? "Да" : "Нет")
                    << first << second << yes;
            }
        }
    }
}

void ClosingQuestionTest::secondRequestWaitsForTheAnswer() {
    QFETCH(FirstRoute, first);
    QFETCH(SecondRoute, second);
    QFETCH(bool, yes);
    tavrix::app::Program program;
    tavrix::app::StartProgram(program.window());
    program.window().setReplaceWithAnswer(true);
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    bool stillAsking = false;
    bool windowStayed = false;
    int questions = 0;
    const bool asked = closeAndAnswer(
        program, first,
        [&] {
            Request(program.window(), second);
            QCoreApplication::processEvents();
            questions = OpenQuestions();
            stillAsking = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
            windowStayed = program.window().isVisible() && lastWindowClosed.isEmpty();
        },
        yes ? Answer::Yes : Answer::No);

    QVERIFY2(asked, "the first request asked");
    QVERIFY2(stillAsking, "the question is still open after the second request");
    QCOMPARE(questions, 1);
    QVERIFY2(windowStayed, "the second request did not close the window");
    QCOMPARE(quitting.count(), 0);
    QCOMPARE(program.window().isVisible(), !yes);
    const QByteArray written = yes ? QByteArray::fromHex("2031200D0A") : QByteArray();
    QFile file(kSettingsFileName);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), written);
}

void ClosingQuestionTest::closingTheQuestionAnswersNo_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Esc") << Answer::Escape;
    QTest::newRow("its [x]") << Answer::QuestionCloseBox;
    QTest::newRow("its close()") << Answer::QuestionCloseCall;
}

void ClosingQuestionTest::closingTheQuestionAnswersNo() {
    QFETCH(Answer, answer);
    tavrix::app::Program program;
    tavrix::app::StartProgram(program.window());
    QVERIFY(closeAndAnswer(
        program, FirstRoute::ExitEntry, [] {}, answer));
    QVERIFY(program.window().isVisible());
    QVERIFY(!QFile::exists(kSettingsFileName));
    QCOMPARE(OpenQuestions(), 0);

    // The program goes on as after a No: the next request asks again.
    QVERIFY(closeAndAnswer(
        program, FirstRoute::ExitEntry, [] {}, Answer::Yes));
    QVERIFY(!program.window().isVisible());
    QVERIFY(QFile::exists(kSettingsFileName));
}

QTEST_MAIN(ClosingQuestionTest)
#include "ClosingQuestionTest.moc"
