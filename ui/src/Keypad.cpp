// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPalette>
#include <tavrix/ui/Keypad.hpp>
#include <tavrix/ui/WindowLayout.hpp>

namespace tavrix::ui {

namespace {

// Builds the on-screen keys and reports the entered ones by index through keyEntered. That index
// also finds a key's entry in kKeypadKeys and its label in keypadKeys_. A mouse press recolours
// the key and remembers it in pressedKey_ for the release; activation goes straight to keyEntered
// and leaves the colours alone.
void SetFace(KeyLabel& key, const KeyFace& face) {
    key.setFace(face.background, face.text);
}

} // namespace

KeyColours KeyColours::fromPalettes(const QPalette& menu, const QPalette& buttons) {
    // The light green is fixed, so its sign is dark on every palette.
    return KeyColours{{menu.color(QPalette::Window), menu.color(QPalette::WindowText)},
                      {QColor(192, 255, 192), QColor(Qt::black)},
                      {buttons.color(QPalette::Button), buttons.color(QPalette::ButtonText)}};
}

Keypad::Keypad(QWidget& parent, int dpi, KeyColours colours) : QObject(&parent), colours_(colours) {
    const QFont font = layout::KeyFont();
    for (int index = 0; index < kKeyCount; ++index) {
        const KeypadKey& kind = kKeypadKeys.at(static_cast<std::size_t>(index));
        // The parent widget owns the labels, as it owns the Keypad, so keypadKeys_ only refers to
        // them.
        auto* key = new KeyLabel(index, kind.caption.toString(), kind.name.toString(), &parent);
        key->setFont(font);
        key->setGeometry(layout::ToPixels(layout::KeyPlace(index), dpi));
        SetFace(*key, colours_.start);
        connect(key, &KeyLabel::pressed, this, &Keypad::press);
        connect(key, &KeyLabel::released, this, &Keypad::release);
        connect(key, &KeyLabel::activated, this, &Keypad::keyEntered);
        keypadKeys_[static_cast<std::size_t>(index)] = key;
    }
}

void Keypad::press(int index) {
    SetFace(key(index), colours_.pressed);
    pressedKey_ = index;
}

void Keypad::release(int index) {
    // Directly connected slots finish before the next line, so the key keeps its pressed colours
    // while they run.
    emit keyEntered(index);
    SetFace(key(pressedKey_), colours_.released);
}

} // namespace tavrix::ui
