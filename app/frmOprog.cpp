/*
 * Builds the About window from a layout given in twips, scaled by the logical dpi, and shows it
 * modally. The constructor sets font and colours first, since the labels are measured with that
 * font, then places the pictures, labels, rule and button. Only then can fitAndCentre widen the
 * window for a long label and shift what hangs on the right edge; Load comes last and draws the
 * flag into Picture1. A click on the web address goes through Label1_Click to the opener.
 */
#include "app/frmOprog.hpp"

#include "app/DocumentOpener.hpp"
#include "app/LinkLabel.hpp"
#include "app/Twips.hpp"
#include "app/WaitCursor.hpp"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <tavrix/product/ProductInfo.hpp>

namespace tavrix::app {

namespace {

// The window's layout, in twips.
constexpr int kClientWidth = 5010;
// A twip is 1/1440 inch. At 96 dpi 15 of them make a pixel, so the client area comes to 334 by 202
// pixels.
constexpr int kClientHeight = 3030;
constexpr int kLabelLeft = 1560;
constexpr int kLabelHeight = 300;
constexpr int kLabelStep = 360;
constexpr int kRuleLeft = 120;
constexpr int kRuleRight = 4800;
constexpr int kRuleTop = 2160;

// Picture1's 1200 by 675 twips are exactly this size at 96 dpi; at other densities its scaled
// contents stretch the flag.
constexpr QSize kFlagPixels{80, 45};
const QColor kGrey{192, 192, 192};
const QColor kLinkBlue{0, 0, 192};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont AboutFont() {
    QFont font;
    // Tried in this order; the style hint below guides the choice when none of them is installed.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")});
    font.setStyleHint(QFont::SansSerif);
    // The narrow cut where there is one: the layout's 12 points were measured for a narrow font.
    font.setStretch(QFont::SemiCondensed);
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

/// A fixed grey face with black text, whatever the desktop's colour scheme.
QPalette AboutPalette(QPalette palette) {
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
    // A QRect made from two points includes both, so rows 15 and 30 give a box 16 rows high.
    // normalized() lets the corners come in either order.
    painter.fillRect(QRect(corner1, corner2).normalized(), colour);
}

QWidget* MakeLine(QWidget* parent, const QString& name, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // Without this a plain child widget paints no background, and the line's colour would not
    // show.
    line->setAutoFillBackground(true);
    return line;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmOprog::frmOprog(DocumentOpener& opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_opener(opener) {
    setObjectName(QStringLiteral("frmOprog"));
    setWindowTitle(QStringLiteral("О программе"));
    setModal(true);
    setFont(AboutFont());
    setPalette(AboutPalette(palette()));
    setAutoFillBackground(true);

    const Twips twips{logicalDpiY()};
    // The four place calls must all come before fitAndCentre, which measures the labels and uses
    // Line1, Line2 and OK without a null check.
    placePictures(twips);
    placeLabels(twips);
    placeRule(twips);
    placeButton(twips);
    fitAndCentre(twips);
    Load();
}

void frmOprog::placePictures(const Twips& twips) {
    Image1 = MakeLabel(this, QStringLiteral("Image1_0"), {});
    Image1->setPixmap(QPixmap(QStringLiteral(":/tavrix/Image1.png")));
    Image1->setScaledContents(true);
    Image1->setGeometry(twips.rect(240, 120, 1065, 1890));

    Picture1 = MakeLabel(this, QStringLiteral("Picture1"), {});
    Picture1->setScaledContents(true);
    Picture1->setGeometry(twips.rect(120, 2280, 1200, 675));
}

void frmOprog::placeLabels(const Twips& twips) {
    const QString texts[] = {QStringLiteral("Автор: ") + Text(product::kAuthor),
                             QStringLiteral("E-mail: ") + Text(product::kEmail),
                             QStringLiteral("Сайт:"),
                             QStringLiteral("Версия: ") + Text(product::kVersionLabel),
                             QStringLiteral("Дата: ") + Text(product::kReleaseDateText)};
    // The object names count from 3, so index 0 is Label2_3. The tops go down by one step a row:
    // 120, 480, 840, 1200, 1560 twips.
    for (int i = 0; i < static_cast<int>(Label2.size()); ++i) {
        QLabel* label = MakeLabel(this, QStringLiteral("Label2_%1").arg(i + 3), texts[i]);
        // Only the width is taken from the text; the height is replaced by the layout's own.
        label->adjustSize();
        label->setGeometry(QRect(twips.point(kLabelLeft, 120 + kLabelStep * i),
                                 QSize(label->width(), twips.px(kLabelHeight))));
        Label2[static_cast<std::size_t>(i)] = label;
    }

    Label1 = new LinkLabel(Text(product::kSite), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font = Label1->font();
    font.setUnderline(true);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    Label1->setPalette(palette);
    Label1->adjustSize();
    // Right after "Сайт:", with a blank's room, however wide that came out.
    const int left = std::max(twips.px(2280), Label2[2]->geometry().right() + 1 + twips.px(60));
    // 840 twips is 120 + 360 * 2, the row of "Сайт:", so a change of kLabelStep has to be carried
    // over here.
    Label1->setGeometry(left, twips.px(840), Label1->width(), twips.px(kLabelHeight));
    connect(Label1, &LinkLabel::clicked, this, &frmOprog::Label1_Click);
}

void frmOprog::placeRule(const Twips& twips) {
    // A dark line with a light one right under it: the rule looks cut into the face.
    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    const QColor windowBackground = QApplication::palette().color(QPalette::Base);
    Line1 = MakeLine(this, QStringLiteral("Line1"), menuText);
    Line2 = MakeLine(this, QStringLiteral("Line2"), windowBackground);
    const int left = twips.px(kRuleLeft);
    // The + 1 makes both end pixels part of the rule: at 96 dpi it runs from 8 to 320 and is 313
    // pixels wide.
    const int width = twips.px(kRuleRight) - left + 1;
    const int top = twips.px(kRuleTop);
    Line1->setGeometry(left, top, width, 1);
    Line2->setGeometry(left, top + 1, width, 1);
}

void frmOprog::placeButton(const Twips& twips) {
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(twips.rect(3480, 2340, 1335, 495));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmOprog::fitAndCentre(const Twips& twips) {
    // The layout's width was made for a narrower font: never let a label run off the edge,
    // and let the rule and the button follow the right edge when it moves.
    const int planned = twips.px(kClientWidth);
    int width = planned;
    // The search also finds the two picture labels and the link, which is a QLabel too. If a
    // label's last pixel is 349 at 96 dpi, the width becomes 349 + 1 + 8 = 358 instead of 334; the
    // rule then grows by 24 and the button moves by 24.
    for (const QLabel* label : findChildren<QLabel*>()) {
        width = std::max(width, label->geometry().right() + 1 + twips.px(kRuleLeft));
    }
    const int extra = width - planned;
    for (QWidget* line : {Line1, Line2}) {
        line->resize(line->width() + extra, line->height());
    }
    OK->move(OK->x() + extra, OK->y());
    setFixedSize(width, twips.px(kClientHeight));

    if (const QScreen* screen = this->screen()) {
        // The size has to be fixed by now, because rect().center() is half of it. The window is
        // centred on the screen's available area, not over its parent.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmOprog::Load() {
    m_flag = QPixmap(kFlagPixels);
    m_flag.fill(Qt::white);
    QPainter painter(&m_flag);
    // Rows 0 to 14 stay white, blue takes 15 to 30, and red runs from 31 to the last row, 44; the
    // painter clips what lies beyond.
    DrawBox(painter, {0, 15}, {79, 30}, QColor(0, 0, 255));
    DrawBox(painter, {0, 31}, {79, 45}, QColor(255, 0, 0));
    // Painting has to end before the pixmap is shared with the label.
    painter.end();
    Picture1->setPixmap(m_flag);
}

void frmOprog::Label1_Click() {
    // The pointer stands over the link itself, which has a pointer of its own.
    const WaitCursor overWindow(this);
    const WaitCursor overLink(Label1);
    // The label's text is itself the address that is opened. Both guards last until this call
    // returns and then go in reverse order.
    m_opener.OpenDocument(Label1->text());
}

void ShowAbout(DocumentOpener& opener, QWidget* mainWindow) {
    // The window lives on the stack for the length of exec(), so the opener only has to outlast
    // this call.
    frmOprog about(opener, mainWindow);
    about.exec();
}

} // namespace tavrix::app
