// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a test in another working directory and goes back when it is done, so that the
// settings file a test writes never lands in the build tree.

#include <QDir>
#include <QString>

namespace tavrix::support {

class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) : previous_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    WorkingDirectory(WorkingDirectory&&) = delete;
    WorkingDirectory& operator=(WorkingDirectory&&) = delete;

private:
    QString previous_;
};

} // namespace tavrix::support
