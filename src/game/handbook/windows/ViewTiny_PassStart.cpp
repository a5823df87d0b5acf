/*
 * Fills the window once from the selected place, then keeps its reward buttons in step with the
 * player's collection. OnCreate publishes Instance and builds the one reward window that Preview
 * and Claim both fill. FirstShow must build m_collection before anything else, as the counter, the
 * tier buttons and ShowTiers read from it. A successful Claim runs ShowTiers again, and the
 * handbook button hands over to GoToHandbook, which closes this window on its way.
 */
#include "game/handbook/windows/ViewTiny_PassStart.h"

#include <map>

#include "engine/render/Texture.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/player/UserInfo.h"
#include "game/presentation/FishStage.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/windows/ViewInner_DailyReward.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/TutorialHooks.h"

namespace nv {
namespace {

constexpr int kFishPerPlace = 14;
constexpr const char* kShadow = "Texture/Aquarium/TiggerAquaBg/alphaBlack";
const NeededPictures kShadowPicture({kShadow}, "the shadow of a fish not yet caught");
constexpr Color kNotReady{0.5f, 0.5f, 0.5f, 1};

constexpr Vec2 kUsualPosition{0, -48};
// Offsets for bosses whose model does not sit well at kUsualPosition; a boss that is not listed
// uses that position.
const std::map<std::string, Vec2> kBossPositions = {
    {"Fish_01_01_13", {0, -70.2f}},   {"Fish_01_02_14", {13.4f, -43.5f}}, {"Fish_01_03_13", {-14, -11.2f}},
    {"Fish_02_01_14", {-45.8f, -48}}, {"Fish_02_03_14", {0, -28.2f}},
};

}  // namespace

NV_COMPONENT(ViewTiny_PassStart);

void ViewTiny_PassStart::OnCreate() {
    IView_Tiny::OnCreate();
    Instance = this;
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, [this] {
        TutorialHooks::OnPlaceStartLeft();
        Close();
    });
    m_goBookHand->onClick.Set(this, [this] {
        TutorialHooks::OnPlaceStartLeft();
        // Started through PreStart and not on this window, since the routine still has work to do
        // after it calls Out.
        PreStart::GoCoroutine(GoToHandbook());
    });
    _dailyReward = SingleView<ViewInner_DailyReward>::New();
    _dailyReward->SetParent(m_tmRewardContainer);
    _dailyReward->m_lblTitle->SetKey("图鉴奖励");
}

// The collection comes from iPlaceID, but the name and the boss come from the current selection in
// AllPlaceSubData, so the two must mean the same place.
void ViewTiny_PassStart::FirstShow(int iPlaceID) {
    m_collection = BookCollection(iPlaceID);
    for (int tier = 0; tier < BookCollection::kTiers; ++tier) {
        const Ref<OnclickEnhance> button = m_arrGoBookReward[tier];
        button->GetNode().SetActive(m_collection.Tier(tier) != nullptr);
        // A tier without data gets no handlers, which is why Preview and Claim can dereference
        // Tier(tier) without a test.
        if (!m_collection.Tier(tier)) continue;
        button->SetText(std::to_string(m_collection.Tier(tier)->_taskProgress));
        button->onPress.Set(this, &ViewTiny_PassStart::Preview, tier);
        button->onClick.Set(this, &ViewTiny_PassStart::Claim, tier);
    }
    m_lblDailyProgress->SetText(fmt::format("{} / {}", m_collection.Collected(), kFishPerPlace));
    // The cast keeps the fraction: 7 of 14 fish give 0.5, where integer division would give 0.
    m_barProgress->SetValue(static_cast<float>(m_collection.Collected()) / kFishPerPlace);

    const std::string placeId = AllPlaceSubData::GetPlaceName();
    m_uPassLable->SetKey(placeId + "_Name");
    ShowBoss(GameData::GetGPlaceBossID(placeId));
    ShowTiers();
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_PassStart::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // Set after the base In, this leaves the window transparent and at a hundredth of its size
    // until something brings it up.
    mPanel->SetAlpha(0);
    GetNode().SetLocalScale(0.01f);
}

void ViewTiny_PassStart::ShowFish(bool shown) {
    m_tFishPar->GetNode().SetActive(shown);
}

void ViewTiny_PassStart::ShowBoss(const std::string& fishId) {
    const Vec2 position = kBossPositions.contains(fishId) ? kBossPositions.at(fishId) : kUsualPosition;
    m_tFishPar->PlayBubbles();
    // When the stage shows no model there is nothing to darken, and the name label is left as it
    // was.
    if (!m_tFishPar->Show(fishId, {FishStage::ShowcaseScale(fishId), Vec3(position, -50)})) return;
    if (UserInfo::GetMyBestRecord(fishId)) {
        m_lblFishName->SetKey(fishId);
    } else {
        m_tFishPar->ShowAsShadow(kWhite.WithAlpha(0.6f), kShadow);
        m_lblFishName->SetText("???");
    }
}

// Can be run again at any time, as it sets each state both ways instead of only switching things
// on.
void ViewTiny_PassStart::ShowTiers() {
    for (int tier = 0; tier < BookCollection::kTiers; ++tier) {
        const Ref<OnclickEnhance> button = m_arrGoBookReward[tier];
        const Ref<Sprite> icon = button->GetNode().Find<Sprite>("icon");
        const bool ready = m_collection.CanClaim(tier);
        icon->SetColor(ready ? kWhite : kNotReady);
        icon->GetComponent<ScaleTweener>()->SetEnabled(ready);
        // The tweener may have been stopped in the middle of a pulse, so the icon is put back to
        // its full size.
        if (!ready) icon->GetNode().SetLocalScale(1);
        // Claimed tiers are a count from the bottom: with 2 claimed, tiers 0 and 1 are marked and
        // tier 2 is not.
        const bool claimed = tier < m_collection.ClaimedTiers();
        button->GetNode().Find("forward")->SetActive(claimed);
        // A tier that is not ready keeps its button, so that it can still be held down for a
        // preview.
        button->SetIsEnabled(!claimed);
    }
}

void ViewTiny_PassStart::Preview(int tier, bool pressed) {
    if (pressed) _dailyReward->InitData(*m_collection.Tier(tier), true);
    ShowFish(!pressed);
    // The anchor is a child node named after the tier, so tier 0 needs one called "0". The release
    // passes through here too, with the data loaded by the press.
    _dailyReward->PressCheck(m_tmRewardContainer->Find(std::to_string(tier)), pressed);
}

void ViewTiny_PassStart::Claim(int tier) {
    // An empty result means that nothing was claimed, and the window stays as it is.
    if (m_collection.Claim(tier).empty()) return;
    ShowFish(false);
    _dailyReward->SetParent(m_tmRewardContainer);
    // As in the preview: the daily double does not apply to a collection.
    _dailyReward->InitData(*m_collection.Tier(tier), true);
    _dailyReward->In();
    ShowTiers();
}

// The window may be destroyed during the wait, hence IsAlive before each use of its members; the
// handbook opens either way.
Routine ViewTiny_PassStart::GoToHandbook() {
    ViewInner_CommonTop::SetCurrToLock();
    co_await Seconds(0.3f);
    if (IsAlive()) ShowFish(false);
    const Ref<UI_FishBook> book = UI_FishBook::Instance();
    book->Show(true);
    ViewInner_CommonTop::Instance()->SetPanelDepth(false, book->GetPanel()->Depth());
    if (ViewTiny_GoFishing::Instance) ViewTiny_GoFishing::Instance->Exit();
    if (IsAlive()) Out();
    book->OnViewToSub(UserInfo::Instance().m_iMapIdx, false, true);
}

}  // namespace nv
