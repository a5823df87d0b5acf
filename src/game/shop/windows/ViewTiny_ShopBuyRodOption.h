#pragma once

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class StoreBaseItem;
enum class PropType;

// Presents a new rod or reel beside the one in use, and reveals its extra attributes one by one. Fill in the
// public members, then show it. It is destroyed when it closes.
class ViewTiny_ShopBuyRodOption : public IView_Tiny {
public:
    enum class ViewType { Shop, ShopTutorial, ChestOneAgain, ChestTen, Baptize, LimitShopBuy, LimitShopSure };

    void Show();

    void In() override;
    void OnTinyEscape() override { Answer(false); }

    static inline Ref<ViewTiny_ShopBuyRodOption> Instance;  // the one created last
    Action m_actHide;
    Callback<bool> m_delegateEvent;  // true from the confirm button
    std::string m_item_id;
    std::shared_ptr<StoreBaseItem> m_storeBaseItem;
    std::string m_rodoption;
    ViewType m_ViewType = ViewType::Shop;

    // What ViewType::Baptize shows in place of the new item's values.
    std::string m_strPropQuanCheng;
    int m_iCurDuration = 0;
    int m_iMaxDuration = 0;
    int m_iUpgrade = 0;
    bool m_bPropRod = false;
    bool m_bPropReel = false;

private:
    void OnCreate() override;
    Routine Present();
    void ShowItem();
    void ShowDamage(PropType kind, int upgrade);
    void ShowComparison(PropType kind);
    void ShowViewType();
    void Answer(bool confirmed);

    Slot<ViewItem_CommonItem> m_face{this, "m_face"};
    Slot<Label> m_lblEquipName{this, "m_lblEquipName"};
    Slot<Label> m_lblDuration{this, "m_lblDuration"};
    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<Label> m_lblCompare{this, "m_lblCompare"};
    Slots<Label> m_lblRodOptionArr{this, "m_lblRodOptionArr"};
    Slot<Node> m_ending{this, "m_ending"};  // all that waits for the last attribute
    Slot<Label> m_lblBuySuccessDes{this, "m_lblBuySuccessDes"};
    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
};

}  // namespace nv
