// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the keypad (kKeypadKeys; object names "Knopka0", "Knopka1", …) in their three
// rows, with the colours that show a press: light green from press to release, then the button
// face. What a key enters is up to the window, which gets keyEntered() on a release, before
// the pressed key's colour is put back, and on an assistive tool's Press, which changes no
// colour.

#include <QColor>
#include <QObject>
#include <array>
#include <tavrix/ui/KeyLabel.hpp>
#include <tavrix/ui/KeypadKeys.hpp>

class QPalette;

namespace tavrix::ui {

/// A key's background with the colour its sign is drawn in.
struct KeyFace {
    QColor background;
    QColor text;
};

struct KeyColours {
    KeyFace start;    ///< before a key's first press: the system menu colour
    KeyFace pressed;  ///< from press to release: light green, whatever the palette
    KeyFace released; ///< after a release: the button face

    static KeyColours fromPalettes(const QPalette& menu, const QPalette& buttons);
};

class Keypad final : public QObject {
    Q_OBJECT

public:
    /// Builds the keys on `parent`, placed for the given logical DPI.
    Keypad(QWidget& parent, int dpi, KeyColours colours);

    KeyLabel& key(int index) const { return *keypadKeys_.at(static_cast<std::size_t>(index)); }
    int pressedKey() const { return pressedKey_; }

signals:
    void keyEntered(int index);

private:
    void press(int index);
    void release(int index);

    std::array<KeyLabel*, kKeyCount> keypadKeys_{};
    KeyColours colours_;
    /// The key pressed last; its colour is put back on every release, whatever key reports it.
    int pressedKey_ = 0;
};

} // namespace tavrix::ui
