// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <tavrix/platform/QtClipboard.hpp>

namespace tavrix::platform {

// Each call goes to the application's clipboard afresh, with nothing kept here, so another program
// may change the contents between hasText() and text().
bool QtClipboard::hasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

// An empty string comes back when the clipboard holds no text.
QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void QtClipboard::setTextAndHtml(const QString& text, const QString& html) {
    auto* data = new QMimeData; // the clipboard takes it over
    // Both forms go into one object because each set call replaces the clipboard's whole contents.
    data->setText(text);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace tavrix::platform
