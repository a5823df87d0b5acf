/*
 * Gives one answer to a refused cast, however many faults there are. ShowIt tests for worn-out
 * trial gear first, then for gear that cannot be repaired, and last for the first plain fault.
 * Each branch ends in Out, at once with the gift or when the reminder is over, and Out calls back
 * to whoever asked. Only a plain fault also leads on to a remedy in the fishing scene.
 */
#include "game/fishing_ui/windows/ViewTiny_CastingFail.h"

#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"

namespace nv {

namespace {

constexpr std::string_view kTrialRod = "Rod_0016_01";
constexpr std::string_view kTrialReel = "Sr_0016_01";
constexpr int kLastGiftLevel = 15;

}  // namespace

NV_COMPONENT(ViewTiny_CastingFail);

void ViewTiny_CastingFail::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
}

void ViewTiny_CastingFail::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_CastingFail::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
    // Runs after the base class has gone out. The gift and the reminders both end here, so the
    // caller hears of either.
    ActJudge();
}

void ViewTiny_CastingFail::ShowIt(UserInfo::CastingFaults faults, Action actJudge) {
    m_faults = faults;
    // Stored before the branches, because OfferGift calls Out, and with it this callback, before
    // ShowIt returns.
    ActJudge = std::move(actJudge);

    SaveData_UserInfo& player = UserInfo::UserData();
    if (IsTrialGearWorn() && !player.m_bTengLongGift) {
        // Set whatever the level, while the gift window itself is for level 15 and below: at 16
        // the player is only told to change equipment.
        player.m_CanOpenTenglGift = true;
        if (player.Level() <= kLastGiftLevel) {
            OfferGift();
        } else {
            Remind("_NoneNaijiu_ChangeEquip", false);
        }
    } else if (IsBeyondRepair()) {
        Remind("_NoneNaijiu_ExpersionEquip", false);
    } else {
        // The argument is worked out before Remind starts, so _cacheEntryDir is already set when
        // the reminder's callback reads it.
        Remind(InitEndSceneAndReminder(), true);
    }
    if (TUI_WorldSphere::sm_bChallenge) SingleView<ViewTiny_TiggerStartFishShow>::Instance()->Close();
}

bool ViewTiny_CastingFail::IsTrialGearWorn() const {
    // The failed part itself must be the trial one. A worn-out line on a trial rod does not count.
    return (m_faults.rod_fail && EquipInfo::m_strLastRodID() == kTrialRod) ||
           (m_faults.reel_fail && EquipInfo::m_strLastReelID() == kTrialReel);
}

bool ViewTiny_CastingFail::IsBeyondRepair() const {
    const PropData_Rod* rod = PropCommon::GetPropRod(EquipInfo::m_strLastRodID());
    const PropData_Reel* reel = PropCommon::GetPropReel(EquipInfo::m_strLastReelID());
    // A part whose ID finds no entry is skipped here, so its fault gets the ordinary reminder.
    return (m_faults.rod_fail && rod && !rod->m_bRepairable) ||
           (m_faults.reel_fail && reel && !reel->m_bRepairable);
}

void ViewTiny_CastingFail::OfferGift() {
    SingleView<ViewTiny_TengLongGift>::Instance()->Show(GiftStatisPlace::CastingFailShow, true);
    ViewTiny_Common::InstantiateSimple("_Time_PrivilegeDesc")->TitleText("_Time_Privilege");
    // Ends the refusal at once, without waiting for the player to close the gift's window or the
    // note.
    Out();
}

void ViewTiny_CastingFail::Remind(std::string key, bool leadsOn) {
    CommonUIReminder::ShowCommonMark(key, "", Bind(this, [this, leadsOn] {
                                         Out();
                                         // Outside the fishing scene the reminder simply ends,
                                         // with no remedy opened.
                                         if (leadsOn && UISceneManager::IsInGame())
                                             UI_InGame::Instance()->JudgeInGameAction(_cacheEntryDir);
                                     }));
}

// Of several faults, the player hears of the rod's first and of the lure's last.
std::string ViewTiny_CastingFail::InitEndSceneAndReminder() {
    const struct {
        bool hasFailed;
        const char* key;
        InGameActionEntry remedy;
    } reminders[] = {
        {m_faults.rod_fail, "_Equip_NotEnough", InGameActionEntry::OpenByRod},
        {m_faults.reel_fail, "_Equip_NotEnough", InGameActionEntry::OpenReel},
        {m_faults.line_fail, "_Line_NotEnough", InGameActionEntry::OpenByLine},
        {m_faults.lure_fail, "_Lure_NotEnough", InGameActionEntry::OpenByLure},
    };
    for (const auto& reminder : reminders) {
        if (!reminder.hasFailed) continue;
        // Kept in a member because the reminder's callback needs it after this call has returned.
        _cacheEntryDir = reminder.remedy;
        return reminder.key;
    }
    return {};
}

}  // namespace nv
