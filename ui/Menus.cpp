/*
 * Creates the entries of the menu bar and hands them back as pointers, while the Qt menus and the
 * bar own them. Each entry gets an object name equal to its field in FormMenus, by which it can be
 * looked up. The gated entries start disabled and are switched later through gatedEntries(), which
 * pairs each condition with its action.
 */
#include "ui/Menus.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tavrix::ui {

namespace {

QAction* AddEntry(QMenu& menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // An empty sequence, the default, leaves the entry without a shortcut.
    action->setShortcut(shortcut);
    return action;
}

void BuildEditMenu(QMenu& edit, FormMenus& menus) {
    menus.EditUndo = AddEntry(edit, "EditUndo", QStringLiteral("Отменить"), Qt::CTRL | Qt::Key_Z);
    // Redo answers Ctrl+X, not Ctrl+Y: there is no Cut.
    menus.EditRedo = AddEntry(edit, "EditRedo", QStringLiteral("Повторить"), Qt::CTRL | Qt::Key_X);
    menus.EditCopy = AddEntry(edit, "EditCopy", QStringLiteral("Копировать"), Qt::CTRL | Qt::Key_C);
    menus.EditPaste = AddEntry(edit, "EditPaste", QStringLiteral("Вставить"), Qt::CTRL | Qt::Key_V);
    menus.EditDelete = AddEntry(edit, "EditDelete", QStringLiteral("Удалить"), Qt::Key_Delete);
    menus.EditAll = AddEntry(edit, "EditAll", QStringLiteral("Выделить всё"), Qt::CTRL | Qt::Key_A);
    menus.EditSkopki =
        AddEntry(edit, "EditSkopki", QStringLiteral("Взять пример в скобки"), Qt::CTRL | Qt::Key_S);
    edit.addSeparator()->setObjectName(QStringLiteral("sep"));
    menus.EditPrimerOtvet =
        AddEntry(edit, "EditPrimerOtvet", QStringLiteral("Заменять пример ответом"));
    menus.EditPrimerOtvet->setCheckable(true);
    menus.EditPrimerOtvet->setChecked(true);
    // Must come after the five entries are made: gatedEntries() copies the pointers as they are at
    // the call, and a null one would be dereferenced here.
    for (const auto& [gate, entry] : menus.gatedEntries()) {
        entry->setEnabled(false);
    }
}

} // namespace

// A new gated entry needs a GatedEntry value, a pair here, a larger array size and a case in
// EditCommands::isEnabled(); without that case it would stay disabled.
std::array<std::pair<GatedEntry, QAction*>, 5> FormMenus::gatedEntries() const {
    return {{{GatedEntry::Undo, EditUndo},
             {GatedEntry::Redo, EditRedo},
             {GatedEntry::Copy, EditCopy},
             {GatedEntry::Paste, EditPaste},
             {GatedEntry::Delete, EditDelete}}};
}

FormMenus BuildMenus(QMenuBar& bar) {
    FormMenus menus;
    // An action placed directly on the bar, so it triggers without opening a menu.
    menus.Exit = bar.addAction(QStringLiteral("Выход"));
    menus.Exit->setObjectName(QStringLiteral("Exit"));

    menus.Edit = bar.addMenu(QStringLiteral("Правка"));
    menus.Edit->setObjectName(QStringLiteral("Edit"));
    BuildEditMenu(*menus.Edit, menus);

    menus.Help = bar.addMenu(QStringLiteral("Справка"));
    menus.Help->setObjectName(QStringLiteral("Help"));
    menus.HelpCallHelp =
        AddEntry(*menus.Help, "HelpCallHelp", QStringLiteral("Вызов справки"), Qt::Key_F1);
    menus.HelpAbout = AddEntry(*menus.Help, "HelpAbout", QStringLiteral("О программе"));
    return menus;
}

} // namespace tavrix::ui
