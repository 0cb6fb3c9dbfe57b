// SPDX-License-Identifier: GPL-3.0-or-later
// A paste through the system clipboard, as a user makes it: another program (xclip) owns the
// X clipboard with a sum copied from a worksheet, a real Ctrl+V and a real Enter reach the
// window from the X server (xdotool), and the window reads the text through the platform's
// clipboard. What crosses the X server is UTF-8, so the root sign, the superscripts and a
// line break must come through it intact.

#include "PastedSums.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <tavrix/platform/QtClipboard.hpp>
#include <tavrix/support/FakeDialogs.hpp>
#include <tavrix/support/RecordingOpener.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/MainWindow.hpp>

using namespace tavrix;
using tavrix::ui::testing::AddPastedSums;

class ClipboardPasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pasteFromAnotherProgram_data();
    void pasteFromAnotherProgram();

private:
    /// Presses keys on the X server, as the keyboard would.
    static bool press(const QString& keys);

    support::FakeDialogs dialogs_;
    support::RecordingOpener opener_;
    platform::QtClipboard clipboard_;
    std::unique_ptr<ui::MainWindow> window_;
    std::unique_ptr<QProcess> owner_;
};

void ClipboardPasteTest::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb") {
        QSKIP("needs an X display: the clipboard under test is the X server's");
    }
    for (const char* tool : {"xclip", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("%1 is missing").arg(QString::fromLatin1(tool))));
        }
    }
}

void ClipboardPasteTest::init() {
    window_ = std::make_unique<ui::MainWindow>(
        ui::WindowServices{dialogs_, opener_, clipboard_, QStringLiteral("tavrix@example.org"),
                           [](ui::MainWindow&) { return true; }});
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void ClipboardPasteTest::cleanup() {
    window_.reset();
    if (owner_) {
        owner_->kill();
        owner_->waitForFinished();
        owner_.reset();
    }
}

bool ClipboardPasteTest::press(const QString& keys) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    return xdotool.waitForFinished() && xdotool.exitCode() == 0;
}

void ClipboardPasteTest::pasteFromAnotherProgram_data() {
    AddPastedSums();
}

void ClipboardPasteTest::pasteFromAnotherProgram() {
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    QFETCH(QString, note);
    QFETCH(QString, answer);
    // xclip keeps the clipboard until another program takes it, and reads the text from its
    // standard input.
    owner_ = std::make_unique<QProcess>();
    owner_->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                            QStringLiteral("clipboard"), QStringLiteral("-i")});
    QVERIFY(owner_->waitForStarted());
    owner_->write(clipboard.toUtf8());
    owner_->closeWriteChannel();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboard);

    const auto* expression = window_->findChild<ui::ExpressionField*>(QStringLiteral("Primer"));
    const auto* answerLine = window_->findChild<QLabel*>(QStringLiteral("Otvet"));
    QCOMPARE(QApplication::focusWidget(), expression);
    QVERIFY(press(QStringLiteral("ctrl+v")));
    QTRY_COMPARE(expression->text(), field);
    QCOMPARE(answerLine->text(), note);

    QVERIFY(press(QStringLiteral("Return")));
    QTRY_COMPARE(answerLine->text(), answer);
    QVERIFY(dialogs_.errors.empty());
}

QTEST_MAIN(ClipboardPasteTest)
#include "tst_ClipboardPaste.moc"
