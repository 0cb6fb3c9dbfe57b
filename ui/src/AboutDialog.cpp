// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettering.hpp"
#include "LinkLabel.hpp"
#include "WaitCursor.hpp"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <tavrix/platform/DocumentOpener.hpp>
#include <tavrix/platform/Twips.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/ui/AboutDialog.hpp>
#include <tavrix/ui/VersionDisplay.hpp>

namespace tavrix::ui {

namespace {

// The window's layout, in twips.
constexpr int kClientWidth = 5010;
constexpr int kClientHeight = 3030;
constexpr int kLabelLeft = 1560;
constexpr int kLabelHeight = 300;
// Row i of the labels starts at 120 + 360 * i, so the third one has its top at 840. placeLabels
// gives the link that 840 as a number of its own, so a new step must change it too.
constexpr int kLabelStep = 360;
constexpr int kRuleLeft = 120;
constexpr int kRuleRight = 4800;
constexpr int kRuleTop = 2160;

// At 96 dpi a pixel is 15 twips, so the flag label's 1200 by 675 twips are exactly these 80 by 45
// pixels. At other densities the label scales the picture.
constexpr QSize kFlagPixels{80, 45};
const QColor kGrey{192, 192, 192};
const QColor kLinkBlue{0, 0, 192};

using platform::FromUtf8;
using platform::Twips;

// Checked while compiling, because placePictures draws this same version into the calculator
// picture without testing its length.
static_assert(FitsTheDisplay(product::kVersion),
              "the version must fit the display of the About window's calculator");

QFont AboutFont() {
    QFont font = Lettering(12, true);
    // The narrow cut where there is one: the layout's 12 points were measured for a narrow font.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

/// A fixed grey face with black text, whatever the desktop's colour scheme.
QPalette AboutPalette(QPalette palette) {
    // Setting a role without naming a group sets it for the active, inactive and disabled states
    // alike, so the face stays the same when the window loses the focus.
    for (const auto role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, kGrey);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, Qt::black);
    }
    return palette;
}

/// A box given by two opposite corners, both inside it, filled and outlined in one colour.
void DrawBox(QPainter& painter, QPoint corner1, QPoint corner2, const QColor& colour) {
    // A QRect made from two points includes both of them: (0, 15) and (79, 30) give a box 80 wide
    // and 16 high.
    painter.fillRect(QRect(corner1, corner2).normalized(), colour);
}

QWidget* MakeLine(QWidget* parent, const QString& name, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // A plain child widget paints no background of its own. With this flag Qt fills it with the
    // palette's Window colour, which is all there is to see of the line.
    line->setAutoFillBackground(true);
    return line;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as it is.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The opener is kept by reference and used on a click, so it must outlive the dialog. The steps in
// the body depend on their order: placeButton needs the link for the tab order, fitAndCentre needs
// the labels, the rule and the button in place, and drawFlag needs the flag's label.
AboutDialog::AboutDialog(platform::DocumentOpener& opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      opener_(opener) {
    setObjectName(QStringLiteral("frmOprog"));
    setWindowTitle(QStringLiteral("О программе"));
    setModal(true);
    // Set before any child exists: the labels take the font over from the dialog, and placeLabels
    // measures their widths with it.
    setFont(AboutFont());
    setPalette(AboutPalette(palette()));
    setAutoFillBackground(true);

    // One scale, the vertical one, serves both directions, so the layout keeps its proportions.
    const Twips twips{logicalDpiY()};
    placePictures(twips);
    placeLabels(twips);
    placeRule(twips);
    placeButton(twips);
    fitAndCentre(twips);
    drawFlag();
}

void AboutDialog::placePictures(const Twips& twips) {
    picture_ = MakeLabel(this, QStringLiteral("Image1_0"), {});
    const QImage calculator(QStringLiteral(":/tavrix/Image1.png"));
    picture_->setPixmap(QPixmap::fromImage(WithVersion(calculator, product::kVersion)));
    picture_->setScaledContents(true);
    picture_->setGeometry(twips.rect(240, 120, 1065, 1890));

    // Stays empty until drawFlag gives it its pixmap.
    flagPicture_ = MakeLabel(this, QStringLiteral("Picture1"), {});
    flagPicture_->setScaledContents(true);
    flagPicture_->setGeometry(twips.rect(120, 2280, 1200, 675));
}

void AboutDialog::placeLabels(const Twips& twips) {
    const QString texts[] = {QStringLiteral("Автор: ") + FromUtf8(product::kAuthor),
                             QStringLiteral("E-mail: ") + FromUtf8(product::kEmail),
                             QStringLiteral("Сайт:"),
                             QStringLiteral("Версия: ") + FromUtf8(product::kVersionLabel),
                             QStringLiteral("Дата: ") + FromUtf8(product::kReleaseDateText)};
    // The count comes from factLabels_, which must not have more elements than texts. The object
    // names start at Label2_3.
    for (int i = 0; i < static_cast<int>(factLabels_.size()); ++i) {
        QLabel* label = MakeLabel(this, QStringLiteral("Label2_%1").arg(i + 3), texts[i]);
        // adjustSize is called for the width the text needs. The height it finds is dropped for
        // the fixed 300 twips, 20 pixels at 96 dpi.
        label->adjustSize();
        label->setGeometry(QRect(twips.point(kLabelLeft, 120 + kLabelStep * i),
                                 QSize(label->width(), twips.px(kLabelHeight))));
        factLabels_[static_cast<std::size_t>(i)] = label;
    }

    siteLink_ = new LinkLabel(FromUtf8(product::kSite), this);
    siteLink_->setObjectName(QStringLiteral("Label1"));
    QFont font = siteLink_->font();
    font.setUnderline(true);
    siteLink_->setFont(font);
    QPalette palette = siteLink_->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    siteLink_->setPalette(palette);
    // Measured after the underlined font is set, since the width found here is the one the link
    // keeps.
    siteLink_->adjustSize();
    // Right after "Сайт:", with a blank's room, however wide that came out.
    const int left =
        std::max(twips.px(2280), factLabels_[2]->geometry().right() + 1 + twips.px(60));
    // The link shares the third row with "Сайт:". At 96 dpi its planned left edge is 152 pixels. A
    // label whose last pixel is 153 pushes it to 153 + 1 + 4 = 158.
    siteLink_->setGeometry(left, twips.px(840), siteLink_->width(), twips.px(kLabelHeight));
    connect(siteLink_, &LinkLabel::clicked, this, &AboutDialog::openSite);
}

void AboutDialog::placeRule(const Twips& twips) {
    // A dark line with a light one right under it: the rule looks cut into the face.
    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    // Both colours come from the application's palettes, as the dialog's own has been overwritten
    // with the fixed grey and black.
    const QColor windowBackground = QApplication::palette().color(QPalette::Base);
    darkRule_ = MakeLine(this, QStringLiteral("Line1"), menuText);
    lightRule_ = MakeLine(this, QStringLiteral("Line2"), windowBackground);
    const int left = twips.px(kRuleLeft);
    // The right end belongs to the line: at 96 dpi it runs from pixel 8 to pixel 320, which is 313
    // pixels.
    const int width = twips.px(kRuleRight) - left + 1;
    const int top = twips.px(kRuleTop);
    // Each line is one pixel high at every density, so the light one always touches the dark one.
    darkRule_->setGeometry(left, top, width, 1);
    lightRule_->setGeometry(left, top + 1, width, 1);
}

void AboutDialog::placeButton(const Twips& twips) {
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OK"));
    okButton_->setGeometry(twips.rect(3480, 2340, 1335, 495));
    // Enter presses the default button, which closes the dialog through accept.
    okButton_->setDefault(true);
    okButton_->setFocus();
    // OK first, then the link: Tab from the button reaches the address.
    QWidget::setTabOrder(okButton_, siteLink_);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::fitAndCentre(const Twips& twips) {
    // The layout's width was made for a narrower font: never let a label run off the edge,
    // and let the rule and the button follow the right edge when it moves.
    const int planned = twips.px(kClientWidth);
    // Starts at the planned width and only grows. At 96 dpi that is 334 pixels; a label whose last
    // pixel is 350 asks for 350 + 1 + 8 = 359, which makes extra 25.
    int width = planned;
    for (const QLabel* label : findChildren<QLabel*>()) {
        width = std::max(width, label->geometry().right() + 1 + twips.px(kRuleLeft));
    }
    // Zero when every label fits, and then the rule and the button stay where they were placed.
    const int extra = width - planned;
    for (QWidget* line : {darkRule_, lightRule_}) {
        line->resize(line->width() + extra, line->height());
    }
    okButton_->move(okButton_->x() + extra, okButton_->y());
    // The size is fixed before the window is centred, because rect() below must already have its
    // final width and height.
    setFixedSize(width, twips.px(kClientHeight));

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void AboutDialog::drawFlag() {
    // Three stripes on a white ground: rows 0 to 14 stay white, 15 to 30 become blue, and red
    // fills the rest from row 31. The fill comes before the painter is opened, as a pixmap must
    // not be filled while it is painted on.
    flag_ = QPixmap(kFlagPixels);
    flag_.fill(Qt::white);
    QPainter painter(&flag_);
    DrawBox(painter, {0, 15}, {79, 30}, QColor(0, 0, 255));
    DrawBox(painter, {0, 31}, {79, 45}, QColor(255, 0, 0));
    // Ends the painting before the label takes the pixmap, so that nothing is still drawing on it.
    painter.end();
    flagPicture_->setPixmap(flag_);
}

void AboutDialog::openSite() {
    // The pointer stands over the link itself, which has a pointer of its own.
    const WaitCursor overWindow(this);
    const WaitCursor overLink(siteLink_);
    // The text shown is also what gets opened, so the label has to hold the complete address. Both
    // wait cursors live until the function returns and so span this call.
    opener_.openDocument(siteLink_->text());
}

// exec runs its own event loop and returns when the dialog is closed. The dialog lives on the
// stack and is gone before its parent could delete it.
void ShowAbout(platform::DocumentOpener& opener, QWidget* mainWindow) {
    AboutDialog about(opener, mainWindow);
    about.exec();
}

} // namespace tavrix::ui
