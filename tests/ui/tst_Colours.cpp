// SPDX-License-Identifier: GPL-3.0-or-later
// Every text on its background reaches 4.5:1, on Fusion's standard palette and on a dark one:
// the field and its selection, the headings and the answer line, the lists, the keys before,
// during and after a press, the menus, the tooltips and the About window. Where a colour is
// fixed (the pressed key's green, the About window's grey) the text follows it. Pairs are read
// from the controls' palettes, and where the text is drawn by hand or by the style, from what
// the control paints.

#include "WindowUnderTest.hpp"

#include <QHash>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <memory>
#include <tavrix/ui/AboutDialog.hpp>
#include <tavrix/ui/Contrast.hpp>
#include <tavrix/ui/StepListView.hpp>

using namespace tavrix::ui;
using namespace tavrix::ui::testing;

// Test data columns store their values by meta type, and palettes() below declares a column of
// QPalette.
Q_DECLARE_METATYPE(QPalette)

namespace {

// The caller owns the style that the factory creates. The palette is returned by value, so it
// outlives the style, which is destroyed on return.
QPalette FusionPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// Starts from Fusion's palette and replaces eight roles. Roles not listed here, the tooltip's
// among them, keep Fusion's colours.
QPalette DarkPalette() {
    QPalette dark = FusionPalette();
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, 0x2b2b2b},    {QPalette::WindowText, 0xe0e0e0},
        {QPalette::Base, 0x1e1e1e},      {QPalette::Text, 0xe0e0e0},
        {QPalette::Button, 0x353535},    {QPalette::ButtonText, 0xe0e0e0},
        {QPalette::Highlight, 0x3d7ac7}, {QPalette::HighlightedText, 0xffffff}};
    for (const auto& [role, colour] : roles) {
        // Without a colour group, setColor writes the role for the active, inactive and disabled
        // groups alike, so the inactive pairs checked later are dark too.
        dark.setColor(role, QColor::fromRgb(colour));
    }
    return dark;
}

/// The application's palette for one test, put back afterwards.
class ApplicationPalette {
public:
    // The old palette is saved in the initialiser, before the body replaces it. Declare the object
    // ahead of the window or dialog under test, so that these are created with the new palette.
    explicit ApplicationPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    // Runs on an early return from a failed QVERIFY as well, so one failed row does not pass its
    // palette on to the next.
    ~ApplicationPalette() { QApplication::setPalette(saved_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette saved_;
};

/// The contrast of what is drawn in `area`: its most common colour is the background, and the
/// colour that stands out from it most is the text's.
double PaintedContrast(const QImage& image, const QRect& area) {
    // Suppose 900 pixels are white, 80 black and 20 grey from smoothed edges: white becomes the
    // background, and the result is white against black, since the greys stand out less. Anything
    // else inside the area, such as a border, would count as text too, which is why callers shrink
    // their rectangles.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1.0 is the ratio of a colour with itself. An area painted in one colour therefore returns
    // 1.0 and fails the check, so text that was not drawn at all cannot pass.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best =
            std::max(best, ContrastRatio(QColor::fromRgb(background), QColor::fromRgb(it.key())));
    }
    return best;
}

// Grabbing renders the widget into an image even when it is not on the screen, which the About
// window's test relies on.
double PaintedContrast(QWidget& widget, const QRect& area) {
    const QImage image = widget.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    // The area is in the widget's logical coordinates and the image in device pixels. At a ratio
    // of 2, a 100x20 area at (4, 4) becomes 200x40 at (8, 8).
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    return PaintedContrast(image, pixels);
}

// Takes pairs with the text role first and the background role second. A failed QVERIFY2 returns
// from this helper alone: the failure is recorded and the remaining pairs are skipped, but the
// calling test goes on.
void CheckPalettePairs(
    const QWidget& widget, const QString& name,
    std::initializer_list<std::pair<QPalette::ColorRole, QPalette::ColorRole>> roles) {
    // The inactive group is what a window shows while another one has the focus. Disabled colours
    // are not checked.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [text, background] : roles) {
            const QPalette& palette = widget.palette();
            const double ratio =
                ContrastRatio(palette.color(group, text), palette.color(group, background));
            const QMetaEnum roleNames = QMetaEnum::fromType<QPalette::ColorRole>();
            const QMetaEnum groupNames = QMetaEnum::fromType<QPalette::ColorGroup>();
            // The first arg call fills %1 to %4 with strings and leaves %5 for the ratio with two
            // decimals, giving for example "Primer, Text on Base, Active: 4.27:1".
            QVERIFY2(ratio >= kReadableContrast,
                     qPrintable(QStringLiteral("%1, %2 on %3, %4: %5:1")
                                    .arg(name, QLatin1StringView(roleNames.valueToKey(text)),
                                         QLatin1StringView(roleNames.valueToKey(background)),
                                         QLatin1StringView(groupNames.valueToKey(group)))
                                    .arg(ratio, 0, 'f', 2)));
        }
    }
}

// A macro rather than a function, so that a failed QVERIFY2 returns from the place that uses it
// and reports that line. The do/while wrapper makes it a single statement.
#define CHECK_PAINTED(widget, area, what)                                                          \
    do {                                                                                           \
        const double ratio = PaintedContrast(widget, area);                                        \
        QVERIFY2(ratio >= kReadableContrast,                                                       \
                 qPrintable(QStringLiteral("%1: %2:1").arg(what).arg(ratio, 0, 'f', 2)));          \
    } while (false)

} // namespace

// Every test here runs once per palette: it fetches the row's palette, installs it through
// ApplicationPalette, then opens what it measures. The order matters, because the controls have to
// be created under the palette being tested.
class ColoursTest : public WindowTest {
    Q_OBJECT

private slots:
    void fieldHeadingsAndListsAreReadable_data() { palettes(); }
    void fieldHeadingsAndListsAreReadable();
    void keysAreReadableBeforeDuringAndAfterAPress_data() { palettes(); }
    void keysAreReadableBeforeDuringAndAfterAPress();
    void menusAreReadable_data() { palettes(); }
    void menusAreReadable();
    void aboutWindowIsReadable_data() { palettes(); }
    void aboutWindowIsReadable();
    void writtenPartsStandApartAndAreReadable_data() { palettes(); }
    void writtenPartsStandApartAndAreReadable();

private:
    // Shared by all the _data slots. The column's name must stay equal to the variable name in the
    // tests' QFETCH, which looks the value up by it.
    static void palettes() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Fusion") << FusionPalette();
        QTest::newRow("dark") << DarkPalette();
    }
};

void ColoursTest::fieldHeadingsAndListsAreReadable() {
    QFETCH(QPalette, palette);
    const ApplicationPalette scope(palette);
    WindowUnderTest& tested = reopenWindow(true);
    const auto text = std::pair(QPalette::Text, QPalette::Base);
    const auto selected = std::pair(QPalette::HighlightedText, QPalette::Highlight);
    const auto label = std::pair(QPalette::WindowText, QPalette::Window);

    CheckPalettePairs(tested.expressionField(), QStringLiteral("Primer"), {text, selected});
    for (const char* name : {"Label1", "DirT", "Label2", "Otvet"}) {
        CheckPalettePairs(*tested.window().findChild<QLabel*>(QString::fromLatin1(name)),
                          QString::fromLatin1(name), {label});
    }
    for (const char* name : {"DirC", "DirPr"}) {
        CheckPalettePairs(tested.list(name), QString::fromLatin1(name), {text, selected});
    }
    // Tooltips have a palette of their own, shared by the application, so there is no widget to
    // hand to CheckPalettePairs.
    const QPalette tips = QToolTip::palette();
    QVERIFY(ContrastRatio(tips.color(QPalette::ToolTipText), tips.color(QPalette::ToolTipBase)) >=
            kReadableContrast);

    // The selection as the field paints it.
    tested.type(QStringLiteral("1234567"));
    tested.expressionField().selectAll();
    ExpressionField& field = tested.expressionField();
    // The 4-pixel inset keeps the field's outer edge, where a frame may be drawn, out of the
    // sample.
    CHECK_PAINTED(field, field.rect().adjusted(4, 4, -4, -4), "the field's selected text");
}

void ColoursTest::keysAreReadableBeforeDuringAndAfterAPress() {
    QFETCH(QPalette, palette);
    const ApplicationPalette scope(palette);
    WindowUnderTest& tested = reopenWindow(true);
    KeyLabel& seven = tested.key(7);
    const QRect inside = seven.contentsRect().adjusted(2, 2, -2, -2);
    // Compares the colours the key reports and then those it really paints, so a paint routine
    // that ignores textColour() is noticed. A failure returns from the lambda alone, and the later
    // states are still checked.
    const auto check = [&](const char* state) {
        QVERIFY2(ContrastRatio(seven.textColour(), seven.face()) >= kReadableContrast, state);
        CHECK_PAINTED(seven, inside, state);
    };

    check("before the first press");
    // Press and release are sent separately so that the key can be grabbed while it is held down.
    QTest::mousePress(&seven, Qt::LeftButton);
    // This light green is the same under both palettes. The dark palette's button text, 0xe0e0e0,
    // would be nearly invisible on it, so the pressed key needs a text colour chosen for its face.
    QCOMPARE(seven.face(), QColor(192, 255, 192));
    check("pressed");
    QTest::mouseRelease(&seven, Qt::LeftButton);
    check("released");
}

void ColoursTest::menusAreReadable() {
    QFETCH(QPalette, palette);
    const ApplicationPalette scope(palette);
    WindowUnderTest& tested = reopenWindow(true);
    QMenuBar& bar = *tested.window().menuBar();
    QMenu& edit = *tested.window().findChild<QMenu*>(QStringLiteral("Edit"));
    CHECK_PAINTED(bar, bar.actionGeometry(edit.menuAction()).adjusted(2, 2, -2, -2), "Правка");

    // popup() returns at once, where exec() would block the test. The wait that follows lets the
    // menu be laid out before its entries' rectangles are read.
    edit.popup(tested.window().mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QAction& bracket = tested.action("EditSkopki");
    QAction& selectAll = tested.action("EditAll");
    // Highlights one entry and leaves the other plain, so both looks can be measured in the same
    // open menu.
    edit.setActiveAction(&selectAll);
    CHECK_PAINTED(edit, edit.actionGeometry(&bracket).adjusted(4, 2, -4, -2), "a menu entry");
    CHECK_PAINTED(edit, edit.actionGeometry(&selectAll).adjusted(4, 2, -4, -2),
                  "the highlighted menu entry");
    edit.close();
}

void ColoursTest::aboutWindowIsReadable() {
    QFETCH(QPalette, palette);
    const ApplicationPalette scope(palette);
    // Painted without being shown: shown, it would be modal.
    AboutDialog about(tested_->opener);

    // Labels without text have nothing to read and are passed over.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            CheckPalettePairs(*label, label->objectName(),
                              {std::pair(QPalette::WindowText, QPalette::Window)});
        }
    }
    auto& ok = *about.findChild<QPushButton*>(QStringLiteral("OK"));
    CheckPalettePairs(ok, QStringLiteral("OK"),
                      {std::pair(QPalette::ButtonText, QPalette::Button)});
    CHECK_PAINTED(ok, ok.rect().adjusted(6, 6, -6, -6), "OK");
    QLabel& link = *about.findChild<QLabel*>(QStringLiteral("Label1"));
    // The loop above compares WindowText with Window, which says nothing about a colour set in the
    // text itself, so the address is also measured as painted.
    CHECK_PAINTED(link, link.rect(), "the address");
}

/// How many pixels of `area` in `widget`'s painting are exactly `colour`.
int PixelsOf(QWidget& widget, const QRect& area, const QColor& colour) {
    // Matching is exact, so the blended pixels at the edges of letters are not counted. The result
    // tells whether a colour is present, not how large the text is.
    const QImage image = widget.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    int count = 0;
    for (int y = int(area.top() * scale); y <= int(area.bottom() * scale); ++y) {
        for (int x = int(area.left() * scale); x <= int(area.right() * scale); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

void ColoursTest::writtenPartsStandApartAndAreReadable() {
    QFETCH(QPalette, palette);
    const ApplicationPalette scope(palette);
    // With false, the calculation leaves no row selected, and the check of row 0 needs it
    // unselected.
    WindowUnderTest& tested = reopenWindow(false);
    // The steps leave the remainders 2*7-5, 14-5 and 9, so rows 0 and 1 both hold a freshly
    // written part, 7 and 14, beside older text.
    tested.type(QStringLiteral("2*(3+4)-5"));
    tested.pressEnter();
    StepListView& remainders = tested.list("DirPr");
    const QColor mark = WrittenMarkColour(remainders.palette());
    const QColor text = remainders.palette().color(QPalette::Text);
    QVERIFY(ContrastRatio(mark, remainders.palette().color(QPalette::Base)) >= kReadableContrast);
    // Equal colours give a ratio of 1. If the mark matched the ordinary text, the pixel count
    // below would be above zero without any mark having been painted.
    QVERIFY2(ContrastRatio(mark, text) > 1.5, "the mark's colour is one of its own");

    // An unselected row paints its written part in the mark's colour...
    const QRect first = remainders.visualRect(remainders.model()->index(0, 0));
    QVERIFY(PixelsOf(remainders, first, mark) > 0);
    CHECK_PAINTED(remainders, first.adjusted(2, 1, -2, -1), "an unselected row with its mark");

    // ...and a selected one in bold alone, readable on the selection.
    tested.selectLine("DirPr", 1);
    const QRect second = remainders.visualRect(remainders.model()->index(1, 0));
    // Row 1 has a written part too, so a count of zero shows that selecting the row drops the
    // mark's colour, which was chosen against Base and not against Highlight.
    QCOMPARE(PixelsOf(remainders, second, mark), 0);
    CHECK_PAINTED(remainders, second.adjusted(2, 1, -2, -1), "a selected row with its mark");
}

QTEST_MAIN(ColoursTest)
#include "tst_Colours.moc"
