#pragma once
// The About window: who made the program, how to reach them, its version and date, a picture,
// a drawn flag and the web address, which opens when clicked. Shown modally from the main
// window's "О программе"; every showing builds it afresh and draws the flag again.

#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class QPushButton;

namespace tavrix::app {

class DocumentOpener;
class LinkLabel;
struct Twips;

class frmOprog final : public QDialog {
    Q_OBJECT

public:
    /// `opener` is the program's own, the one the main window's help goes through as well.
    explicit frmOprog(DocumentOpener& opener, QWidget* parent = nullptr);

    /// The flag drawn when the window was built; it is what Picture1 shows on every repaint.
    const QPixmap& flag() const { return m_flag; }

private:
    void Load();
    void Label1_Click();

    void placeLabels(const Twips& twips);
    void placeRule(const Twips& twips);
    void placePictures(const Twips& twips);
    void placeButton(const Twips& twips);
    void fitAndCentre(const Twips& twips);

    DocumentOpener& m_opener;
    QPixmap m_flag;
    QLabel* Image1 = nullptr;
    /// Label2(3) to Label2(7): author, e-mail, "Сайт:", version, date.
    std::array<QLabel*, 5> Label2{};
    LinkLabel* Label1 = nullptr;
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* OK = nullptr;
};

/// "О программе": shows the About window modally over `mainWindow` and returns when it closes.
void ShowAbout(DocumentOpener& opener, QWidget* mainWindow);

} // namespace tavrix::app
