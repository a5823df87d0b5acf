#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/competition/CompetitionRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// The reward of a competition's place. It is granted as the window fills, with the registration's key in the
// same save, so that it is granted once. It is destroyed when it closes.
class ViewTiny_GameEntryGetReward : public IView_Tiny {
public:
    // False, and nothing granted, for a registration paid already, a place without a band or a band without a
    // reward.
    bool Init(const UserInfoM& registration, const GameEntryInfo& session);
    void Show();
    void Close();
    void OnTinyEscape() override { Close(); }
    void Out() override;

    struct Prize {
        int jewels = 0;
        int gold = 0;
    };
    // Pays a registration's prize and saves it with its key; none for one paid already, a place without a
    // band, or a band without a prize (told as a warning).
    static std::optional<Prize> Grant(const UserInfoM& registration, const GameEntryInfo& session);

    static std::string NumSpName(int num, int level);
    static bool IsClaimed(const std::string& key);

    Action m_actClose;  // run as it closes

private:
    void OnCreate() override;
    void SetNumList(int num);

    Slot<Label> m_lblMyName{this, "m_lblMyName"};
    Slots<Sprite> m_spNumList{this, "m_spNumList"};
    Slots<IconItem> IconItemList{this, "IconItemList"};
    Slots<Label> RewardCountList{this, "RewardCountList"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
};

}  // namespace nv
