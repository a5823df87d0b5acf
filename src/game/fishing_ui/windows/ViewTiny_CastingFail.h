#pragma once

#include <string>

#include "game/fishing_ui/InGameActionEntry.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Tells why the equipment is not fit to cast, and leads to the remedy: a gift pack, a repair, the bag or the
// shop. It never comes in itself; the player sees a banner or the gift's window.
class ViewTiny_CastingFail : public IView_Tiny {
public:
    // `actJudge` runs when the refusal is over, perhaps twice.
    void ShowIt(UserInfo::CastingFaults faults, Action actJudge);

    void In() override;
    void Out() override;
    void OnTinyEscape() override {}

private:
    void OnCreate() override;
    bool IsTrialGearWorn() const;
    bool IsBeyondRepair() const;
    void OfferGift();
    void Remind(std::string key, bool leadsOn);
    std::string InitEndSceneAndReminder();

    UserInfo::CastingFaults m_faults;
    Action ActJudge;
    InGameActionEntry _cacheEntryDir = InGameActionEntry::OpenReel;
};

}  // namespace nv
