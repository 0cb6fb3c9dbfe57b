// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window (object name "frmOprog"): who made the program, how to reach them, its
// version and date, a picture (a calculator whose display shows the version), a drawn flag
// and the web address, which opens when clicked.
// Shown modally from the main window's "О программе"; every showing builds it afresh and draws
// the flag again.

#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class QPushButton;

namespace tavrix::platform {
class DocumentOpener;
struct Twips;
} // namespace tavrix::platform

namespace tavrix::ui {

class LinkLabel;

class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    /// `opener` is the program's own, the one the main window's help goes through as well.
    explicit AboutDialog(platform::DocumentOpener& opener, QWidget* parent = nullptr);

    /// The flag drawn when the window was built; it is what the flag picture shows on every
    /// repaint.
    const QPixmap& flag() const { return flag_; }

private:
    void drawFlag();
    void openSite();

    void placeLabels(const platform::Twips& twips);
    void placeRule(const platform::Twips& twips);
    void placePictures(const platform::Twips& twips);
    void placeButton(const platform::Twips& twips);
    void fitAndCentre(const platform::Twips& twips);

    platform::DocumentOpener& opener_;
    QPixmap flag_;
    /// "Image1_0": the calculator.
    QLabel* picture_ = nullptr;
    /// "Label2_3" to "Label2_7": author, e-mail, "Сайт:", version, date.
    std::array<QLabel*, 5> factLabels_{};
    /// "Label1": the web address.
    LinkLabel* siteLink_ = nullptr;
    /// "Line1" and "Line2": the dark and the light half of the rule.
    QWidget* darkRule_ = nullptr;
    QWidget* lightRule_ = nullptr;
    /// "Picture1": the flag.
    QLabel* flagPicture_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

/// "О программе": shows the About window modally over `mainWindow` and returns when it closes.
void ShowAbout(platform::DocumentOpener& opener, QWidget* mainWindow);

} // namespace tavrix::ui
