// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControls.hpp"

#include "LinkLabel.hpp"

#include <QAccessibleWidget>
#include <tavrix/ui/KeyLabel.hpp>

namespace tavrix::ui {

namespace {

/// A key: a button named after what it enters, whose Press enters it as a click does.
class AccessibleKey final : public QAccessibleWidget {
public:
    explicit AccessibleKey(KeyLabel* key) : QAccessibleWidget(key, QAccessible::Button) {}

    // Replaces the base class's list instead of adding to it, so pressing is the one action a key
    // offers.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // The cast holds because MakeAccessibleControl() creates this interface only for an
            // object it was told is a KeyLabel.
            static_cast<KeyLabel*>(widget())->activate();
        }
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }
};

/// The About window's address: a link named by the address it opens.
class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text part) const override {
        // An accessible name set on the widget wins; only without one does the link's text stand
        // in.
        if (part == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<LinkLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(part);
    }
    QStringList actionNames() const override {
        // Press comes first, followed by whatever the base class offers; doAction() splits them
        // the same way.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt calls this with a class name and the object it wants described, and takes over the interface
// returned. A null result tells it to go on looking elsewhere.
QAccessibleInterface* MakeAccessibleControl(const QString& className, QObject* object) {
    // The name is taken from the meta-object, namespace included, so it follows a renaming of the
    // class.
    if (className == QLatin1StringView(KeyLabel::staticMetaObject.className())) {
        return new AccessibleKey(static_cast<KeyLabel*>(object));
    }
    if (className == QLatin1StringView(LinkLabel::staticMetaObject.className())) {
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // A local static is initialised once, on the first call, so the factory is installed once
    // however many labels are built.
    static const bool kInstalled = [] {
        QAccessible::installFactory(&MakeAccessibleControl);
        return true;
    }();
    static_cast<void>(kInstalled);
}

} // namespace tavrix::ui
