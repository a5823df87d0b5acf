#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Label;
class Tweener;

// Says for a second that an upgrade has worked, and removes itself. The template is UI/Common/ShopBuyResult.
class ShopBuyResult : public Component {
private:
    void OnStart() override;
    Routine FadeAway();

    Slot<Label> title{this, "title"};
    Slot<Tweener> m_fade{this, "m_fade"};
};

}  // namespace nv
