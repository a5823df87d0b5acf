#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

struct ListPayActive;
struct PayData;

// Sells the six jewel tiers for money, with the server's offers on single tiers and their count-downs. It is
// destroyed when it closes.
class ViewTiny_BuyJewel : public IView_Tiny {
public:
    static constexpr int kTiers = 6;
    static constexpr const char* PayType_Net = "Net";
    static constexpr const char* PayType_IosPay = "iosPay";

    // One running count-down of an offer on the tier in slot `idx`.
    struct LimitTime {
        DateTime startTime;
        DateTime endTime;
        int idx = 0;
    };

    static inline Ref<ViewTiny_BuyJewel> Instance;

    void Show(bool isopenfromcallboard = false);
    void CtrlEffObj(bool bActive);
    // Closes the shop, and then runs `then`.
    void _Close(Action then);
    void OnTinyEscape() override { _Close({}); }
    void In() override;
    void Out() override;

    // The first offer on the product whose window holds the game clock, which must be known.
    static const ListPayActive* SetPriceCnt(const std::string& productId);
    static std::string GetProductDescription(const std::string& productId);
    // The tier of a product id, or -1.
    static int GetPayTypeId(const std::string& productId);

    bool bShowDailyGift = false;
    Action m_actClose;                   // as it closes, while bShowDailyGift
    Action m_actFromBoardClose;          // as it closes, when the call board opened it
    static inline std::string charging;  // what led here, for the statistics

private:
    struct TierParts {
        Ref<OnclickEnhance> button;
        Ref<Node> glow;
        Ref<Label> price;
        Ref<Label> jewels;
        Ref<Sprite> sign;
        Ref<Label> extra;
        Ref<Label> timer;
        Ref<Label> discount;
        Ref<Node> signGlow;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Init();
    void FirstPayBlock(const std::string& payType);
    void BuildTiers();
    void DecideSign(int tier);
    void _On_OnlineBuy(const PayData& pData);
    void _OnlineBuy_Ios(const PayData& pData);

    Slot<OnclickEnhance> btnClose{this, "btnClose"};
    Slot<Node> m_goOnlineParent{this, "m_goOnlineParent"};
    Slot<Label> m_lblServerTitle{this, "m_lblServerTitle"};
    Slot<Label> m_lblCSPhone{this, "m_lblCSPhone"};
    Slot<Node> FirstPayGo_Net{this, "FirstPayGo_Net"};
    Slot<Node> m_goAlreadyCollect{this, "Sign_AlreadyCollect"};
    Slot<Node> m_goFullGift{this, "m_goFullGift"};
    std::array<TierParts, kTiers> m_tiers;
    std::vector<LimitTime> m_listTimer;
    std::vector<bool> m_listReInit;
    float timer = 1;
    bool isShow = false;
    bool isopenfromcallboard_ = false;
    bool m_isClosing = false;
};

}  // namespace nv
