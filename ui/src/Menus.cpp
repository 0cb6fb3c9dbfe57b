// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <tavrix/ui/Menus.hpp>

namespace tavrix::ui {

namespace {

// The menu owns the returned action. An omitted shortcut is an empty key sequence, which means
// none.
QAction* AddEntry(QMenu& menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void BuildEditMenu(QMenu& edit, WindowMenus& menus) {
    menus.undo = AddEntry(edit, "EditUndo", QStringLiteral("&Отменить"), Qt::CTRL | Qt::Key_Z);
    // Redo answers Ctrl+X, not Ctrl+Y: there is no Cut.
    menus.redo = AddEntry(edit, "EditRedo", QStringLiteral("&Повторить"), Qt::CTRL | Qt::Key_X);
    menus.copy = AddEntry(edit, "EditCopy", QStringLiteral("&Копировать"), Qt::CTRL | Qt::Key_C);
    menus.paste = AddEntry(edit, "EditPaste", QStringLiteral("&Вставить"), Qt::CTRL | Qt::Key_V);
    // The expression field declines shortcut overrides, so plain Delete goes to this entry while
    // it is enabled. While it is disabled the key press reaches the field, which deletes at the
    // caret itself.
    menus.deleteSelection =
        AddEntry(edit, "EditDelete", QStringLiteral("&Удалить"), Qt::Key_Delete);
    menus.selectAll =
        AddEntry(edit, "EditAll", QStringLiteral("Вы&делить всё"), Qt::CTRL | Qt::Key_A);
    menus.bracketCommand = AddEntry(edit, "EditSkopki", QStringLiteral("Взять пример в &скобки"),
                                    Qt::CTRL | Qt::Key_S);
    edit.addSeparator()->setObjectName(QStringLiteral("sep"));
    menus.replaceWithAnswer =
        AddEntry(edit, "EditPrimerOtvet", QStringLiteral("&Заменять пример ответом"));
    menus.replaceWithAnswer->setCheckable(true);
    // MainWindow flips its own flag and writes the result back here with setChecked, so the flag
    // and this mark must start out equal.
    menus.replaceWithAnswer->setChecked(true);
    // Runs after the assignments above because it dereferences all five gated entries. They stay
    // disabled until MainWindow refreshes them, when the menu is about to open or just before a
    // matching shortcut is looked up.
    for (const auto& [gate, entry] : menus.gatedEntries()) {
        entry->setEnabled(false);
    }
}

} // namespace

// The one table that ties each gate to its action; both refreshes in MainWindow walk it. An entry
// whose availability changes has to be listed here, with the array size adjusted. Call it only
// once the Edit menu is built, as the pointers are copied as they stand.
std::array<std::pair<GatedEntry, QAction*>, 5> WindowMenus::gatedEntries() const {
    return {{{GatedEntry::Undo, undo},
             {GatedEntry::Redo, redo},
             {GatedEntry::Copy, copy},
             {GatedEntry::Paste, paste},
             {GatedEntry::Delete, deleteSelection}}};
}

WindowMenus BuildMenus(QMenuBar& bar) {
    WindowMenus menus;
    // An action placed directly on the bar, so choosing it triggers at once instead of opening a
    // menu.
    menus.exit = bar.addAction(QStringLiteral("&Выход"));
    menus.exit->setObjectName(QStringLiteral("Exit"));

    menus.editMenu = bar.addMenu(QStringLiteral("&Правка"));
    menus.editMenu->setObjectName(QStringLiteral("Edit"));
    // The menus take the window's colours, as its controls do.
    menus.editMenu->setAttribute(Qt::WA_WindowPropagation);
    BuildEditMenu(*menus.editMenu, menus);

    menus.helpMenu = bar.addMenu(QStringLiteral("&Справка"));
    menus.helpMenu->setObjectName(QStringLiteral("Help"));
    menus.helpMenu->setAttribute(Qt::WA_WindowPropagation);
    menus.callHelp =
        AddEntry(*menus.helpMenu, "HelpCallHelp", QStringLiteral("&Вызов справки"), Qt::Key_F1);
    menus.about = AddEntry(*menus.helpMenu, "HelpAbout", QStringLiteral("&О программе"));
    // The struct is returned by value but holds plain pointers: the menus and actions belong to
    // the bar and its menus, and must not be used after the bar is gone.
    return menus;
}

} // namespace tavrix::ui
