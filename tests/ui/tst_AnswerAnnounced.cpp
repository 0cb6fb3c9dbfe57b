// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the answer line: one name change per run, whatever the ending,
// also when the text repeats, and one for each paste's note on what it dropped. Checked on the
// accessibility bus itself, as a screen reader listens there; OnAccessibilityBus.sh gives the test
// a display and the bus.

#include "WindowUnderTest.hpp"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <tavrix/engine/LineSink.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

namespace {

// Where Qt puts an object on the accessibility bus.
QString BusPath(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
}

} // namespace

/// Listens on the accessibility bus, as a screen reader does, for name changes.
class NameChangeListener final : public QObject {
    Q_OBJECT

public:
    NameChangeListener() = default;
    ~NameChangeListener() override { QDBusConnection::disconnectFromBus(kConnection); }
    NameChangeListener(const NameChangeListener&) = delete;
    NameChangeListener& operator=(const NameChangeListener&) = delete;

    /// Registers for name changes with the bus's registry; false when there is no bus.
    bool listen() {
        const QDBusReply<QString> address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (!address.isValid()) {
            return false;
        }
        bus_ = QDBusConnection::connectToBus(address.value(), kConnection);
        QDBusMessage registration = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registration << QStringLiteral("object:property-change:accessible-name");
        return bus_.call(registration).type() == QDBusMessage::ReplyMessage &&
               bus_.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("PropertyChange"), this,
                            SLOT(propertyChanged(QDBusMessage)));
    }

    long long changesOf(const QString& path) const {
        return std::count(changed_.begin(), changed_.end(), path);
    }
    void forget() { changed_.clear(); }

public slots:
    void propertyChanged(const QDBusMessage& message) {
        if (message.arguments().value(0).toString() == u"accessible-name") {
            changed_.append(message.path());
        }
    }

private:
    inline static const QString kConnection = QStringLiteral("screen reader");
    QDBusConnection bus_{QString()};
    QStringList changed_;
};

class AnswerAnnouncedTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachRunIsAnnouncedOnce_data();
    void eachRunIsAnnouncedOnce();
    void internalErrorIsAnnouncedOnce();
    void pasteNoteIsAnnouncedOnce();

private:
    /// Waits until everything the program sent before has arrived: the bus keeps one
    /// sender's messages in order, so the probe's own change comes after all of them.
    bool allArrived();
    long long answerChanges() { return listener_.changesOf(BusPath(&tested_->answerLine())); }

    NameChangeListener listener_;
    QLabel probe_;
    int probes_ = 0;
};

void AnswerAnnouncedTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(listener_.listen(), "no accessibility bus: run through OnAccessibilityBus.sh");
    // Qt takes up the registration in its own time; the first probe heard shows it has.
    QVERIFY2(allArrived(), "Qt's accessibility sends no name changes");
    QVERIFY(QAccessible::isActive());
}

bool AnswerAnnouncedTest::allArrived() {
    const QString probe = BusPath(&probe_);
    for (int wait = 0; wait < 100; ++wait) {
        listener_.forget();
        probe_.setText(QString::number(++probes_));
        if (QTest::qWaitFor([&] { return listener_.changesOf(probe) > 0; }, 100)) {
            return true;
        }
    }
    return false;
}

void AnswerAnnouncedTest::eachRunIsAnnouncedOnce_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");

    QTest::newRow("answer") << "2+3*4"
                            << "Ответ: 14";
    QTest::newRow("message") << "1+7/0"
                             << "На ноль делить нельзя.";
    QTest::newRow("failed check") << "5+*3"
                                  << "Два действия подряд.";
    QTest::newRow("failed bracket check") << "(5"
                                          << "Не хватает скобки: '')''";
}

void AnswerAnnouncedTest::eachRunIsAnnouncedOnce() {
    QFETCH(QString, expression);
    reopenWindow(false);
    QLabel& answer = tested_->answerLine();
    for (int run = 1; run <= 2; ++run) {
        // The second run shows the same text: it is heard again.
        tested_->expressionField().assignText(expression);
        QVERIFY(allArrived());
        tested_->clickKey(kEqualsKey);
        QTEST(answer.text(), "shown");
        QVERIFY(allArrived());
        QCOMPARE(answerChanges(), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(&answer)->text(QAccessible::Name),
                 answer.text());
    }
}

void AnswerAnnouncedTest::internalErrorIsAnnouncedOnce() {
    tested_->scriptedRun = [](std::string_view /*expression*/, tavrix::engine::LineSink& sink) {
        sink.listsEmptied();
        sink.finished({tavrix::engine::Ending::Internal, "Ответ: ", 0, "(5)"});
    };
    tested_->answerLine().setText(QStringLiteral("Ответ: 5"));
    tested_->expressionField().assignText(QStringLiteral("(5)"));
    QVERIFY(allArrived());

    tested_->clickKey(kEqualsKey);

    QCOMPARE(tested_->dialogs.errors.size(), std::size_t{1});
    QCOMPARE(tested_->dialogs.errors.front().answerLine, QStringLiteral("Ответ: "));
    QVERIFY(allArrived());
    QCOMPARE(answerChanges(), 1);
}

void AnswerAnnouncedTest::pasteNoteIsAnnouncedOnce() {
    for (int paste = 1; paste <= 2; ++paste) {
        // The second note repeats the first: it is heard again.
        tested_->clipboard.hold(QStringLiteral("5%"));
        QVERIFY(allArrived());
        QVERIFY(tested_->choose("EditPaste"));
        QCOMPARE(tested_->answerLine().text(), QStringLiteral("Пропущено при вставке: «%»."));
        QVERIFY(allArrived());
        QCOMPARE(answerChanges(), 1);
    }

    // Nothing worth a word: nothing is said.
    tested_->clipboard.hold(QStringLiteral(" 2 ="));
    QVERIFY(allArrived());
    QVERIFY(tested_->choose("EditPaste"));
    QVERIFY(allArrived());
    QCOMPARE(answerChanges(), 0);
}

QTEST_MAIN(AnswerAnnouncedTest)
#include "tst_AnswerAnnounced.moc"
