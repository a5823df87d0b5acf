#pragma once

#include <string>
#include <string_view>

#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;

// A larger sibling of ViewTiny_ItemShow, with the bag's own description of the item. Nothing opens it at
// present.
class ViewTiny_ItemDetail : public IView_Tiny {
public:
    // Without attributes the item is described as the shop's, and with them as the player's.
    void Init(std::string_view strItemID, int iCount1, int iCount2, std::string strItemAttr);
    void ShowN1(std::string_view strItemID) { Init(strItemID, -1, -1, ""); }

    void In() override;
    void OnTinyEscape() override;

    Callback<Ref<ViewTiny_ItemDetail>> m_actJudge;

private:
    void OnCreate() override;
    void ShowFace(const StoreBaseItem& item);
    void OnJudge();

    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<Label> m_lblItemName{this, "m_lblItemName"};
    Slots<Label> m_lblArrRodOption{this, "m_lblArrRodOption"};
    Slot<OnclickEnhance> m_btnJudge{this, "m_btnJudge"};
    Slot<Node> m_tmInfoContainer{this, "m_tmInfoContainer"};
};

}  // namespace nv
