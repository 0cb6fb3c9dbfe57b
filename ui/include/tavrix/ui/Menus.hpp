// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar: "Выход", "Правка" with the edit commands, "Справка" with help
// and About. Only the entries are built here; the window connects what they do. Each entry
// keeps its object name ("Exit", "EditUndo", "EditSkopki", "EditPrimerOtvet", "HelpAbout", …).
//
// Every title and entry has a mnemonic, a letter of its Russian caption that is unique within
// its menu (and within the field's context menu, which shows the Edit menu's entries):
//   menu bar: В Выход, П Правка, С Справка;
//   Правка: О Отменить, П Повторить, К Копировать, В Вставить, У Удалить, Д Выделить всё,
//           С Взять пример в скобки, З Заменять пример ответом;
//   Справка: В Вызов справки, О О программе.

#include <array>
#include <tavrix/ui/EditCommands.hpp>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

namespace tavrix::ui {

struct WindowMenus {
    QAction* exit = nullptr;
    QMenu* editMenu = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* deleteSelection = nullptr;
    QAction* selectAll = nullptr;
    QAction* bracketCommand = nullptr;
    QAction* replaceWithAnswer = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* callHelp = nullptr;
    QAction* about = nullptr;

    /// The five entries whose enabled state follows the field, the history and the clipboard.
    std::array<std::pair<GatedEntry, QAction*>, 5> gatedEntries() const;
};

/// Builds the entries in their order, with their shortcuts and start states: the five
/// gated entries disabled, the replace option checked.
WindowMenus BuildMenus(QMenuBar& bar);

} // namespace tavrix::ui
