#pragma once

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewItem.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/StoreGiftInfo.h"

namespace nv {

// All the server's gift packs that are on sale now and not sold out, one cell each, for money or jewels. It
// is kept between openings; its cells are built afresh at each.
class ViewTiny_GiftStore : public IView_Tiny {
public:
    void Show();
    void Close();
    void OnTinyEscape() override { Close(); }
    void In() override;
    void Out() override;

    static bool IsShowGift(const StoreGiftInfo& info);

    // Sells a pack for jewels: takes them, grants the pack and counts it, saved in one step, and shows what
    // was bought. Too few jewels open the shortage offer. False when nothing was bought.
    static bool BuyWithJewels(const StoreGiftInfo& info);

private:
    void OnCreate() override;
    void InitUI();

    Slot<ScrollView> m_ScrollView{this, "m_ScrollView"};
    Slot<Arrangement> m_Grid{this, "m_Grid"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
};

// One pack of the gift store.
class ViewTiny_StoreGift : public IViewItem {
public:
    static constexpr const char* m_strBgNames[] = {"StoreGift_BgGreen", "StoreGift_BgBlue",
                                                   "StoreGift_BgPurple"};
    static constexpr const char* m_strIconNames[] = {"StoreGift_IconGreen", "StoreGift_IconBlue",
                                                     "StoreGift_IconPurple"};
    static constexpr const char* m_strTitleNames[] = {"StoreGift_TitleGreen", "StoreGift_TitleBlue",
                                                      "StoreGift_TitlePurple"};
    static constexpr const char* m_strPriceNames[] = {"StoreGift_PriceGreen", "StoreGift_PriceBlue",
                                                      "StoreGift_PricePurple"};

    void InitUI(const StoreGiftInfo& info);

private:
    void OnUpdate() override;
    void SetColor(int index);
    void SetTime();
    void ShowProp(const std::vector<RewardItem>& listReward);
    void ShowPopUpBox(const StoreBaseItem& item);
    void Buy();

    Slot<OnclickEnhance> m_btnBuy{this, "m_btnBuy"};
    Slot<Label> m_lblCurrentPrice{this, "m_lblCurrentPrice"};
    Slot<Label> m_lblOriginalPrice{this, "m_lblOriginalPrice"};
    Slot<Label> m_lblTime{this, "m_lblTime"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Sprite> m_sprBg{this, "m_sprBg"};
    Slot<Sprite> m_sprIcon{this, "m_sprIcon"};
    Slot<Sprite> m_sprTag{this, "m_sprTag"};
    Slot<Sprite> m_sprTitle{this, "m_sprTitle"};
    Slot<Sprite> m_sprPrice{this, "m_sprPrice"};
    Slot<Node> m_sprTime{this, "m_sprTime"};
    Slot<Grid> m_gridProp{this, "m_gridProp"};
    Slot<Node> m_goEffect{this, "m_goEffect"};
    Slot<Node> m_goBottom{this, "bottom"};
    StoreGiftInfo m_info;
    std::string m_strEndTime;
};

}  // namespace nv
