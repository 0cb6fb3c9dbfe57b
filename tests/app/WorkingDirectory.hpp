#pragma once
// Runs a test in another working directory and goes back when it is done, so that the
// settings file a test writes never lands in the build tree.

#include <QDir>
#include <QString>

namespace tavrix::app::test {

class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    QString m_previous;
};

} // namespace tavrix::app::test
