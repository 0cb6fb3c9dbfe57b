// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <tavrix/platform/DesktopDocumentOpener.hpp>
#include <utility>

#ifndef TAVRIX_DATA_FROM_BIN
// Used when the build defines no folder of its own; it must stay a string literal, because
// FindFile joins it to "/" at compile time.
#define TAVRIX_DATA_FROM_BIN "../share/tavrix"
#endif

namespace tavrix::platform {

namespace {

// A plain name such as help.html also parses as a valid URL, but with an empty scheme, so the
// scheme decides; a file: address is refused here and goes to the file search.
bool IsWebAddress(const QString& document) {
    const QUrl url(document, QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QUrl FindFile(const QString& name, const QString& programDir) {
    const QDir dir(programDir);
    // With /opt/app/bin and help.html this tries /opt/app/bin/help.html, then by default
    // /opt/app/bin/../share/tavrix/help.html; the first that is a file wins.
    const QStringList candidates = {dir.filePath(name),
                                    dir.filePath(QStringLiteral(TAVRIX_DATA_FROM_BIN "/") + name)};
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile()) {
            // The canonical path has the ".." and any links resolved.
            return QUrl::fromLocalFile(info.canonicalFilePath());
        }
    }
    return {};
}

} // namespace

QUrl ResolveDocument(const QString& document, const QString& programDir) {
    if (document.isEmpty()) {
        return {};
    }
    if (IsWebAddress(document)) {
        return QUrl(document, QUrl::StrictMode);
    }
    return FindFile(document, programDir);
}

DesktopDocumentOpener::DesktopDocumentOpener()
    : DesktopDocumentOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

DesktopDocumentOpener::DesktopDocumentOpener(Launcher launcher, QString programDir)
    : launcher_(std::move(launcher)), programDir_(std::move(programDir)) {}

void DesktopDocumentOpener::openDocument(const QString& document) {
    const QString programDir =
        programDir_.isEmpty() ? QCoreApplication::applicationDirPath() : programDir_;
    const QUrl url = ResolveDocument(document, programDir);
    // Calling an empty std::function would throw, so a missing launcher ends the request just as
    // an unresolved document does.
    if (url.isEmpty() || !launcher_) {
        return;
    }
    static_cast<void>(launcher_(url));
}

} // namespace tavrix::platform
