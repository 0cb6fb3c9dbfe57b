// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document opener that opens nothing: it keeps each request and, for each, the pointer
// shapes of the widgets a test watches, as they were while the request ran.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <tavrix/platform/DocumentOpener.hpp>
#include <vector>

namespace tavrix::support {

class RecordingOpener final : public platform::DocumentOpener {
public:
    void openDocument(const QString& document) override;

    /// The widgets whose pointer shapes each request records, in this order; a widget that
    /// is gone by then records Qt::BlankCursor.
    std::vector<QPointer<QWidget>> watched;
    QStringList opened;
    /// One entry per request, with one shape per watched widget.
    std::vector<std::vector<Qt::CursorShape>> cursorsDuring;
};

} // namespace tavrix::support
