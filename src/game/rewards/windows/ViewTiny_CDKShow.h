#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewItem.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// One received item.
class ViewItem_CDKItem : public IViewItem {
public:
    void Init(const std::string& id, std::string text);

private:
    Slot<IconItem> m_icon{this, "m_icon"};
    Slot<Sprite> m_icon1{this, "m_icon1"};  // for currencies
    Slot<Label> m_content{this, "m_content"};
};

// Lists the items that the player has just received. It grants nothing, and only its button closes it.
class ViewTiny_CDKShow : public IView_Tiny {
public:
    struct exchangeitem {
        std::string id;
        int total = 0;  // of a rod or reel, its upgrade level
    };

    void SetTitleOnPayment(bool onPayment);
    void SetTitleLabel(std::string text) { m_titlePayment->SetText(std::move(text)); }
    void SetTitleSprite(const std::string& key);  // the title that is not the payment's
    // Whether confirming also closes the jewel shop.
    void IsGetReward(bool is) { m_bIsGetReward = is; }
    // A single pack from the jewel shop flies in once the shop has closed, and then calls afterJewel.
    void Show(const std::vector<exchangeitem>& items, Action onClose = {}, const std::string& productId = {},
              Action afterJewel = {});

    void In() override;
    void Out() override;
    void OnTinyEscape() override {}

private:
    void OnCreate() override;
    void Confirm();

    Slot<Sprite> m_bg{this, "m_bg"};
    Slot<OnclickEnhance> m_sure{this, "m_sure"};
    Slot<Label> m_title{this, "m_title"};
    Slot<Label> m_titlePayment{this, "m_titlePayment"};
    Slot<Node> m_grid{this, "m_grid"};
    bool m_bIsGetReward = true;
    Action _actGet;
    Action Act_Click;
};

}  // namespace nv
