// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControls.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <tavrix/ui/KeyLabel.hpp>

namespace tavrix::ui {

KeyLabel::KeyLabel(int index, const QString& caption, const QString& name, QWidget* parent)
    : QLabel(caption, parent), index_(index) {
    InstallAccessibleControls();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("Knopka%1").arg(index));
    setAccessibleName(name);
}

void KeyLabel::setFace(const QColor& background, const QColor& text) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
}

QColor KeyLabel::face() const {
    return palette().color(QPalette::Window);
}

QColor KeyLabel::textColour() const {
    return palette().color(QPalette::WindowText);
}

void KeyLabel::activate() {
    emit activated(index_);
}

void KeyLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(index_);
}

void KeyLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(index_);
}

void KeyLabel::paintEvent(QPaintEvent* /*event*/) {
    // The captions start with blanks, which would push a left-aligned sign against the
    // key's right edge in this font: the sign is centred instead, and the caption stays the
    // key's text.
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, text().trimmed());
}

} // namespace tavrix::ui
