#pragma once
// A step list as the user browses it: one line selected at a time, the selected line as the
// list's tooltip (so a line wider than the list can be read whole), and Enter released in the
// list reported for loading a remainder.

#include <QListView>
#include <QString>
#include <optional>

namespace tavrix::ui {

class StepListView final : public QListView {
    Q_OBJECT

public:
    explicit StepListView(QWidget* parent = nullptr);

    /// The text of the selected line, or nothing when no line is selected.
    std::optional<QString> selectedLine() const;

signals:
    void enterReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
};

} // namespace tavrix::ui
