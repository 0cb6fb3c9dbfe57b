#pragma once
// The hourglass over one window while a request to the desktop runs; the window's own pointer
// comes back when the guard goes, whichever way the request ended.

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace tavrix::app {

class WaitCursor {
public:
    explicit WaitCursor(QWidget* widget) : m_widget(widget) {
        if (m_widget == nullptr) {
            return;
        }
        m_hadOwnCursor = m_widget->testAttribute(Qt::WA_SetCursor);
        m_previous = m_widget->cursor();
        m_widget->setCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (m_widget == nullptr) {
            return;
        }
        if (m_hadOwnCursor) {
            m_widget->setCursor(m_previous);
        } else {
            m_widget->unsetCursor();
        }
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QPointer<QWidget> m_widget;
    QCursor m_previous;
    bool m_hadOwnCursor = false;
};

} // namespace tavrix::app
