#pragma once
// The main window's menu bar: "Выход", "Правка" with the edit commands, "Справка" with help
// and About. Only the entries are built here; the window connects what they do.

#include "ui/EditCommands.hpp"

#include <array>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

namespace tavrix::ui {

struct FormMenus {
    QAction* Exit = nullptr;
    QMenu* Edit = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditDelete = nullptr;
    QAction* EditAll = nullptr;
    QAction* EditSkopki = nullptr;
    QAction* EditPrimerOtvet = nullptr;
    QMenu* Help = nullptr;
    QAction* HelpCallHelp = nullptr;
    QAction* HelpAbout = nullptr;

    /// The five entries whose enabled state follows the field, the history and the clipboard.
    std::array<std::pair<GatedEntry, QAction*>, 5> gatedEntries() const;
};

/// Builds the entries in their order, with their shortcuts and start states: the five
/// gated entries disabled, the replace option checked.
FormMenus BuildMenus(QMenuBar& bar);

} // namespace tavrix::ui
