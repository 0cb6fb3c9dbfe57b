// SPDX-License-Identifier: GPL-3.0-or-later
// A held Enter in the remainder list, held as a person holds it: a real key down on a virtual
// X display, repeated by the X server itself, while every core is busy. Under load the next
// repeated press often has not reached the program when a repeated release is read, which is
// exactly when a guess from the event queue takes the release for a real one.

#include "WindowUnderTest.hpp"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <tavrix/ui/StepListModel.hpp>
#include <vector>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

/// One spinning shell per core for as long as it lives.
class BusyMachine {
public:
    BusyMachine() {
        const int cores = std::max(1, QThread::idealThreadCount());
        for (int core = 0; core < cores; ++core) {
            auto& spinner = spinners_.emplace_back(std::make_unique<QProcess>());
            spinner->start(QStringLiteral("sh"),
                           {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        }
    }
    ~BusyMachine() {
        for (auto& spinner : spinners_) {
            spinner->kill();
            spinner->waitForFinished();
        }
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> spinners_;
};

} // namespace

class HeldEnterTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void enterHeldForThreeSecondsLoadsOnce();
};

void HeldEnterTest::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb") {
        QSKIP("needs an X display: the key repeat under test is the X server's own");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        QSKIP("xdotool is missing, so no real key can be held");
    }
}

void HeldEnterTest::enterHeldForThreeSecondsLoadsOnce() {
    tested_->window().setReplaceWithAnswer(false);
    tested_->type(QStringLiteral("1+1"));
    auto* model = static_cast<StepListModel*>(tested_->list("DirPr").model());
    model->store(" 1) 2+12");
    model->publish();
    tested_->selectLine("DirPr", 0);
    StepListView& list = tested_->list("DirPr");
    QCOMPARE(QApplication::focusWidget(), &list);
    const int recorded = tested_->history().position();
    QSignalSpy loads(&list, &StepListView::enterReleased);

    {
        const BusyMachine busy;
        QProcess hold;
        hold.start(QStringLiteral("xdotool"),
                   {QStringLiteral("keydown"), QStringLiteral("Return"), QStringLiteral("sleep"),
                    QStringLiteral("3"), QStringLiteral("keyup"), QStringLiteral("Return")});
        QVERIFY(hold.waitForStarted());
        // The program goes on reading its events, as it would under a person's finger.
        QTRY_VERIFY_WITH_TIMEOUT(hold.state() == QProcess::NotRunning, 20000);
        QCOMPARE(hold.exitCode(), 0);
    }
    // What is still on its way from the server.
    QTest::qWait(500);

    QCOMPARE(loads.count(), 1);
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("2+12"));
    QCOMPARE(tested_->history().position(), recorded + 1);
    QVERIFY(tested_->choose("EditUndo"));
    QCOMPARE(tested_->expressionField().text(), QStringLiteral("1+1"));
}

QTEST_MAIN(HeldEnterTest)
#include "tst_HeldEnter.moc"
