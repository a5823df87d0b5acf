#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

class Animation;
class Label;

// A message that floats up over any window. WexoUtil::Msg shows one, and reuses it once its node is inactive.
class FloatMsg : public Component {
public:
    void Init(std::string strMsg, Color color, int FontSize, Action act = {});

private:
    Slot<Label> m_lblMsg{this, "m_lblMsg"};
    Slot<Animation> m_animIn{this, "m_animIn"};
};

}  // namespace nv
