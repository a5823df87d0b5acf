#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

class Sprite;

// Running lights: three neighbours of a row of lamps are lit, and move on by one twice a second.
class ui_Anim : public Component {
private:
    void OnUpdate() override;
    void Anima();
    void ShowLitOnesAs(const std::string& sprite);

    Slots<Sprite> sprit{this, "sprit"};
    int m_firstLit = 0;
    bool isl = true;  // the next step is due
};

}  // namespace nv
