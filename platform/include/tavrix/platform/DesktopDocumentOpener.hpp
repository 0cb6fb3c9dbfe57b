// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands a document to the desktop: the help file by its name, or a web address as it is.
//
// A file name is looked for in the program's folder first, where the build tree keeps it, and
// then in the folder the installed program keeps its data in (TAVRIX_DATA_FROM_BIN, relative to
// the program's folder, e.g. ../share/tavrix). A web address (http, https, mailto) is passed on
// untouched. Nothing ever goes through a shell, and nothing is reported: a missing document
// simply opens nothing.

#include <QString>
#include <QUrl>
#include <functional>
#include <tavrix/platform/DocumentOpener.hpp>

namespace tavrix::platform {

/// Where `document` is to be opened from: the web address itself, the file found beside the
/// program in `programDir` or in its install location, or an empty QUrl when there is none.
QUrl ResolveDocument(const QString& document, const QString& programDir);

class DesktopDocumentOpener final : public DocumentOpener {
public:
    /// Opens a resolved address; the real one is QDesktopServices::openUrl. Its result is
    /// dropped, as is every other outcome of a request.
    using Launcher = std::function<bool(const QUrl&)>;

    /// The real opener: the desktop's handler, the program's folder of the running program.
    DesktopDocumentOpener();
    /// `programDir` empty means the running program's folder, looked up at each request.
    explicit DesktopDocumentOpener(Launcher launcher, QString programDir = {});

    void openDocument(const QString& document) override;

private:
    Launcher launcher_;
    QString programDir_;
};

} // namespace tavrix::platform
