// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens a control's context menu as the window system asks for it, and presses one key in
// it, as a user picks an entry by its mnemonic. Returns the entries it offered, "&" and all,
// with whether each was enabled.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace tavrix::ui::testing {

using MenuEntries = std::vector<std::pair<QString, bool>>;

inline MenuEntries UseContextMenu(QWidget& owner, const QString& key,
                                  const QPoint& at = QPoint(5, 5)) {
    MenuEntries entries;
    QTimer::singleShot(0, [&entries, key] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) {
            return;
        }
        for (const QAction* entry : popup->actions()) {
            entries.emplace_back(entry->text(), entry->isEnabled());
        }
        QTest::sendKeyEvent(QTest::Click, popup, Qt::Key_unknown, key, Qt::NoModifier);
        if (popup->isVisible()) {
            popup->close();
        }
    });
    emit owner.customContextMenuRequested(at);
    return entries;
}

} // namespace tavrix::ui::testing
