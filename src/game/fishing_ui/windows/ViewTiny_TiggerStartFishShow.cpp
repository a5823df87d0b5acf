/*
 * Presents a challenge's target: its stage label, name, recommended damage and model, next to the
 * player's own damage. The static entry points check the state of the game, then reach the window
 * through SingleView and call FirstShow. That looks the target up, fills the labels, has Init pose
 * the model, and restores the scale that In shrank before it starts the opening effect.
 */
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"

#include <map>

#include "engine/ui/Label.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/FishStage.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// Bounds both the search for a target and the number in the stage label.
constexpr int kTargets = 5;
constexpr const char* kFallbackFish = "Fish_71_01_01";

// Colour codes go into the text itself, so one label can show its caption and its number in
// different colours.
constexpr const char* _textGreen = "[68fe3f]";
constexpr const char* _textRed = "[fc1919]";
constexpr const char* _textBlue = "[84c1ff]";
constexpr const char* _textWhite = "[ffffff]";

// Sideways positions for the models of these fish; Init puts the others at 0.
const std::map<std::string, float> kOffCentreFish = {
    {"Fish_01_01_04", -38}, {"Fish_02_01_14", -28.5f}, {"Fish_02_02_14", -23.5f}};

// Matches on m_iNO, not on position, among the first five fishes at most. Null when none of them
// carries the number.
const MapFishData* TargetNumbered(int number) {
    const auto& fishes = MapInfo::CurPlace()->m_fishes;
    for (int i = 0; i < std::min<int>(kTargets, fishes.size()); ++i) {
        if (fishes[i]->m_iNO == number) return fishes[i];
    }
    return nullptr;
}

// Rounds up, so a damage of 120.2 reads as 121.
std::string DamageLine(std::string_view key, const char* colour, float damage) {
    return _textBlue + LocalizationFish::Get(key) + " " + colour + Format("{0:n0}", CeilToInt(damage));
}

}  // namespace

NV_COMPONENT(ViewTiny_TiggerStartFishShow);

void ViewTiny_TiggerStartFishShow::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
}

void ViewTiny_TiggerStartFishShow::FirstShow() {
    const int number =
        static_cast<int>(UserInfo::Instance().m_listChallengeState.at(ViewTiny_ChallengeShow::m_sIPlace));
    // The clamp keeps the key between 01 and 05: a state of 0 gives _ChallengePoint_01. The lookup
    // below takes the number unclamped, so it may find nothing.
    m_uPassLable->SetKey(Format("_ChallengePoint_{0:D2}", Clamp(number, 1, kTargets)));
    const MapFishData* target = TargetNumbered(number);
    if (target) {
        m_lblRDMG->SetText(DamageLine("_RecommendDemage", _textWhite, target->m_RDGM));
        m_lblFishName->SetText(_textBlue + LocalizationFish::Get(target->m_strFishID));
        if (OldDataEyesCtrl::OldDataEyes)
            DataEyeSDK::SendDataEyeEvent("场景鱼展示_" + LocalizationFish::Get(target->m_strFishID));
    }
    // Without a target the name and recommended damage keep their former text, and the fallback
    // fish is shown.
    Init(target ? target->m_strFishID : kFallbackFish);
    // An opening that is still under way would otherwise leave its shrunken scale for good.
    GetNode().SetLocalScale(1);
    ViewEffectCtrl::Show_TinyA1(this);

    // Compared before rounding: against a recommended 500, a damage of 500 is green and 499.5 is
    // red, though both read 500. Without a target it is green.
    const float damage = EquipInfo::CurrSelfDamage;
    m_lblDamage->SetText(
        DamageLine("_MyDemage", target && target->m_RDGM > damage ? _textRed : _textGreen, damage));
}

void ViewTiny_TiggerStartFishShow::ShowAgainInChallenge() {
    if (!TUI_WorldSphere::sm_bChallenge || !UISceneManager::IsInGame()) return;
    if (!InGameUICtrl::GetCtrl_Fail()->GetNode().IsActive())
        SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
}

void ViewTiny_TiggerStartFishShow::ShowAfterAResult() {
    if (TUI_WorldSphere::sm_bChallenge && !UISceneManager::IsBagOrStore())
        SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
}

// Leaves the stage untouched while the window or a parent is inactive.
void ViewTiny_TiggerStartFishShow::Init(const std::string& fishId) {
    if (!GetNode().IsActiveInTree()) return;
    const float x = kOffCentreFish.contains(fishId) ? kOffCentreFish.at(fishId) : 0;
    m_tFishPar->Show(fishId, {FishStage::ShowcaseScale(fishId), {x, -48, -50}});
    m_tFishPar->PlayBubbles();
}

void ViewTiny_TiggerStartFishShow::FishBubbleEnable(bool isEnable) {
    using Single = SingleView<ViewTiny_TiggerStartFishShow>;
    // IsLifeOn is asked first, so Instance() is not called when there is no live window to change.
    if (Single::IsLifeOn(true)) Single::Instance()->m_tFishPar->GetNode().SetActive(isEnable);
}

void ViewTiny_TiggerStartFishShow::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // FirstShow resets the scale but does not touch the alpha.
    mPanel->SetAlpha(0);
    GetNode().SetLocalScale(0.01f);
}

// The back key leaves the place from the water. Over a window that a fight left open (the bag of a purchase
// delivered meanwhile), it closes only the fish: the next press closes that window, which shows the fish
// again, and a visit that ended now would take the window home, where nothing closes it.
void ViewTiny_TiggerStartFishShow::OnTinyEscape() {
    if (TinyPanelMgr::QueueSize() > 1) return Close();
    InGameUICtrl::InGameAction()->Exit();
}

}  // namespace nv
