#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/host/Window.h"

namespace nv {

// Plays the game in a desktop window: turns the mouse and the keyboard into Input, and runs sixty
// frames a second. Losing the focus is no pause.
class Desktop {
public:
    // The largest 9:16 window that fits the desktop comfortably.
    static glm::ivec2 FittingSize();

    // The user's preferred languages, as in "zh-TW" or "en-US", the first choice first.
    static std::vector<std::string> PreferredLocales();

    Desktop(const std::string& title, glm::ivec2 size);
    ~Desktop();

    // Until the window is closed or the game asks to quit.
    void Run();

private:
    void PumpEvents();

    Window m_window;
};

}  // namespace nv
