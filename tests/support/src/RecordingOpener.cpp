// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/support/RecordingOpener.hpp>

namespace tavrix::support {

// Adds one entry to each list per call, so an index into opened also finds its shapes in
// cursorsDuring; a destroyed widget still fills its place.
void RecordingOpener::openDocument(const QString& document) {
    opened.append(document);
    std::vector<Qt::CursorShape> shapes;
    shapes.reserve(watched.size());
    for (const QPointer<QWidget>& widget : watched) {
        shapes.push_back(widget ? widget->cursor().shape() : Qt::BlankCursor);
    }
    cursorsDuring.push_back(std::move(shapes));
}

} // namespace tavrix::support
