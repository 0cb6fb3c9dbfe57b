#pragma once
// A document opener that opens nothing: it keeps each request and, for each, the pointer
// shapes of the windows a test asks about, as they were while the request ran.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <tavrix/platform/DocumentOpener.hpp>
#include <vector>

namespace tavrix::app::test {

class RecordingOpener final : public platform::DocumentOpener {
public:
    void openDocument(const QString& document) override {
        documents.append(document);
        std::vector<Qt::CursorShape> shapes;
        for (const QPointer<QWidget>& widget : watched) {
            shapes.push_back(widget ? widget->cursor().shape() : Qt::BlankCursor);
        }
        cursorsDuringRequest.push_back(shapes);
    }

    std::vector<QPointer<QWidget>> watched;
    QStringList documents;
    std::vector<std::vector<Qt::CursorShape>> cursorsDuringRequest;
};

} // namespace tavrix::app::test
