#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

// A one-time gift of gold and jewels by level band and VIP level, taken with one button. Nothing in the game
// opens it yet; the popup queue or an event would.
class ViewTiny_CompenAtion : public IView_Tiny, public QueueTiny {
public:
    static constexpr std::array<int, 14> vipSale{0,   10,  20,  50,   70,   100,  150,
                                                 300, 500, 700, 1000, 1500, 3000, 0};

    struct Amounts {
        int gold = 0;
        int jewels = 0;
        bool operator==(const Amounts&) const = default;
    };
    static Amounts AmountsFor(int level, int vipLevel);

    static inline Ref<ViewTiny_CompenAtion> Instance;

    void Show();
    void Close();
    Routine Act_QueueIn() override;
    void specialIn();
    void Out() override;

    Action m_actDefult;

private:
    void OnCreate() override;
    void TakeGift();

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnReward{this, "m_btnReward"};
    Slot<Label> m_lblGoldCount{this, "m_lblGoldCount"};
    Slot<Label> m_lblJewelCount{this, "m_lblJewelCount"};
    Slot<Label> m_lblBtnTitle{this, "m_lblBtnTitle"};
    int goldCount = 0;
    int jewelCount = 0;
};

}  // namespace nv
