// How the result appears: the three plates, the grade, the stars and the stamps.
#include <algorithm>
#include <array>

#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/net/GoDoor.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"Fishing/PrizeLight"}, "the light behind a prize");

constexpr float _fTimeInfoIn = 0.35f;
constexpr float kPlateStartX = 40;
constexpr float kGradeStartScale = 1.3f;
constexpr float kButtonLockSeconds = 2;
constexpr int kGuidedCatches = 3;

// A plate glimmers, lights up and slides home. Each step has a length, and a pause before the next begins.
struct Step {
    float seconds;
    float pause;
};
struct PlateTiming {
    Step glimmer;
    Step light;
    Step slide;
};
// Pauses are shorter than the steps they follow, so the movements overlap. The pauses add up to
// 0.22, 0.16 and 0.10 seconds, which brings all three plates in within about half a second, each
// faster than the one before.
constexpr std::array<PlateTiming, 3> kPlateTimings{{
    {{0.1f, 0.01f}, {0.11f, 0.03f}, {0.25f, 0.18f}},
    {{0.05f, 0.01f}, {0.06f, 0.02f}, {0.17f, 0.13f}},
    {{0.05f, 0.01f}, {0.05f, 0.02f}, {0.1f, 0.07f}},
}};

// In the order of m_tmListMark, which is the order of pressing.
constexpr std::array kStamps{FishStampType::FishReward_Boss, FishStampType::FishReward_New,
                             FishStampType::FishReward_NewRecord, FishStampType::FishReward_Big,
                             FishStampType::FishReward_Special};
constexpr Vec3 kStampWaiting{168, 41, 0};
constexpr float kStampInterval = 0.5f;

// Slots run downwards from y 60: slot 1 lies at -80 and slot 2 at -220. The two high aspect modes
// put each of them 20 lower.
Vec3 StampPlace(int slot) {
    constexpr Vec3 kFirst{60, 60, 0};
    constexpr float kSpacing = 140;
    constexpr float kShortScreenDrop = 20;
    const bool isShort =
        FitMode::eFitOption == FitOption::Aspect_High || FitMode::eFitOption == FitOption::Aspect_Higher;
    return kFirst - kUp * (kSpacing * static_cast<float>(slot) + (isShort ? kShortScreenDrop : 0));
}

// Centres the row of this many stars.
float StarRowX(int rarity) {
    // Each further star moves the row 20 to the left: one star gives 90, three give 50, five give
    // 10. A rarity outside 1 to 5 leaves the row at 0.
    return rarity >= 1 && rarity <= 5 ? 110.f - 20.f * static_cast<float>(rarity) : 0;
}

Tween Fade(Widget& widget, float alpha, float seconds) {
    return TweenAlpha(Ref<Widget>(&widget), alpha, seconds);
}

Widget& InkOf(const Widget& stamp) {
    return *stamp.GetNode().Find<Widget>("bg");
}

// A daily quest counts at every place, others only on the map of the current place. A quest
// without a table row does not count.
bool AsksToKeepAFish(const std::shared_ptr<RenwuItem>& quest) {
    const QuestData* row = quest->Data();
    if (!row || row->m_strCategory != "aquarium" || row->m_strPerformCondition != "putin") return false;
    return quest->Type() == RenwuType::Daily || row->m_strMap == MapInfo::CurPlace()->m_strID;
}

}  // namespace

void ViewInGame_Success::InitAll() {
    _widgeInfo->SetAlpha(0);
    _InitStampsAlpha();
    // These are taken as the resting places that the reveal later tweens back to, so this must run
    // before anything moves the two nodes.
    _v3InfoDefaultPos = _widgeInfo->GetNode().LocalPosition();
    _v3MarkDefaultPos = m_tmMarkParent->LocalPosition();
}

void ViewInGame_Success::_InitStampsAlpha() {
    for (const Ref<Widget>& stamp : m_tmListMark) {
        // A slide left over from the last catch would otherwise carry the stamp away from its
        // waiting place again.
        KillTweens(stamp->GetNode());
        stamp->GetNode().SetLocalPosition(kStampWaiting);
        stamp->SetAlpha(0);
        InkOf(*stamp).SetAlpha(0);
    }
}

// Puts the parts where ItemShow's tweens start. Those tweens run to fixed targets, so without this
// reset a second catch would find its plates already home and nothing would seem to move.
void ViewInGame_Success::ResetItem() {
    for (const Ref<Widget>& plate : m_ItemTran) {
        plate->SetAlpha(0);
        plate->GetNode().SetLocalX(kPlateStartX);
    }
    m_sprGradeS1->GetNode().SetLocalScale(kGradeStartScale);
    m_sprGradeS1->SetAlpha(0);
    m_gradeFlash->GetNode().SetActive(false);
    m_gradeFlash->GetNode().SetLocalScale(1);
    m_gradeFlash->SetAlpha(1);
    m_nameLine->SetLocalScale({0, 1, 1});
    m_lblFishIntroduction->SetAlpha(0);
    m_lblMaxGrowth->SetAlpha(0);
    for (const Ref<Widget>& part : m_rewardParts) part->SetAlpha(0);
}

// It stands in the scene, so that the fish hangs in front of it.
void ViewInGame_Success::ShowPrizeLight(bool show) {
    // The light is made when first shown and then kept; hiding it before that does nothing.
    if (show && !m_prizeLight) m_prizeLight = Instantiate("Fishing/PrizeLight");
    if (!m_prizeLight) return;
    m_prizeLight->SetActive(true);
    const Tween fade = TweenColor(m_prizeLight->GetComponentInChildren<Renderer>()->GetMaterial(),
                                  kWhite.WithAlpha(show ? 1 : 0), _fTimeInfoIn);
    if (show) return;
    // It is switched off only once the fade has ended, and by then the node may be gone, hence the
    // test.
    fade.OnComplete([light = m_prizeLight] {
        if (light) light->SetActive(false);
    });
}

// Runs the whole reveal. The cover goes up first to keep touches off the buttons, and
// _OnPlayFinish decides at the end whether it stays for a drop. A ranking is shown in between,
// once the stamps are done.
Routine ViewInGame_Success::MainRun() {
    DropColliderEnable(true);
    ShowPrizeLight(true);
    co_await Seconds(0.2f);
    m_tmMarkParent->SetActive(true);
    _widgeInfo->SetAlpha(0);
    // Not awaited: the panel, the grade and the stars come in beside the plates, and only ItemShow
    // holds up the end of the reveal.
    StartRoutine(Action_Step0());
    co_await ItemShow();
    if (GoDoor::Daddy.IsOn() && _bNeedRank) co_await _Action_Rank();
    _OnPlayFinish();
}

Routine ViewInGame_Success::Action_Step0() {
    ViewInner_InGameAction::Instance()->ActiveOnSuccess();
    m_goEnter->SetLocalPosition(kZero);
    co_await NextFrame();
    Fade(*_widgeInfo, 1, _fTimeInfoIn);
    co_await TweenPosition(_widgeInfo->GetNode(), _v3InfoDefaultPos, _fTimeInfoIn);
    co_await _ActionGradeIn();
    co_await _ActionRareIn();
    _TryMark();
}

// ItemShow fades the same sprite to the same full alpha, so it does not matter which of the two
// finishes last. The scale is left to ItemShow.
Routine ViewInGame_Success::_ActionGradeIn() {
    co_await Fade(*m_sprGradeS1, 1, _fTimeInfoIn);
}

Routine ViewInGame_Success::_ActionRareIn() {
    m_gStartParent->SetLocalX(StarRowX(m_catch._iFishRare));
    // The smaller number wins, so a rarity above the number of star sprites lights just those
    // there are. Each fade outlasts the 0.1 second gap, so neighbouring stars overlap.
    for (int i = 0; i < std::min(m_catch._iFishRare, m_sprArrRareStar.Count()); ++i) {
        co_await Seconds(0.1f);
        Fade(*m_sprArrRareStar[i], 1, _fTimeInfoIn);
        co_await NextFrame();
    }
}

void ViewInGame_Success::_TryMark() {
    // The old mark goes first, so marks do not pile up over several catches, and it disappears
    // once no running quest asks for a fish.
    if (_goQuestMarkOfAqua) _goQuestMarkOfAqua->Destroy();
    if (m_catch.IsFish() &&
        std::ranges::any_of(RenwuSystemManager::Instance().TryGetQuestList_Running(false), AsksToKeepAFish))
        _goQuestMarkOfAqua = WexoUtil::LoadQuestMark(m_btnPutInAqua->GetNode(), kZero);
}

Routine ViewInGame_Success::ItemShow() {
    for (std::size_t i = 0; i < kPlateTimings.size(); ++i) {
        const auto& [glimmer, light, slide] = kPlateTimings[i];
        Fade(*m_ItemTran[i], 0.25f, glimmer.seconds);
        co_await Seconds(glimmer.pause);
        Fade(*m_ItemTran[i], 1, light.seconds);
        co_await Seconds(light.pause);
        TweenX(m_ItemTran[i]->GetNode(), 0, slide.seconds);
        co_await Seconds(slide.pause);
    }

    TweenScale(m_nameLine, {2.2f, 1, 1}, 0.02f);
    Fade(*m_lblFishName, 1, 0.02f);
    co_await Seconds(0.02f);

    if (TUI_WorldSphere::sm_bChallenge) StartRoutine(ChallengePassAnim());
    Fade(*m_sprGradeS1, 1, 0.13f);
    TweenScale(m_sprGradeS1->GetNode(), 1, 0.23f);
    co_await Seconds(0.13f);

    Fade(*m_lblFishIntroduction, 1, 0.06f);
    co_await Seconds(0.07f);

    for (const Ref<Widget>& part : m_rewardParts) Fade(*part, 1, 0.22f);
    // Taken as the rewards begin to appear. Without stamps the rest of the reveal needs only 0.22
    // seconds, so this lock outlasts it.
    ViewMask::LockSecond(kButtonLockSeconds);
    co_await Seconds(0.13f);

    Fade(*m_lblMaxGrowth, 1, 0.13f);
    co_await Seconds(0.06f);

    // ResetItem left the flash at size 1 and full alpha; it now grows to 1.3 while fading out.
    m_gradeFlash->GetNode().SetActive(true);
    TweenScale(m_gradeFlash->GetNode(), kGradeStartScale, 0.1f);
    Fade(*m_gradeFlash, 0, 0.1f);
    co_await Seconds(0.03f);

    co_await _ActionMarkInA();
}

// From the second catch in a row without a stamp, the player gets the big fish's for show.
Routine ViewInGame_Success::_ActionMarkInA() {
    // The count is static and outlives the window. A first catch without stamps raises it to 1 and
    // stops here; the next one finds 1 and goes on with the big stamp. It stays at 1 until a catch
    // with real stamps clears it. The catch's own stamps are not changed.
    if (!m_catch.stamps.empty()) {
        ccc = 0;
    } else if (ccc != 1) {
        ++ccc;
        co_return;
    }
    co_await TweenPosition(m_tmMarkParent, _v3MarkDefaultPos, 0.05f);
    co_await _ReadyToPlayStamps(ccc == 1);
    if (UserInfo::PlayData().m_nCatchCnt <= kGuidedCatches) m_goTutBringHand->SetActive(true);
}

Routine ViewInGame_Success::_ReadyToPlayStamps(bool forceBig) {
    // The slot counts only stamps that are pressed, while the index picks the widget. A catch that
    // is new and big uses widgets 1 and 3 but slots 0 and 1, leaving no gap.
    int slot = 0;
    for (std::size_t i = 0; i < kStamps.size(); ++i) {
        const FishStampType type = kStamps[i];
        if (!m_catch.Has(type) && !(forceBig && type == FishStampType::FishReward_Big)) continue;
        if (type != FishStampType::FishReward_Boss) co_await Seconds(kStampInterval);
        // Not hosted here, so that it gives its lock back whatever becomes of the window.
        StartFreeRoutine(_PlayStampAnima(m_tmListMark[i], slot++));
    }
    // The last stamp holds its lock for 0.26 seconds, so this pause sees it released before the
    // reveal goes on.
    co_await Seconds(kStampInterval);
}

Routine ViewInGame_Success::_PlayStampAnima(Ref<Widget> stamp, int slot) {
    ViewMask::Lock(true);
    stamp->GetNode().SetLocalPosition(kStampWaiting);
    stamp->SetAlpha(1);
    stamp->GetComponent<Animation>()->Play("gaizhang1");
    co_await Seconds(0.07f);
    InGameCoreCtrl::SafePlayEffectSound(INGAME_EFFECT_SOUND::RecordStamp);
    co_await Seconds(0.04f);
    // The window may be gone after any of these waits, so the stamp is tested before each use. The
    // unlock below is reached either way.
    if (stamp) TweenPosition(stamp->GetNode(), StampPlace(slot), 0.15f);
    co_await Seconds(0.05f);
    if (stamp) Fade(InkOf(*stamp), 1, 0.55f);
    co_await Seconds(0.1f);
    ViewMask::Lock(false);
}

// The pass stamp drops from three times its size to slightly below 1 and settles back, while the
// plates swell to 1.15 and return as if struck.
Routine ViewInGame_Success::ChallengePassAnim() {
    const auto scalePlates = [this](float scale) {
        for (const Ref<Widget>& plate : m_ItemTran) TweenScale(plate->GetNode(), scale, 0.1f);
    };
    Node& pass = m_gChallengePass->GetNode();
    pass.SetLocalScale(3);
    m_gChallengePass->SetAlpha(0);
    TweenScale(pass, 0.85f, 0.2f);
    Fade(*m_gChallengePass, 1, 0.2f);
    co_await Seconds(0.2f);

    // Switching it off and on makes it start afresh even if it was still active.
    m_gGaiZhang->SetActive(false);
    m_gGaiZhang->SetActive(true);
    scalePlates(1.15f);
    TweenScale(pass, 1, 0.1f);
    co_await Seconds(0.1f);

    InGameCoreCtrl::SafePlayEffectSound(INGAME_EFFECT_SOUND::RecordStamp);
    scalePlates(1);
}

}  // namespace nv
