/*
 * Turns a document name into a URL and hands it to a launcher, by default
 * QDesktopServices::openUrl. A web or mail address goes through as it is; any other name is looked
 * up as a file near the program's folder. A name that resolves to nothing ends quietly, with no
 * launch and no message.
 */
#include "app/DesktopDocumentOpener.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#ifndef TAVRIX_DATA_FROM_BIN
#define TAVRIX_DATA_FROM_BIN "../share/tavrix"
#endif

namespace tavrix::app {

namespace {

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
    // The program's own folder wins over the data folder. With programDir /usr/bin and the default
    // macro, Help.htm is tried as /usr/bin/Help.htm, then as /usr/bin/../share/tavrix/Help.htm.
    const QStringList candidates = {dir.filePath(name),
                                    dir.filePath(QStringLiteral(TAVRIX_DATA_FROM_BIN "/") + name)};
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile()) {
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
    : m_launcher(std::move(launcher)), m_programDir(std::move(programDir)) {}

void DesktopDocumentOpener::OpenDocument(const QString& document) {
    // Asked for here and not in the constructor, because applicationDirPath needs the application
    // object to exist.
    const QString programDir =
        m_programDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_programDir;
    const QUrl url = ResolveDocument(document, programDir);
    if (url.isEmpty() || !m_launcher) {
        return;
    }
    static_cast<void>(m_launcher(url));
}

} // namespace tavrix::app
