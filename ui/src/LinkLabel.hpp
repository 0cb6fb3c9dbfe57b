#pragma once
// A label that acts as a link: it reports a click (press and release of the left button over
// it) and leaves what the click means to its owner.

#include <QLabel>

namespace tavrix::ui {

class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace tavrix::ui
