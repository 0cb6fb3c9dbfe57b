// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's documents are found and what is handed to the desktop, seen through the
// launcher seam so that nothing is really opened.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tavrix/platform/DesktopDocumentOpener.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <tavrix/support/Files.hpp>
#include <tavrix/support/QtPrinters.hpp>
#include <vector>

namespace tavrix::platform {
namespace {

/// A program folder and an install tree around it, laid out as `cmake --install` lays it out:
/// <root>/bin and, seen from there, the data folder the build was configured with.
class FakeInstall : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir().mkpath(programDir()));
        ASSERT_TRUE(QDir().mkpath(dataDir()));
    }
    QString programDir() const { return root_.filePath(QStringLiteral("bin")); }
    QString dataDir() const {
        return QDir::cleanPath(programDir() + QStringLiteral("/" TAVRIX_DATA_FROM_BIN));
    }
    /// An empty file of that name in that folder; its path.
    static QString place(const QString& folder, const QString& name) {
        QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(support::WriteFileBytes(path, {})) << path.toStdString();
        return path;
    }

    DesktopDocumentOpener recordingOpener() {
        return DesktopDocumentOpener(
            [this](const QUrl& url) {
                launched_.push_back(url);
                return false; // nothing opens: the outcome must not matter
            },
            programDir());
    }

    QTemporaryDir root_;
    std::vector<QUrl> launched_;
};

TEST_F(FakeInstall, FileBesideTheProgramComesFirst) {
    const QString beside = place(programDir(), QStringLiteral("Help.htm"));
    place(dataDir(), QStringLiteral("Help.htm"));
    EXPECT_EQ(ResolveDocument(QStringLiteral("Help.htm"), programDir()),
              QUrl::fromLocalFile(beside));
}

TEST_F(FakeInstall, InstalledFileIsFoundFromTheProgramsFolder) {
    const QString installed = place(dataDir(), QStringLiteral("Help.htm"));
    EXPECT_EQ(ResolveDocument(QStringLiteral("Help.htm"), programDir()),
              QUrl::fromLocalFile(installed));
}

TEST_F(FakeInstall, MissingFileOpensNothing) {
    EXPECT_TRUE(ResolveDocument(QStringLiteral("Help.htm"), programDir()).isEmpty());
    DesktopDocumentOpener opener = recordingOpener();
    opener.openDocument(QStringLiteral("Help.htm"));
    opener.openDocument(QString());
    EXPECT_TRUE(launched_.empty());
}

TEST_F(FakeInstall, ResolvesAgainstTheProgramNotTheWorkingDirectory) {
    QTemporaryDir elsewhere;
    place(elsewhere.path(), QStringLiteral("Help.htm"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QUrl resolved = ResolveDocument(QStringLiteral("Help.htm"), programDir());
    QDir::setCurrent(previous);
    EXPECT_TRUE(resolved.isEmpty()) << "found " << resolved.toString().toStdString();
}

TEST_F(FakeInstall, OpenerHandsTheFoundFileToTheLauncherOnce) {
    const QString beside = place(programDir(), QStringLiteral("Help.htm"));
    DesktopDocumentOpener opener = recordingOpener();
    opener.openDocument(QStringLiteral("Help.htm"));
    ASSERT_EQ(launched_.size(), 1U);
    EXPECT_EQ(launched_.front(), QUrl::fromLocalFile(beside));
}

TEST_F(FakeInstall, WebAddressesGoOutAsTheyAre) {
    // A file named like the address must not win over the address.
    place(programDir(), QStringLiteral("https:"));
    const struct {
        QString document;
        QString launched;
    } cases[] = {
        {FromUtf8(product::kSite), QStringLiteral("https://tavrix.example.org")},
        {QStringLiteral("http://tavrix.example.org/help?page=1#top"),
         QStringLiteral("http://tavrix.example.org/help?page=1#top")},
        {QStringLiteral("mailto:tavrix@example.org"), QStringLiteral("mailto:tavrix@example.org")},
        {QStringLiteral("HTTPS://example.org/A"), QStringLiteral("https://example.org/A")},
    };
    DesktopDocumentOpener opener = recordingOpener();
    for (const auto& entry : cases) {
        opener.openDocument(entry.document);
    }
    ASSERT_EQ(launched_.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(launched_[i].toString(), cases[i].launched);
    }
}

TEST_F(FakeInstall, OtherSchemesAreFileNamesNotAddresses) {
    DesktopDocumentOpener opener = recordingOpener();
    opener.openDocument(QStringLiteral("file:///etc/passwd"));
    opener.openDocument(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(launched_.empty());
}

} // namespace
} // namespace tavrix::platform
