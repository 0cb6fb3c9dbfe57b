/*
 * Reads and writes text on Qt's application clipboard, asking it anew at each call.
 */
#include "ui/QtClipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tavrix::ui {

bool QtClipboard::hasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // mimeData() may return null, which counts as no text.
    return data != nullptr && data->hasText();
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace tavrix::ui
