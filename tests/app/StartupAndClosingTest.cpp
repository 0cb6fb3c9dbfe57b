// SPDX-License-Identifier: GPL-3.0-or-later
// The program around its window: start-up reads the option into the window, every way of
// closing asks once and a No keeps everything, a Yes writes the option into the working
// directory, F1 and "О программе" reach the desktop and the About window.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <tavrix/app/Program.hpp>
#include <tavrix/platform/DesktopDocumentOpener.hpp>
#include <tavrix/platform/QtTranslations.hpp>
#include <tavrix/platform/SettingsFile.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/support/FakeClipboard.hpp>
#include <tavrix/support/FakeDialogs.hpp>
#include <tavrix/support/FifoRelease.hpp>
#include <tavrix/support/Files.hpp>
#include <tavrix/support/RecordingOpener.hpp>
#include <tavrix/support/WorkingDirectory.hpp>
#include <tavrix/ui/AboutDialog.hpp>
#include <tavrix/ui/MainWindow.hpp>
#include <unistd.h>

using namespace tavrix::app;
using tavrix::platform::DesktopDocumentOpener;
using tavrix::platform::FromUtf8;
using tavrix::platform::InstallQtTranslations;
using tavrix::platform::kSettingsFileName;
using tavrix::platform::SettingsFileBytes;
using tavrix::support::FakeClipboard;
using tavrix::support::FakeDialogs;
using tavrix::support::FileBytes;
using tavrix::support::RecordingOpener;
using tavrix::support::WorkingDirectory;
using tavrix::support::WriteFileBytes;
using tavrix::ui::MainWindow;

namespace {

/// The window with the program's own wiring, but boxes and clipboard the test holds.
struct Harness {
    // The opener comes from the test and is used whenever the window opens a document, so tests
    // declare it before the harness and it outlives the window.
    explicit Harness(tavrix::platform::DocumentOpener& opener,
                     SettingsPlace place = SettingsPlace::WorkingDirectory)
        : form(MakeWindowServices(dialogs, opener, clipboard, place)) {}

    // Looks the action up by object name. An unknown name gives null, and callers use the result
    // at once, so the names must match those set in the window.
    QAction* action(const char* name) {
        return form.findChild<QAction*>(QString::fromLatin1(name));
    }
    QLineEdit* expressionField() { return form.findChild<QLineEdit*>(QStringLiteral("Primer")); }
    /// What the user sees, to compare before and after a declined close.
    QStringList contents() {
        // These two entries are there even before a run, so a size above 2 means that at least one
        // list has a row.
        QStringList seen{expressionField()->text(),
                         form.findChild<QLabel*>(QStringLiteral("Otvet"))->text()};
        // The rows of both lists follow one another without a separator, each taken from column 0.
        for (const char* list : {"DirC", "DirPr"}) {
            const auto* view = form.findChild<QAbstractItemView*>(QString::fromLatin1(list));
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                seen << view->model()->index(row, 0).data().toString();
            }
        }
        return seen;
    }

    // The fakes stand before the window because members are built in order and destroyed in
    // reverse: the window's services are made from them and must not outlast them.
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    MainWindow form;
};

enum class Route { ExitEntry, CloseCall, WindowManager, AltF4 };

/// What someone else may have left under the settings file's name.
enum class Occupant { LinkToAFileOutside, DanglingLink, Fifo };

// Starts a close by the given route. The tests read the outcome as soon as this returns, without
// running the event loop, because the fake box answers inside the call.
void RequestClose(Harness& harness, Route route) {
    switch (route) {
    case Route::ExitEntry:
        harness.action("Exit")->trigger();
        break;
    case Route::CloseCall:
        harness.form.close();
        break;
    case Route::WindowManager: // what the close box, Alt+F4 and a session's end all send
        // windowHandle() is null until the window has a native window, so the program must have
        // been started and shown first.
        harness.form.windowHandle()->close();
        break;
    case Route::AltF4: // the key itself, when no window manager takes it first
        QTest::keyClick(&harness.form, Qt::Key_F4, Qt::AltModifier);
        break;
    }
}

} // namespace

// Lets the enums travel through QVariant, which the data tables and QFETCH use. The macro has to
// stand at global scope.
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Occupant)

class StartupAndClosingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupReadsTheOptionIntoTheWindow_data();
    void startupReadsTheOptionIntoTheWindow();
    void everyRouteAsksOnceAndNoKeepsEverything_data();
    void everyRouteAsksOnceAndNoKeepsEverything();
    void yesWritesTheOptionIntoTheWorkingDirectory();
    void unwritableSettingsFileStillCloses();
    void userConfigFolderHoldsTheFileAndNothingElseIsTouched_data();
    void userConfigFolderHoldsTheFileAndNothingElseIsTouched();
    void
    whatElseLiesUnderTheNameNeitherBlocksNorIsWrittenThrough_data(); // NOLINT(readability-identifier-naming)
    void whatElseLiesUnderTheNameNeitherBlocksNorIsWrittenThrough();
    void helpOpensTheDocumentBesideTheProgram();
    void pointerComesBackWhenNothingOpens();
    void aboutShowsOverTheMainWindowAndUsesItsOpener();
    void realProgramAsksWithItsOwnBox();
    void qtTextsComeInTheUsersLanguage();
    void applicationCarriesTheProgramsIcon();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<WorkingDirectory> inDir_;
};

// Qt Test runs this before each row, not once per test, so a settings file left by one row is
// never there for the next. A failure here skips the row.
void StartupAndClosingTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    inDir_ = std::make_unique<WorkingDirectory>(dir_->path());
}

void StartupAndClosingTest::cleanup() {
    // Let go in the reverse order of init(): the WorkingDirectory was built on the folder's path,
    // and QTemporaryDir deletes the folder when it is destroyed.
    inDir_.reset();
    dir_.reset();
}

void StartupAndClosingTest::startupReadsTheOptionIntoTheWindow_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("on");
    // A null array means that no file is made at all, unlike the "empty file" row, whose array is
    // empty but not null.
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("written on") << QByteArray(" 1 \r\n") << true;
    QTest::newRow("written off") << QByteArray(" 0 \r\n") << false;
    QTest::newRow("empty file") << QByteArray("") << false;
}

void StartupAndClosingTest::startupReadsTheOptionIntoTheWindow() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, on);
    // isNull() and not isEmpty(): an empty array must still create a file of zero bytes.
    if (!contents.isNull()) {
        QVERIFY(WriteFileBytes(kSettingsFileName, contents));
    }
    RecordingOpener opener;
    Harness harness(opener);
    // Checked before start-up so that the rows expecting "off" prove something: the window begins
    // with the option on, and start-up has to turn it off.
    QVERIFY2(harness.action("EditPrimerOtvet")->isChecked(), "the window starts checked");

    StartProgram(harness.form);
    QVERIFY(harness.form.isVisible());
    QCOMPARE(harness.form.replaceWithAnswer(), on);
    QCOMPARE(harness.action("EditPrimerOtvet")->isChecked(), on);
    // A missing or empty file counts as "off" without a word to the user.
    QVERIFY(harness.dialogs.questions.empty());
    QVERIFY(harness.dialogs.errors.empty());
}

void StartupAndClosingTest::everyRouteAsksOnceAndNoKeepsEverything_data() {
    QTest::addColumn<Route>("route");
    QTest::newRow("Выход") << Route::ExitEntry;
    QTest::newRow("close()") << Route::CloseCall;
    QTest::newRow("window manager") << Route::WindowManager;
    QTest::newRow("Alt+F4") << Route::AltF4;
}

void StartupAndClosingTest::everyRouteAsksOnceAndNoKeepsEverything() {
    QFETCH(Route, route);
    // Not what the program itself writes, so a write after No would show. The value also counts as
    // "on", which the bytes expected after Yes confirm.
    QVERIFY(WriteFileBytes(kSettingsFileName, "7\n"));
    RecordingOpener opener;
    Harness harness(opener);
    StartProgram(harness.form);
    QTest::keyClicks(harness.expressionField(), QStringLiteral("2+3*4"));
    QTest::keyClick(harness.expressionField(), Qt::Key_Return);
    const QStringList before = harness.contents();
    // Guards the comparison below: with empty lists, "nothing changed" would hold even if a
    // declined close wiped them.
    QVERIFY2(before.size() > 2, "a run filled the lists");

    harness.dialogs.answerYes = false;
    RequestClose(harness, route);
    // Exactly one question: a route that passes through several close events must not ask again
    // for the same request.
    QCOMPARE(harness.dialogs.questions.size(), std::size_t{1});
    // Read before the second request, which adds another question to the container this refers
    // into.
    const tavrix::support::AskedQuestion& question = harness.dialogs.questions.back();
    QCOMPARE(question.title, QStringLiteral("Запрос"));
    QCOMPARE(question.text, QStringLiteral("Закрыть программу?"));
    QCOMPARE(question.parent, &harness.form);
    QVERIFY(harness.form.isVisible());
    QCOMPARE(harness.contents(), before);
    QCOMPARE(FileBytes(kSettingsFileName), QByteArray("7\n"));

    harness.dialogs.answerYes = true;
    // The same window and the same route once more: a No must leave the program able to ask again
    // and then really close.
    RequestClose(harness, route);
    QCOMPARE(harness.dialogs.questions.size(), std::size_t{2});
    QVERIFY(!harness.form.isVisible());
    QCOMPARE(FileBytes(kSettingsFileName), QByteArray::fromHex("2031200D0A"));
}

void StartupAndClosingTest::yesWritesTheOptionIntoTheWorkingDirectory() {
    RecordingOpener opener;
    Harness harness(opener);
    StartProgram(harness.form);
    // There is no settings file yet, so the option is off and the trigger below turns it on.
    QCOMPARE(harness.form.replaceWithAnswer(), false);
    harness.dialogs.answerYes = true;

    // Turned on and closed: " 1 ". Started again from that file, turned off, closed: " 0 ".
    harness.action("EditPrimerOtvet")->trigger();
    harness.form.close();
    QCOMPARE(FileBytes(kSettingsFileName), QByteArray::fromHex("2031200D0A"));

    // A second window in the same folder stands for the next start. The first one is closed but
    // still exists; the two share nothing here but the opener and the file.
    Harness again(opener);
    again.dialogs.answerYes = true;
    StartProgram(again.form);
    QCOMPARE(again.form.replaceWithAnswer(), true);
    again.action("EditPrimerOtvet")->trigger();
    QVERIFY(!again.action("EditPrimerOtvet")->isChecked());
    again.form.close();
    QCOMPARE(FileBytes(kSettingsFileName), QByteArray::fromHex("2030200D0A"));
    // The settings file is the one visible file after two closings, so saving leaves no helper
    // file under another visible name.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{kSettingsFileName});
}

void StartupAndClosingTest::unwritableSettingsFileStillCloses() {
    // A folder in the file's place: no one, root included, can write the file there.
    QVERIFY(QDir().mkdir(kSettingsFileName));
    RecordingOpener opener;
    Harness harness(opener);
    StartProgram(harness.form);
    // A folder under the file's name reads like a missing file: the option is off and start-up
    // goes on.
    QCOMPARE(harness.form.replaceWithAnswer(), false);
    harness.dialogs.answerYes = true;
    harness.action("Exit")->trigger();
    QVERIFY(!harness.form.isVisible());
    QCOMPARE(harness.dialogs.questions.size(), std::size_t{1});
    // The failed save is silent: one question, no error box, and the window closes all the same.
    QVERIFY(harness.dialogs.errors.empty());
    QVERIFY(QFileInfo(kSettingsFileName).isDir());
}

/// Sets an environment variable for one test and puts it back.
class ScopedEnvironment {
public:
    // The initialisers save the old state before the body overwrites it, so the order matters.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    // Runs on each way out of the test, a failed QVERIFY included, because those macros simply
    // return.
    ~ScopedEnvironment() {
        if (wasSet_) {
            qputenv(name_, previous_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Just the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Kept apart from the value, so that a variable that was unset is removed again instead of
    // staying set to an empty text.
    bool wasSet_;
    QByteArray previous_;
};

// The permission bits of what `path` leads to, or 0 when stat fails, which cannot pass for the
// 0700 expected below. The mask drops the file type: a folder's 040700 becomes 0700.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

/// Every file and folder under `folder`, relative to it.
QStringList Tree(const QString& folder) {
    QStringList seen;
    // Hidden brings in names such as .config, and System brings in broken links and FIFOs; without
    // them a stray entry could go unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        seen << QDir(folder).relativeFilePath(it.next());
    }
    // The iterator promises no order, so two trees are comparable only once sorted.
    seen.sort();
    return seen;
}

void StartupAndClosingTest::userConfigFolderHoldsTheFileAndNothingElseIsTouched_data() {
    // Where the file goes, relative to the temporary home (XDG_CONFIG_HOME is "cfg" there),
    // or nothing when no folder can be known.
    QTest::addColumn<QByteArray>("xdgConfigHome");
    // When false, HOME itself is set to a relative path, which leaves no folder to fall back on.
    QTest::addColumn<bool>("homeAbsolute");
    QTest::addColumn<QString>("expected");
    // "cfg" is a marker: the test puts the absolute home path before it, because the temporary
    // folder is not known when the rows are made. Other values are used as they stand.
    QTest::newRow("XDG_CONFIG_HOME absolute") << QByteArray("cfg") << true << "cfg/tavrix";
    QTest::newRow("XDG_CONFIG_HOME empty") << QByteArray("") << true << ".config/tavrix";
    QTest::newRow("XDG_CONFIG_HOME relative")
        << QByteArray("relative/cfg") << true << ".config/tavrix";
    QTest::newRow("no usable folder") << QByteArray("relative/cfg") << false << QString();
}

void StartupAndClosingTest::userConfigFolderHoldsTheFileAndNothingElseIsTouched() {
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(bool, homeAbsolute);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const QByteArray homeValue = homeAbsolute ? QFile::encodeName(home.path()) : "home";
    // With a home of /tmp/h the marker row gives /tmp/h/cfg, while "relative/cfg" and the empty
    // value pass through unchanged.
    const QByteArray xdgValue = xdgConfigHome == "cfg" ? homeValue + "/cfg" : xdgConfigHome;
    // Both variables stay set until the test returns, so the second start further down sees the
    // same folders as the first.
    const ScopedEnvironment homeVariable("HOME", homeValue);
    const ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", xdgValue);
    // A file in the working directory and one that earlier menu starts left in the home folder:
    // neither is read nor written.
    const QByteArray on = SettingsFileBytes(true);
    QVERIFY(WriteFileBytes(kSettingsFileName, on));
    QVERIFY(WriteFileBytes(home.filePath(kSettingsFileName), on));
    const QStringList homeBefore = Tree(home.path());
    const QStringList hereBefore = Tree(QDir::currentPath());

    RecordingOpener opener;
    // The place is given twice, to the window's services and to StartProgram. The two must agree,
    // or reading and saving could use different folders.
    Harness harness(opener, SettingsPlace::UserConfigFolder);
    StartProgram(harness.form, SettingsPlace::UserConfigFolder);
    // Both planted files say "on", so "off" shows that neither was read.
    QCOMPARE(harness.form.replaceWithAnswer(), false);
    // Start-up alone creates no folder; that waits until there is something to save.
    QCOMPARE(Tree(home.path()), homeBefore);
    harness.dialogs.answerYes = true;
    harness.action("Exit")->trigger();
    QVERIFY(!harness.form.isVisible());

    QCOMPARE(FileBytes(kSettingsFileName), on);
    QCOMPARE(FileBytes(home.filePath(kSettingsFileName)), on);
    // A relative variable taken at its word would have made a folder here, under the working
    // directory.
    QCOMPARE(Tree(QDir::currentPath()), hereBefore);
    // With no usable folder the window has still closed, but nothing was saved anywhere under the
    // home.
    if (expected.isEmpty()) {
        QCOMPARE(Tree(home.path()), homeBefore);
        return;
    }
    const QString folder = home.filePath(expected);
    QCOMPARE(FileBytes(folder + QStringLiteral("/Tavrix.ini")), SettingsFileBytes(false));
    // The folder and its parent, such as .config/tavrix and .config, were both absent before
    // closing, so both modes were set by the program: access for the owner alone.
    QCOMPARE(ModeOf(folder), mode_t{0700});
    QCOMPARE(ModeOf(QFileInfo(folder).path()), mode_t{0700});

    // The next menu start reads it there.
    QVERIFY(WriteFileBytes(folder + QStringLiteral("/Tavrix.ini"), on));
    Harness again(opener, SettingsPlace::UserConfigFolder);
    StartProgram(again.form, SettingsPlace::UserConfigFolder);
    QCOMPARE(again.form.replaceWithAnswer(), true);
}

void StartupAndClosingTest::whatElseLiesUnderTheNameNeitherBlocksNorIsWrittenThrough_data() {
    QTest::addColumn<Occupant>("occupant");
    QTest::addColumn<bool>("startsOn");
    QTest::addColumn<bool>("replacedAtClosing");
    // Reading follows a link, so this row starts "on" from the outside file; saving must not
    // follow it, and puts a new file in the link's place.
    QTest::newRow("link to a file outside") << Occupant::LinkToAFileOutside << true << true;
    QTest::newRow("dangling link") << Occupant::DanglingLink << false << true;
    // A FIFO is neither read nor replaced: the option is off at start, and closing leaves the name
    // alone.
    QTest::newRow("FIFO") << Occupant::Fifo << false << false;
}

void StartupAndClosingTest::whatElseLiesUnderTheNameNeitherBlocksNorIsWrittenThrough() {
    QFETCH(Occupant, occupant);
    QFETCH(bool, startsOn);
    QFETCH(bool, replacedAtClosing);
    // The outside folder stands for the rest of the disk, such as a user's own files.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral(".profile"));
    // Filled for the FIFO row alone; the other rows have nothing that could block.
    std::optional<tavrix::support::FifoRelease> fifoWatch;
    switch (occupant) {
    case Occupant::LinkToAFileOutside:
        QVERIFY(WriteFileBytes(target, " 1 \r\n"));
        QVERIFY(QFile::link(target, kSettingsFileName));
        break;
    case Occupant::DanglingLink:
        // The target is never created, so a write through the link would make a new file in the
        // outside folder.
        QVERIFY(QFile::link(target, kSettingsFileName));
        break;
    case Occupant::Fifo:
        QCOMPARE(::mkfifo(kSettingsFileName, 0666), 0);
        // Opening a FIFO normally waits for the other end, which would hang the test. The watch
        // therefore begins before the program first touches the name.
        fifoWatch.emplace(kSettingsFileName);
        break;
    }
    // Hidden is needed because the target's name starts with a dot; without it, a file created
    // through the dangling link would be missed.
    const QStringList outsideBefore = QDir(outside.path()).entryList(QDir::Files | QDir::Hidden);

    RecordingOpener opener;
    Harness harness(opener);
    StartProgram(harness.form);
    QCOMPARE(harness.form.replaceWithAnswer(), startsOn);
    // Closed with the option the other way round, so that a write through the link would show.
    harness.action("EditPrimerOtvet")->trigger();
    harness.dialogs.answerYes = true;
    harness.action("Exit")->trigger();
    QVERIFY(!harness.form.isVisible());
    QVERIFY2(!fifoWatch || !fifoWatch->hadToRelease(), "start-up or closing waited on the FIFO");

    QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), outsideBefore);
    if (occupant == Occupant::LinkToAFileOutside) {
        QCOMPARE(FileBytes(target), QByteArray(" 1 \r\n"));
    }
    const QFileInfo left(kSettingsFileName);
    if (replacedAtClosing) {
        // isFile() follows links and would be true for a link to a file as well, so isSymLink()
        // has to be asked too.
        QVERIFY2(!left.isSymLink() && left.isFile(), "a file of its own in the link's place");
        QCOMPARE(FileBytes(kSettingsFileName), SettingsFileBytes(!startsOn));
    } else {
        struct stat status {};
        // lstat looks at the name itself without opening it; reading the FIFO to check it could
        // block.
        QCOMPARE(::lstat(kSettingsFileName, &status), 0);
        QVERIFY2(S_ISFIFO(status.st_mode), "the FIFO is left as it was");
    }
}

void StartupAndClosingTest::helpOpensTheDocumentBesideTheProgram() {
    QList<QUrl> launched;
    QList<Qt::CursorShape> pointerDuring;
    // The opener has to exist before the harness that takes it, yet its callback looks at the
    // harness's window. The pointer is filled in below, before any key or menu entry can start the
    // callback.
    Harness* current = nullptr;
    DesktopDocumentOpener opener([&](const QUrl& url) {
        launched << url;
        pointerDuring << current->form.cursor().shape();
        return true;
    });
    Harness harness(opener);
    current = &harness;
    StartProgram(harness.form);

    QTest::keyClick(&harness.form, Qt::Key_F1);
    const QUrl beside =
        QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("Help.htm"));
    QCOMPARE(launched, QList<QUrl>{beside});
    // The shape is caught inside the launch: the pointer waits while the document is being opened
    // and is an arrow again afterwards.
    QCOMPARE(pointerDuring, QList<Qt::CursorShape>{Qt::WaitCursor});
    QCOMPARE(harness.form.cursor().shape(), Qt::ArrowCursor);

    // The menu entry opens the same document in the same way.
    harness.action("HelpCallHelp")->trigger();
    QCOMPARE(launched, QList<QUrl>({beside, beside}));
    QCOMPARE(pointerDuring, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));
    QCOMPARE(harness.form.cursor().shape(), Qt::ArrowCursor);
}

void StartupAndClosingTest::pointerComesBackWhenNothingOpens() {
    int launches = 0;
    // Searched in place of the program's own folder. It holds no help document, so the request
    // ends before the launcher is called and the count stays 0.
    QTemporaryDir emptyProgramDir;
    DesktopDocumentOpener opener(
        [&launches](const QUrl&) {
            ++launches;
            return false;
        },
        emptyProgramDir.path());
    Harness harness(opener);
    StartProgram(harness.form);

    harness.action("HelpCallHelp")->trigger();
    QCOMPARE(launches, 0);
    QCOMPARE(harness.form.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(harness.dialogs.errors.empty());
    QVERIFY(harness.dialogs.questions.empty());
    QVERIFY(harness.form.isVisible());
    // The failure shows no box of any kind, not even one that bypasses the fake dialogs.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void StartupAndClosingTest::aboutShowsOverTheMainWindowAndUsesItsOpener() {
    RecordingOpener opener;
    Harness harness(opener);
    StartProgram(harness.form);
    // Turns null by itself when the window is deleted, which is how the end of the test sees that
    // the About window is gone and not just hidden.
    QPointer<QWidget> about;
    // Queued before the About window opens: the trigger below does not return until that window
    // closes, so these steps run in its event loop.
    QTimer::singleShot(0, [&] {
        about = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<tavrix::ui::AboutDialog*>(about) != nullptr);
        QCOMPARE(about->parentWidget(), &harness.form);
        // The main window waits: its F1 does nothing while the About window is open.
        QTest::keyClick(&harness.form, Qt::Key_F1);
        auto* link = about->findChild<QLabel*>(QStringLiteral("Label1"));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
        // The key goes where a real one would, to the widget with the focus, or to the window
        // itself when none has it.
        QWidget* focus = about->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : about.data(), Qt::Key_Return);
    });
    harness.action("HelpAbout")->trigger();
    QVERIFY(about.isNull());
    const QString site = FromUtf8(tavrix::product::kSite);
    // A single entry proves two things: the click on the label opened the site, and F1 on the
    // blocked main window opened nothing.
    QCOMPARE(opener.opened, QStringList{site});
}

void StartupAndClosingTest::realProgramAsksWithItsOwnBox() {
    Program program;
    StartProgram(program.window());
    int asked = 0;
    // To be called before close(), which stays inside the box until it is answered. `button` is
    // captured by value because this call has returned by the time the timer fires.
    const auto answerWith = [&asked](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // Counted so that the test notices a box that never appeared; the checks in here would
            // then not have run against one.
            ++asked;
            QCOMPARE(box->windowTitle(), QStringLiteral("Запрос"));
            QCOMPARE(box->text(), QStringLiteral("Закрыть программу?"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            if (button == QMessageBox::Yes) {
                QTest::keyClick(box, Qt::Key_Return); // the default answers
            } else {
                box->button(button)->click();
            }
        });
    };
    answerWith(QMessageBox::No);
    program.window().close();
    QCOMPARE(asked, 1);
    QVERIFY(program.window().isVisible());
    QVERIFY(!QFile::exists(kSettingsFileName));

    answerWith(QMessageBox::Yes);
    program.window().close();
    QCOMPARE(asked, 2);
    QVERIFY(!program.window().isVisible());
    // No file existed at start, so the option was off, and that is what the Yes saves.
    QCOMPARE(FileBytes(kSettingsFileName), QByteArray::fromHex("2030200D0A"));
}

void StartupAndClosingTest::qtTextsComeInTheUsersLanguage() {
    // Tried first, while no translation is installed: a language without Qt texts must give false.
    QVERIFY(!InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Esperanto)));
    QVERIFY(InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian)));
    // Built after the Russian texts are installed, because the standard buttons get their captions
    // when they are made. The box is never shown.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Запрос"),
                    QStringLiteral("Закрыть программу?"), QMessageBox::Yes | QMessageBox::No);
    // Captions may carry an ampersand that marks the shortcut letter, so it is taken out before
    // comparing.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Да"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Нет"));
}

void StartupAndClosingTest::applicationCarriesTheProgramsIcon() {
    // The test's own main makes a plain QApplication, so the program's preparation is called here
    // by hand.
    PrepareApplication(*qApp);
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(256, 256)));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Tavrix"));
}

QTEST_MAIN(StartupAndClosingTest)
#include "StartupAndClosingTest.moc"
