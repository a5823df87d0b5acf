/*
 * Shows the short effects over the fishing scene: the strike banner, the white blur, the skill
 * prompts and the flash after which the fish hangs. Banner, drag confirmation and flash are played
 * by the shared UI_AnyCommand, while the blur is timed by a routine of this component. Idle and
 * InActive clear the display through one helper, and InActive also stops the component's own
 * routines.
 */
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"

#include <string>

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing_ui/UI_AnyCommand.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuItem.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

constexpr float kBlurMargin = 40;
constexpr float kBlurSeconds = 2;
constexpr int kCatchesWithoutBanner = 5;
constexpr int kDragLessonStage = 2;
constexpr const char* kPlainStrike = "FishStrike";

// False when no quest runs at the current place or its target is not a fish. Ids are compared
// without regard to case.
bool IsQuestTarget(std::string_view fishId) {
    const auto quest =
        RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
    if (!quest) return false;
    const std::string& target = quest->Data()->m_strPerformTarget;
    return GameData::IsFish(target) && EqualsIgnoreCase(target, fishId);
}

std::string_view KeyPicture(std::string_view keyId) {
    if (GameData::IsKey_King(keyId)) return "FishStrike_KingKey";
    if (GameData::IsKey_Silver(keyId)) return "FishStrike_SilverKey";
    if (GameData::IsKey_Copper(keyId)) return "FishStrike_CopperKey";
    return kPlainStrike;
}

}  // namespace

NV_COMPONENT(UI_InGame_SomeEffectCtrl);

void UI_InGame_SomeEffectCtrl::Idle() {
    if (!m_bInitWhiteBlur) {
        // Done once, at the first Idle. The margin is added to both sides: a screen of 1280 by 720
        // gets a blur of 1320 by 760.
        m_e_WhiteBlur->SetSize(Vec2(PreStart::ScreenWidth(), PreStart::ScreenHeight()) + kBlurMargin);
        m_bInitWhiteBlur = true;
    }
    HideAll();
}

void UI_InGame_SomeEffectCtrl::InActive() {
    HideAll();
    StopAllRoutines();
}

void UI_InGame_SomeEffectCtrl::HideAll() {
    m_e_WhiteBlur->GetNode().SetActive(false);
    m_e_TwinkleWhiteScreen->SetActive(false);
    Action_SkillDragClose();
    Action_SkillPowerClose();
    // Stops every routine of the shared player, including those started elsewhere. A stopped
    // routine no longer hides its node, which is why the flash is hidden by hand above, and a
    // flash cut short before its action ran does not set the fish hanging.
    UI_AnyCommand::Instance()->Stop();
}

// The order decides: a boss that is also a quest's target gets the boss picture. An empty result
// means neither banner nor blur.
std::string_view UI_InGame_SomeEffectCtrl::StrikePicture() {
    const std::string& fishId = TargetFishInfo::CurFishData()->m_strID;
    if (TargetFishInfo::m_bBoss) return "FishStrike_Boss";
    if (GameData::IsKey(fishId)) return KeyPicture(fishId);
    if (IsQuestTarget(fishId)) return "FishStrike_Quest";

    const FishingPlayData& record = UserInfo::PlayData();
    const bool isDragLesson =
        record.SceneCatchCnt_EqualCtrl(1) && ScenePlaceData::LastEnterStageIdx == kDragLessonStage;
    // With 4 catches on record there is no banner, with 5 there is one, unless the drag lesson is
    // on.
    return record.m_nCatchCnt < kCatchesWithoutBanner || isDragLesson ? "" : kPlainStrike;
}

void UI_InGame_SomeEffectCtrl::Action_Popup_FishStrike() {
    const std::string picture(StrikePicture());
    if (picture.empty()) return;
    m_sprStrike->SetSprite(picture);
    // The text's key comes from the picture's name, as in FishStrike_Boss and _FishStrike_Boss, so
    // a new picture needs a text under the matching key.
    m_lblStrike->SetKey("_" + picture);
    UI_AnyCommand::Instance()->PlayAnimation(m_popupX_FishStrike);
    ShowWhiteBlur();
}

void UI_InGame_SomeEffectCtrl::ShowWhiteBlur() {
    StartRoutine(WaitingInActive(&m_e_WhiteBlur->GetNode(), kBlurSeconds));
}

Routine UI_InGame_SomeEffectCtrl::WaitingInActive(Ref<Node> go, float delay) {
    go->SetActive(true);
    co_await Seconds(delay);
    go->SetActive(false);
}

void UI_InGame_SomeEffectCtrl::Action_SkillPowerOpen() {
    m_popup_SkillPower_Can->SetActive(true);
    // Set on each opening, to false as well, so the hint does not linger once the lesson is over.
    m_TutAngePower->SetActive(Tut_Switch::sm_bTutorialAnger);
}

void UI_InGame_SomeEffectCtrl::Action_SkillPowerClose() {
    m_popup_SkillPower_Can->SetActive(false);
}

void UI_InGame_SomeEffectCtrl::Action_SkillPowerOK() {
    Action_SkillPowerClose();
    ShowWhiteBlur();
}

void UI_InGame_SomeEffectCtrl::Action_SkillDragOpen(bool isLeft) {
    (isLeft ? m_popup2X_SkillDragLeft : m_popup2X_SkillDragRight)->SetActive(true);
    (isLeft ? m_TutDragLeftPower : m_TutDragRightPower)->SetActive(Tut_Switch::sm_bTutorialDrag);
}

// Leaves the drag prompts as they are, unlike Action_SkillPowerOK, which closes its own prompt.
void UI_InGame_SomeEffectCtrl::Action_SkillDragOK() {
    UI_AnyCommand::Instance()->PlayAnimation(m_popup_SkillDrag_Use);
}

void UI_InGame_SomeEffectCtrl::Action_SkillDragClose() {
    m_popup2X_SkillDragLeft->SetActive(false);
    m_popup2X_SkillDragRight->SetActive(false);
}

void UI_InGame_SomeEffectCtrl::Action_E_TwinkleWhiteScreen() {
    // The wait of 0 picks the overload whose action does not wait for the clip, so the fish
    // changes state while the flash still covers the screen. The fish is looked up when the action
    // runs, and may be absent.
    UI_AnyCommand::Instance()->PlayAnimation(m_e_TwinkleWhiteScreen, UI_AnyCommand::kDefaultClip, 0, [] {
        const Ref<FishCtrl> fish = InGameCoreCtrl::Instance().m_ElementCtrl_Fish;
        if (fish) fish->SetFishState(FISH_STATE::Hanging);
    });
}

}  // namespace nv
