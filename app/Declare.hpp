#pragma once
// State shared by the window, the engine's caller and the settings file.
// One Declare is owned by Main and handed by reference to whoever needs it.

#include <cstdint>

namespace tavrix::app {

struct Declare {
    /// "Заменять пример ответом": 1 writes a run's answer back into the expression field.
    /// 0 until the settings file has been read. Only exactly 1 means "on".
    std::int32_t ReplaceFlag = 0;
};

} // namespace tavrix::app
