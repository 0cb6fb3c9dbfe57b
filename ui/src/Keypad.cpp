#include <QPalette>
#include <tavrix/ui/Keypad.hpp>
#include <tavrix/ui/WindowLayout.hpp>

namespace tavrix::ui {

KeyColours KeyColours::fromPalettes(const QPalette& menu, const QPalette& buttons) {
    return KeyColours{menu.color(QPalette::Window), QColor(192, 255, 192),
                      buttons.color(QPalette::Button)};
}

Keypad::Keypad(QWidget& parent, int dpi, KeyColours colours) : QObject(&parent), colours_(colours) {
    const QFont font = layout::KeyFont();
    for (int index = 0; index < kKeyCount; ++index) {
        auto* key = new KeyLabel(index, layout::KeyCaption(index), &parent);
        key->setFont(font);
        key->setGeometry(layout::ToPixels(layout::KeyPlace(index), dpi));
        key->setFace(colours_.start);
        connect(key, &KeyLabel::pressed, this, &Keypad::press);
        connect(key, &KeyLabel::released, this, &Keypad::release);
        keypadKeys_[static_cast<std::size_t>(index)] = key;
    }
}

void Keypad::press(int index) {
    key(index).setFace(colours_.pressed);
    pressedKey_ = index;
}

void Keypad::release(int index) {
    emit keyReleased(index);
    key(pressedKey_).setFace(colours_.released);
}

} // namespace tavrix::ui
