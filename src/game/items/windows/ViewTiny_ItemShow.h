#pragma once

#include <string>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Where the item on show comes from, which decides what is said of it.
enum class ItemShow { Nil, Bag, Shop, SpecialChest, Gift, UpgGift, XinChun };

// The popup for looking at one item.
class ViewTiny_ItemShow : public IView_Tiny {
public:
    void Init(std::string strItemID, int iCount1, int iCount2, std::string strItemAttr, ItemShow viewType,
              bool setpanel = false);
    void ShowN1(std::string strItemID);
    void Open(Action act = {});
    void SetSureEnabled(bool enabled);
    void In() override;

    Callback<Ref<ViewTiny_ItemShow>> ActJudge;  // when it is confirmed or closed
    Action m_actHide;
};

}  // namespace nv
