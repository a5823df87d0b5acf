#pragma once

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "game/items/StoreBaseItem.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

struct GiftData;

// The lucky offer of a bundle of lures for one jewel, to a player of level 8, for one hour. It is destroyed
// when it closes.
class ViewTiny_OddsGift : public IView_Tiny {
public:
    static constexpr int kLevel = 8;
    static constexpr int kRow = 100;
    static constexpr int kPrice = 1;
    static constexpr int shijian = 1;  // the offer's hours

    // After a fight's result: may make the offer.
    void OddsChance();
    void In() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Buy();
    void AnimatedClose();
    void CloseStep();

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<Label> m_Oddstime{this, "m_Oddstime"};
    Slot<Node> m_textureBg{this, "m_textureBg"};
    Slot<Label> UI_name{this, "UI_name"};
    Slot<Label> m_OriginalPrice{this, "m_OriginalPrice"};
    Slot<Label> m_NowPrice{this, "m_NowPrice"};
    StoreBaseItem storeData;
    const GiftData* m_giftData = nullptr;
    int _timerRemainingHours = 0;
    int _timerRemainingMinutes = 0;
    int _timerRemainingSeconds = 0;
    bool m_isClosing = false;
};

}  // namespace nv
