// SPDX-License-Identifier: GPL-3.0-or-later
// The About window as a user meets it: its look, its picture with the version on the
// calculator's display, its flag, its link (with the mouse, the keyboard and assistive tools)
// and how it closes.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/support/RecordingOpener.hpp>
#include <tavrix/ui/AboutDialog.hpp>
#include <tavrix/ui/VersionDisplay.hpp>

using tavrix::support::RecordingOpener;
using tavrix::ui::AboutDialog;
using tavrix::ui::WithVersion;

namespace {

using tavrix::platform::FromUtf8;

// Builds the About window on a RecordingOpener and checks its widgets by object name, its pictures
// pixel by pixel and its link by what the opener recorded. Each test that needs a dialog makes its
// own, with the opener declared first so that it outlives the dialog. Pictures are brought to one
// format before FirstDifference() compares them. Where exec() or ShowAbout() blocks the test, a
// zero timer set beforehand presses the key from inside the dialog's own event loop.
QLabel* Label(const AboutDialog& about, const char* name) {
    return about.findChild<QLabel*>(QString::fromLatin1(name));
}

/// The calculator as the program carries it, its display empty.
QImage EmptyCalculator() {
    // The fixed format matters to the comparisons below: images of different formats can compare
    // as unequal even when they look the same.
    return QImage(QStringLiteral(":/tavrix/Image1.png")).convertToFormat(QImage::Format_ARGB32);
}

/// The display of the calculator, in the picture's pixels.
const QRect kDisplay(QPoint(9, 12), QPoint(61, 37));

/// "" when the two pictures are the same pixel for pixel, else the first pixel that differs.
QString FirstDifference(const QImage& actual, const QImage& expected) {
    // Has to come before the loops, which run over the size of actual and read expected at the
    // same places.
    if (actual.size() != expected.size()) {
        return QStringLiteral("sizes differ");
    }
    // Goes row by row, so the pixel reported is the topmost one that differs, and the leftmost in
    // that row.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                // Colours are written in hexadecimal as alpha, red, green, blue: opaque red reads
                // ffff0000.
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

/// Where a key pressed in `window` arrives.
QWidget* KeyTarget(QWidget* window) {
    // A window remembers which child has its focus even while it is not the active window, so this
    // works in both cases. With no such child the window itself gets the key.
    return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

/// Answers the next modal window with `key` once the event loop has shown it.
void PressInNextModal(Qt::Key key) {
    // Call this before the blocking exec(): the timer cannot fire until an event loop runs, and by
    // then the dialog is up. A failed QVERIFY leaves just the lambda, not the test that called
    // this function.
    QTimer::singleShot(0, [key] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        QTest::keyClick(KeyTarget(modal), key);
    });
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test: it fills the table of the test named before the suffix, which then runs once per row.
class AboutDialogTest : public QObject {
    Q_OBJECT

public:
    /// Before the application exists: the sizes below are pixels at 96 dpi, whatever the
    /// screen says.
    static void initMain() { qputenv("QT_FONT_DPI", "96"); }

private slots:
    void showsItsTextsInAFixedGreyDialog();
    void keepsEveryLabelInside();
    void paintsVersionFourAsItsPictureAlwaysShowedIt();
    void showsTheProductsVersionOnTheDisplay();
    void versionStaysOnTheDisplayOrLeavesItEmpty_data();
    void versionStaysOnTheDisplayOrLeavesItEmpty();
    void everyDigitHasAFaceOfItsOwn();
    void drawsTheFlagInThreeBands_data();
    void drawsTheFlagInThreeBands();
    void drawsTheSameFlagEachTime();
    void linkOpensExactlyItsOwnText();
    void enterClosesIt();
    void showAboutWaitsUntilItCloses();
    void tabReachesTheLinkAfterOk();
    void spaceOrEnterOnTheLinkOpensIt_data();
    void spaceOrEnterOnTheLinkOpensIt();
    void linkIsALinkForAssistiveTools();
    void heldKeyOnTheLinkOpensItOnce();
};

void AboutDialogTest::showsItsTextsInAFixedGreyDialog() {
    RecordingOpener opener;
    AboutDialog about(opener);
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
    QVERIFY(about.isModal());
    // Equal minimum and maximum sizes are what makes the dialog fixed.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    // The hint is a mask of two bits, so this holds when neither the minimise nor the maximise
    // button is asked for.
    QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(about.font().bold());
    QCOMPARE(about.font().pointSize(), 12);

    QCOMPARE(Label(about, "Label2_3")->text(),
             QStringLiteral("Автор: ") + FromUtf8(tavrix::product::kAuthor));
    QCOMPARE(Label(about, "Label2_4")->text(),
             QStringLiteral("E-mail: ") + FromUtf8(tavrix::product::kEmail));
    QCOMPARE(Label(about, "Label2_5")->text(), QStringLiteral("Сайт:"));
    // The version and the date are literals here, unlike the author, the address and the site,
    // which follow the product's constants.
    QCOMPARE(Label(about, "Label2_6")->text(), QStringLiteral("Версия: v4.0"));
    QCOMPARE(Label(about, "Label2_7")->text(), QStringLiteral("Дата: 5 августа 2008 год"));

    const QLabel* picture = Label(about, "Image1_0");
    QCOMPARE(picture->pixmap().size(), QSize(71, 126));
    // The label is exactly as large as its pixmap, so the picture is neither cropped nor padded.
    QCOMPARE(picture->size(), QSize(71, 126));

    const QLabel* link = Label(about, "Label1");
    QCOMPARE(link->text(), FromUtf8(tavrix::product::kSite));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    const auto* ok = about.findChild<QPushButton*>(QStringLiteral("OK"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());

    const QWidget* line1 = about.findChild<QWidget*>(QStringLiteral("Line1"));
    const QWidget* line2 = about.findChild<QWidget*>(QStringLiteral("Line2"));
    QCOMPARE(line1->height(), 1);
    // Both lines have the same width and height, the second one pixel lower, so together they make
    // a rule two pixels high.
    QCOMPARE(line2->geometry(), line1->geometry().translated(0, 1));
}

// The dialog is never shown, so the geometry checked is the one its constructor sets. A label's
// geometry is in its parent's coordinates, so the comparison suits labels placed directly in the
// dialog.
void AboutDialogTest::keepsEveryLabelInside() {
    RecordingOpener opener;
    AboutDialog about(opener);
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        QVERIFY2(about.rect().contains(label->geometry()), qPrintable(label->objectName()));
        // Labels that hold a picture have no text to cut off, so just their place is checked. A
        // text label narrower than its size hint would lose part of its text.
        if (!label->text().isEmpty()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
    }
}

void AboutDialogTest::paintsVersionFourAsItsPictureAlwaysShowedIt() {
    const QImage before(QStringLiteral(TAVRIX_UI_TEST_DATA "/Image1-4.0.png"));
    // Without this a missing reference file would show up as a difference in size, which hides the
    // cause.
    QVERIFY(!before.isNull());
    const QImage painted = WithVersion(EmptyCalculator(), "4.0");
    const QString difference =
        FirstDifference(painted, before.convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void AboutDialogTest::showsTheProductsVersionOnTheDisplay() {
    RecordingOpener opener;
    AboutDialog about(opener);
    const QImage shown =
        Label(about, "Image1_0")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage painted = WithVersion(EmptyCalculator(), tavrix::product::kVersion);
    // Guards the comparison below: a version that does not fit leaves the display empty, and the
    // dialog would then match the expected picture without showing any version.
    QVERIFY(painted != EmptyCalculator());
    // Through a pixmap as the label holds it, which rounds the half-transparent edge alike.
    const QImage expected =
        QPixmap::fromImage(painted).toImage().convertToFormat(QImage::Format_ARGB32);
    const QString difference = FirstDifference(shown, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The rows lie on both sides of the limit: 4.10 and 10.0 have three digits and one point and fit,
// 10.10 has a fourth digit and 4.0.1 a second point, and neither fits.
void AboutDialogTest::versionStaysOnTheDisplayOrLeavesItEmpty_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("fits");
    QTest::newRow("two digits after the point") << QStringLiteral("4.10") << true;
    QTest::newRow("two digits before it") << QStringLiteral("10.0") << true;
    QTest::newRow("three parts") << QStringLiteral("4.0.1") << false;
    QTest::newRow("two digits on both sides") << QStringLiteral("10.10") << false;
    QTest::newRow("a letter") << QStringLiteral("4.0a") << false;
    QTest::newRow("nothing") << QString() << false;
}

void AboutDialogTest::versionStaysOnTheDisplayOrLeavesItEmpty() {
    QFETCH(QString, version);
    QFETCH(bool, fits);
    const std::string text = version.toStdString();
    QCOMPARE(tavrix::ui::FitsTheDisplay(text), fits);
    const QImage empty = EmptyCalculator();
    const QImage painted = WithVersion(empty, text);
    // A version that does not fit must leave the picture untouched, not cut short or partly drawn,
    // so there is no ink to measure.
    if (!fits) {
        QCOMPARE(painted, empty);
        return;
    }
    // Shows that the text given is the one drawn, not a fixed 4.0.
    QVERIFY(painted != WithVersion(empty, "4.0"));
    // Grows into the smallest rectangle around the changed pixels. The display runs from (9, 12)
    // to (61, 37), so the ink has to stay within (10, 13) to (60, 36). If nothing changed, the
    // rectangle stays null and contains() refuses it.
    QRect inked;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            if (painted.pixel(x, y) != empty.pixel(x, y)) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    // A column of the display's green is left on either side, and the rows above and below.
    QVERIFY2(kDisplay.adjusted(1, 1, -1, -1).contains(inked), qPrintable(version));
}

// Compares each digit's picture with those of the digits before it, so a failure names the later
// digit of the pair. Two digits left undrawn would count as alike too.
void AboutDialogTest::everyDigitHasAFaceOfItsOwn() {
    const QImage empty = EmptyCalculator();
    QList<QImage> faces;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The view covers the single character, which has no terminating zero, so its length must
        // be given.
        const QImage face = WithVersion(empty, std::string_view(&digit, 1));
        QVERIFY2(!faces.contains(face), qPrintable(QString(QChar::fromLatin1(digit))));
        faces.append(face);
    }
}

// The rows sit on either side of each border. The bands are not equal: white takes rows 0 to 14,
// blue 15 to 30 and red 31 to 44, which is 15 + 16 + 14 = 45 rows.
void AboutDialogTest::drawsTheFlagInThreeBands_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    const QColor white(255, 255, 255);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    QTest::newRow("top row") << 0 << white;
    QTest::newRow("last white row") << 14 << white;
    QTest::newRow("first blue row") << 15 << blue;
    QTest::newRow("last blue row") << 30 << blue;
    QTest::newRow("first red row") << 31 << red;
    QTest::newRow("bottom row") << 44 << red;
}

void AboutDialogTest::drawsTheFlagInThreeBands() {
    QFETCH(int, row);
    QFETCH(QColor, colour);
    RecordingOpener opener;
    AboutDialog about(opener);
    const QImage flag = about.flag().toImage();
    QCOMPARE(flag.size(), QSize(80, 45));
    // What is on the screen, not only what was drawn: Picture1 as it paints itself.
    const QImage shown = about.findChild<QLabel*>(QStringLiteral("Picture1"))->grab().toImage();
    // The left edge, the middle and the right edge, so a band that stops short of a side is
    // noticed.
    for (const int column : {0, 40, 79}) {
        QCOMPARE(flag.pixelColor(column, row), colour);
        // Scales the position to the grabbed picture, which is larger on a high-density screen. At
        // twice the density it is 160 by 90, and column 79, row 44 becomes (158, 88); at normal
        // density nothing changes.
        QCOMPARE(shown.pixelColor(column * shown.width() / 80, row * shown.height() / 45), colour);
    }
}

void AboutDialogTest::drawsTheSameFlagEachTime() {
    RecordingOpener opener;
    QImage first;
    {
        // The first dialog is gone before the second is built; the image is kept by value and
        // outlives it.
        AboutDialog about(opener);
        first = about.flag().toImage();
    }
    AboutDialog again(opener);
    QCOMPARE(again.flag().toImage(), first);
    // A null pixmap has the cache key 0, so this rules out two missing flags passing as equal.
    QVERIFY(again.flag().cacheKey() != 0);
}

void AboutDialogTest::linkOpensExactlyItsOwnText() {
    RecordingOpener opener;
    AboutDialog about(opener);
    auto* link = about.findChild<QLabel*>(QStringLiteral("Label1"));
    // The opener notes the cursor of each widget listed here while it opens something, in this
    // order, hence the two shapes expected below.
    opener.watched = {&about, link};
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
    QCOMPARE(opener.opened, QStringList{link->text()});
    const std::vector<Qt::CursorShape> during{Qt::WaitCursor, Qt::WaitCursor};
    QCOMPARE(opener.cursorsDuring.front(), during);
    // The wait cursor must be gone once the opener returns, and each widget must have its own
    // shape back: the arrow on the dialog, the hand on the link.
    QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    // A press on the link released away from it is a change of mind, not a click.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    // The point lies outside the label, yet the label still gets the release because it got the
    // press. The count stays at the one opening made by the click above.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(opener.opened.size(), 1);
}

void AboutDialogTest::enterClosesIt() {
    RecordingOpener opener;
    AboutDialog about(opener);
    // Has to be set up before exec(), which returns when the key has closed the dialog.
    PressInNextModal(Qt::Key_Return);
    QCOMPARE(about.exec(), int(QDialog::Accepted));
    // Shows that Enter went to the OK button and not to the link.
    QVERIFY(opener.opened.isEmpty());
}

void AboutDialogTest::showAboutWaitsUntilItCloses() {
    RecordingOpener opener;
    QWidget mainWindow;
    mainWindow.show();
    QPointer<QWidget> seen;
    // Runs inside ShowAbout(), which has not returned yet, so the captured locals are still alive.
    QTimer::singleShot(0, [&seen, &mainWindow] {
        seen = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<AboutDialog*>(seen) != nullptr);
        QCOMPARE(seen->parentWidget(), &mainWindow);
        QTest::keyClick(KeyTarget(seen), Qt::Key_Enter);
    });
    // Blocks until the timer's key closes the dialog. seen is a QPointer, so it turns null when
    // the dialog is destroyed, not merely hidden.
    tavrix::ui::ShowAbout(opener, &mainWindow);
    QVERIFY(seen.isNull()); // closed, and gone with its call
}

void AboutDialogTest::tabReachesTheLinkAfterOk() {
    RecordingOpener opener;
    AboutDialog about(opener);
    about.show();
    // Waits for an active window, not just a visible one, because the application has a focus
    // widget only while one of its windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("OK"));
    QCOMPARE(QApplication::focusWidget(), ok);

    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Label(about, "Label1"));
    // The second Tab comes back to OK, so the button and the link are the only two stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(opener.opened.isEmpty());
}

void AboutDialogTest::spaceOrEnterOnTheLinkOpensIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's key differs from the main one in both its code and its modifier, so the
    // modifier has its own column.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void AboutDialogTest::spaceOrEnterOnTheLinkOpensIt() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    RecordingOpener opener;
    AboutDialog about(opener);
    QLabel* link = Label(about, "Label1");
    opener.watched = {&about, link};
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // Reaches the link from OK, which has the focus at the start, as a keyboard user would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);

    QTest::keyClick(link, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(opener.opened, QStringList{link->text()});
    const std::vector<Qt::CursorShape> during{Qt::WaitCursor, Qt::WaitCursor};
    QCOMPARE(opener.cursorsDuring.front(), during);
    // OK is the default button, so an Enter that the link let through would close the dialog.
    QVERIFY2(about.isVisible(), "following the link leaves the window open");
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void AboutDialogTest::heldKeyOnTheLinkOpensItOnce() {
    RecordingOpener opener;
    AboutDialog about(opener);
    QLabel* link = Label(about, "Label1");
    opener.watched = {&about, link};
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    link->setFocus();
    // Sends single events, since keyClick() pairs each press with a release and could not imitate
    // a held key. sendEvent() returns after delivery, so the counts can be checked at once.
    const auto send = [link](QEvent::Type type, bool autoRepeat) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QApplication::sendEvent(link, &key);
    };

    // Held as the X server repeats it when asked: presses with no release between, not
    // marked as repeated; and as Qt marks a repeat it recognises.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyPress, false);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    // Three presses before one release count as one opening.
    QCOMPARE(opener.opened.size(), 1);

    // The release above ended the hold, so a new press opens the link again.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    QCOMPARE(opener.opened.size(), 2);
}

void AboutDialogTest::linkIsALinkForAssistiveTools() {
    RecordingOpener opener;
    AboutDialog about(opener);
    QLabel* link = Label(about, "Label1");
    // Qt's accessibility layer owns this interface, so the test must not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Link);
    QCOMPARE(face->text(QAccessible::Name), link->text());
    QVERIFY(face->state().focusable);
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    // Presses the link through the accessibility interface alone: the dialog is not shown, and no
    // mouse or key event is sent.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opener.opened, QStringList{link->text()});
}

// Calls initMain() before it creates the application, which is why the font density set there
// takes effect.
QTEST_MAIN(AboutDialogTest)
#include "tst_AboutDialog.moc"
