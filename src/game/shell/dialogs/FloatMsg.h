#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

class Animation;
class Label;
class Sprite;

// A message that floats up over any window. WexoUtil::Msg shows one, and reuses it once its node is inactive.
class FloatMsg : public Component {
public:
    void Init(std::string strMsg, Color color, int FontSize, Action act = {});
    // Makes room below it for a newer message of this height.
    void Lift(float height);
    float Height() const;

private:
    Slot<Label> m_lblMsg{this, "m_lblMsg"};
    Slot<Sprite> m_plate{this, "m_plate"};
    Slot<Animation> m_animIn{this, "m_animIn"};
};

}  // namespace nv
