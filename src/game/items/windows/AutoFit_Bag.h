#pragma once

#include "engine/scene/Component.h"

namespace nv {

class BagList;
class Sprite;
class Widget;

// Stretches the bag's list area over the height that the screen leaves between the tabs and the foot of the
// window, and counts the rows that fit. Its node is the middle of that area.
class AutoFit_Bag : public Component {
public:
    void Describe(Fields& fields) override;

    int m_iShowItemNum = 0;  // 0 until its first frame

private:
    void OnStart() override;

    Slot<Sprite> m_sprAutoBg{this, "m_sprAutoBg"};
    Slots<BagList> m_lists{this, "m_lists"};
    Slot<Widget> m_sideBar{this, "m_sideBar"};
    // The highest and the lowest place at which the middle of a row is in full view.
    Slot<Node> m_tmPhantomTop{this, "phantomTop"};
    Slot<Node> m_tmPhantomBottom{this, "phantomBottom"};
    float m_roomAbove = 0;
    float m_roomBelow = 0;
};

}  // namespace nv
