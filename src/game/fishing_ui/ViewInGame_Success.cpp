/*
 * Shows what the player has just landed and carries out what they choose to do with it. LoadResult
 * pays for the landing, copies the last roll into m_catch, lays the window out for the mode and
 * the kind of catch, and starts the showing. The sell, keep, complete and next buttons share one
 * latch, so a landing takes a single decision; each then closes the window through _Play(false).
 * Closing slides the window out, sets the game back to Ready and only then releases the latch, the
 * back button and m_bUnLock. The window is reused from catch to catch, so whatever one layout
 * changes, the next has to set again.
 */
#include "game/fishing_ui/ViewInGame_Success.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing_ui/FightReport.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/net/GoDoor.h"
#include "game/platform/AppleEvaluate.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/presentation/CameraSub.h"
#include "game/presentation/SceneMode.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/windows/ViewTiny_OddsGift.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/RankCtrl.h"
#include "game/social/windows/ViewTiny_ScrollNotice.h"

namespace nv {
namespace {

constexpr std::string_view kPrizeLightPicture = "Result/prizeLight";  // as its template has it

// Closing slides the window back to this x, so each showing after the first starts from the same
// place as the one OnCreate prepares.
constexpr Vec3 kParked{1500, 0, 0};
constexpr float _fTimeInfoOut = 1;
constexpr float kFadeOutSeconds = 0.35f;
constexpr float kDimmed = 0.5f;
constexpr float kRewardsHeight = 132;
constexpr float kRewardsWithGrowthHeight = 192;

void SetShown(const Component& part, bool shown) {
    part.GetNode().SetActive(shown);
}

// The alpha is written on every call, so a label dimmed for one catch is opaque again for the next
// unless it is dimmed anew.
void Dress(OnclickEnhance& button, const std::string& sprite, std::string_view key, float textAlpha = 1) {
    button.Sprite()->SetSprite(sprite);
    button.SetText(key, true);
    button.Text()->SetAlpha(textAlpha);
}

// "42 sec", and from a minute on "1 min 0 sec".
std::string FightTimeText(float fightSeconds) {
    int minutes = 0;
    int seconds = 0;
    WexoUtil::getFishingTime(fightSeconds, minutes, seconds);
    const std::string text = Format("{0} {1}", seconds, LocalizationFish::Get("_SecondTime"));
    return minutes < 1 ? text : Format("{0} {1} {2}", minutes, LocalizationFish::Get("_MinuteTime"), text);
}

// The window gives the weight in kilograms in every language, beside a unit of its own. English is the one
// whose weight helper counts pounds, which would stand here under "kg".
std::string WeightFigure(float kilograms) {
    if (LocalizationFish::ELan() == Language::Lan_English) return ToText(kilograms, "0.00");
    return LocalizationFish::GetFishWeight(kilograms, false);
}

std::string_view WeightUnit() {
    return LocalizationFish::IsChinese() ? "公斤" : "kg";
}

// The popup may be gone by the end of the wait, so the reference is tested after it and not
// before.
Routine WaitSecond(Ref<ViewTiny_Common> refusal) {
    constexpr Vec3 kBelowTheCatch{0, -245, 0};
    co_await Seconds(0.05f);
    if (refusal) refusal->GetNode().SetLocalPosition(kBelowTheCatch);
}

void OddsChance() {
    SingleView<ViewTiny_OddsGift>::Instance()->OddsChance();
}

}  // namespace

NV_COMPONENT(ViewInGame_Success);

void ViewInGame_Success::OnCreate() {
    m_subDropItem = EventManager::Subscribe(UIEVENT::TouchFish, Bind(this, [this] { OnTouchFish(); }));
    m_bUnLock = true;
    m_btnSell->onClick.Set(this, &ViewInGame_Success::OnSell);
    m_btnPutInAqua->onClick.Set(this, &ViewInGame_Success::OnKeep);
    m_btnChallengeComplete->onClick.Set(this, &ViewInGame_Success::OnComplete);
    // Closes the window without selling, keeping or completing a challenge, but still takes the
    // shared latch.
    m_btnNextForTut->onClick.Set(this, [this] {
        if (AcceptDecision()) _Play(false);
    });
    m_btnDropCollider->onClick.Set(this, &ViewInGame_Success::_OnDropCollider);
    m_goEnter->SetLocalPosition(kParked);
    InitAll();
    // Held in a member so that AskForPictures can name it before any catch has shown it.
    m_prizeLightPicture = Texture::Load(kPrizeLightPicture);
}

// The rays behind a catch stand in the scene, and are a picture of their own (768 x 768): asked for with the
// window's, behind the water's loading screen, where the first catch read them in its frame.
void ViewInGame_Success::AskForPictures() const {
    Texture::NoteAskedFor(m_prizeLightPicture);
}

void ViewInGame_Success::OnDestroy() {
    // The handler is bound to this window, so it must not outlive it.
    m_subDropItem.Unsubscribe();
    if (_goGameMask) _goGameMask->Destroy();
}

// Pauses from _Play(false) until Closing has finished, because m_bUnLock is false in between, and
// stays out of challenges and the Christmas activity altogether.
void ViewInGame_Success::OnUpdate() {
    if (m_bUnLock && !TUI_WorldSphere::sm_bChallenge && !TUI_WorldSphere::sm_bChristmasActivities)
        ViewQueue::BiliBili();
}

// The order matters: the old items are cleared first, the landing is paid for before the roll is
// copied, and the layout and texts come after the copy because they read it.
void ViewInGame_Success::LoadResult() {
    m_goTutBringHand->SetActive(false);
    InGameUICtrl::GetCtrl_Main()->ClosemHintTextBg();
    FightReport::Finished();
    UserInfo::iFailedAha = 0;
    ResetItem();
    // Switched off and on again, so that the node is activated afresh even if it was already
    // showing.
    GetNode().SetActive(false);
    GetNode().SetActive(true);

    LocalMsg::CheckSuccessFish();
    LocalMsg::ClearBossRatio();
    CatchResult::PayForLanding();
    // Everything below, and the button handlers later, work from this copy.
    m_catch = CatchResult::OfLastRoll();
    XinChunCommon::UpdateAllFishingInfo(m_catch._iFishRare);
    ViewInner_InGameAction::Instance()->RefreshKnotIcon();

    LayOutForMode();
    _InfoLoad();
    if (GoDoor::Daddy.IsOn()) _TryRank();
    _Play(true);
    if (SceneMode::IsCompetition()) UploadGameEntry();
}

// An ordinary landing offers a choice between selling and keeping, with keeping left out in a
// competition. A challenge or the Christmas activity has one button instead, which completes it.
// If both flags were set, the Christmas caption would win.
void ViewInGame_Success::LayOutForMode() {
    const bool isChallenge = TUI_WorldSphere::sm_bChallenge;
    const bool isChristmas = TUI_WorldSphere::sm_bChristmasActivities;
    const bool hasChoice = !isChallenge && !isChristmas;

    SetShown(*m_btnPutInAqua, hasChoice && !SceneMode::IsCompetition());
    SetShown(*m_btnSell, hasChoice);
    SetShown(*m_btnChallengeComplete, !hasChoice);
    SetShown(*m_gChallengePass, isChallenge);
    SetShown(*m_lblGameEntryDesc, false);
    m_gStartParent->SetActive(!isChallenge);
    m_gGradeParent->SetActive(!isChallenge);
    m_gKgParent->SetActive(hasChoice);
    m_growth->SetActive(hasChoice);
    m_rewardFrame->SetHeight(hasChoice ? kRewardsWithGrowthHeight : kRewardsHeight);
    m_ChristmasTexture->SetActive(isChristmas);

    if (hasChoice) {
        SetShown(*m_btnNextForTut, false);
        // Has to follow the general settings above, since it adjusts several of them, such as the
        // growth row and the competition's note, to the catch.
        LayOutForKind();
    } else if (isChristmas) {
        Dress(*m_btnChallengeComplete, "buttonRed", "_Christmas_Happy");
    } else {
        Dress(*m_btnChallengeComplete, "buttonGold", "_Challenge_Complete");
    }
}

void ViewInGame_Success::LayOutForKind() {
    // In a competition the keep button is hidden, and the sell button moves here to stand alone.
    constexpr float kSoleButtonX = 62;
    m_btnSell->GetNode().SetLocalX(SceneMode::IsCompetition() ? kSoleButtonX : 0);
    // Litter's button looks dead too, but explains itself.
    m_btnSell->SetIsEnabled(!m_catch.IsKey());
    SetAquaGrowthInfo(m_catch.IsFish());

    if (m_catch.IsKey() || m_catch.IsSpecialItem()) {
        Dress(*m_btnSell, "buttonGrey", "_Sell", kDimmed);
        Dress(*m_btnPutInAqua, "buttonGreen", m_catch.IsKey() ? "_Landing_Take" : "_Tut_Recover");
        m_btnPutInAqua->SetIsEnabled(true);
        return;
    }
    // Only the caption changes for a release: the button still runs OnSell, and so calls
    // SellOrKeep with true.
    const bool isRelease = m_catch.IsFish() && SceneMode::IsCompetition();
    Dress(*m_btnSell, "buttonGold", isRelease ? "放生" : "_Sell");
    Dress(*m_btnPutInAqua, "buttonGreen", "_Suc_Raise", m_catch.IsFish() ? 1 : kDimmed);
    m_btnPutInAqua->SetIsEnabled(m_catch.IsFish());
    m_growth->SetActive(!isRelease);
    SetShown(*m_lblGameEntryDesc, isRelease);
}

// A fish whose full-grown value is 0 is treated like a catch that doesn't grow: no figure, no
// badges and the low frame.
void ViewInGame_Success::SetAquaGrowthInfo(bool bShow) {
    const int total = m_catch.FullGrownGold();
    const bool grows = bShow && total > 0;
    m_lblMaxGrowth->SetText(grows ? Format("{0}", total) : "");
    m_growth->SetActive(grows);
    // Only ever lowers the frame. The tall height comes from LayOutForMode, which therefore has to
    // run first for each catch.
    if (!grows) m_rewardFrame->SetHeight(kRewardsHeight);
    for (const Ref<Node>& badge : Gold_double) badge->SetActive(grows && TimedEvents::IsGoldDouble);
}

// The stars and the name are made transparent as they are filled in, so they don't show yet.
void ViewInGame_Success::_InfoLoad() {
    _GradeInit();
    for (const Ref<Sprite>& star : m_sprArrRareStar) star->SetAlpha(0);

    // Sent as soon as the window is filled, so the announcement goes out whether the fish is then
    // sold or kept.
    if (m_catch._iFishGrade == static_cast<int>(FishGrade::FishGrade_SS)) {
        GoNoticeHttp::SendAllEvent("_Play_Bulletin04", m_catch._strFishID, ScrollNoticeType::LegendaryFish,
                                   ScrollNoticeItemType::None, m_catch._iFishGrade);
    }
    m_lblFishName->SetKey(m_catch.shownFishID);
    m_lblFishName->SetColor(TUI_WorldSphere::sm_bChristmasActivities
                                ? kWhite
                                : TargetFishInfo::FishNameColor(m_catch._iFishGrade));
    m_lblFishName->SetAlpha(0);
    m_lblFishIntroduction->SetKey(m_catch.DescriptionKey());
    m_lblFishWeight->SetText(WeightFigure(m_catch._fFishWeight));
    m_lblKg->SetText(std::string(WeightUnit()));
    // The figure's width changes with the catch, so the number and its unit have to be lined up
    // again.
    if (const Ref<Table> weight = m_gKgParent->GetComponent<Table>()) weight->RepositionLater();
    m_lblFightTime->SetText(FightTimeText(TargetFishInfo::m_fHookTotalTime));
    m_lblExp->SetText(Format("{0}", m_catch._iFishExp));
    m_lblGold->SetText(Format("{0}", m_catch._iFishGold));
}

// The letter grows with the grade; an unknown grade leaves the last letter as it was.
void ViewInGame_Success::_GradeInit() {
    struct Letter {
        const char* sprite;
        Vec2 size;
    };
    static constexpr Letter kChristmas{"CH", {248, 110}};
    static constexpr std::array<Letter, 6> kByGrade{{{"D", {105, 50}},
                                                     {"C", {128, 44}},
                                                     {"B", {118, 56}},
                                                     {"A", {142, 72}},
                                                     {"S", {146, 80}},
                                                     {"SS", {152, 80}}}};
    constexpr Vec3 kPlace{-38, -3, 0};
    const int grade = m_catch._iFishGrade;
    // Grades count from 1 and the table from 0: grade 1 takes entry 0, "D", and grade 6 entry 5,
    // "SS". Grades 0 and 7 would fall outside the table, so they are turned away before it is
    // indexed; the Christmas letter needs no index.
    const bool known = grade >= 1 && grade <= std::ssize(kByGrade);
    if (!TUI_WorldSphere::sm_bChristmasActivities && !known) return;
    const Letter& letter = TUI_WorldSphere::sm_bChristmasActivities ? kChristmas : kByGrade[grade - 1];
    // The flash gets the same picture, size and local position as the letter, so that the two
    // match.
    for (Sprite& sprite : {std::ref(*m_sprGradeS1), std::ref(*m_gradeFlash)}) {
        sprite.SetSprite(letter.sprite);
        sprite.SetSize(letter.size);
        sprite.GetNode().SetLocalPosition(kPlace);
    }
}

// Showing blocks the back button until Closing gives it back. Hiding clears m_bUnLock before
// anything else is taken down.
void ViewInGame_Success::_Play(bool isShow) {
    if (!isShow) {
        m_bUnLock = false;
        return ResetTheWorld();
    }
    _ChallengeSave();
    _TopBackBtnCtrl(false);
    StartRoutine(MainRun());
}

// Sets the latch and reports whether it was free: the first press finds false and gets true, a
// second finds true and gets false. Closing frees it again.
bool ViewInGame_Success::AcceptDecision() {
    return !std::exchange(m_bBtnEventLimit, true);
}

void ViewInGame_Success::OnSell() {
    // Refused before the latch is taken, so the player can still press the other button.
    if (m_catch.IsSpecialItem()) {
        StartRoutine(WaitSecond(ViewTiny_Common::InstantiateSimple("环保物品不可出售！")));
        return OddsChance();
    }
    if (!AcceptDecision()) return;
    _OnSellOrAqua(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::ShopInSell);
    _Play(false);
    OddsChance();
}

void ViewInGame_Success::OnKeep() {
    if (!AcceptDecision()) return;
    _OnSellOrAqua(false);
    // Keys and special items are taken with this same button, but only a fish puts the new mark on
    // the aquarium.
    if (m_catch.IsFish()) {
        MarkMgr::Instance()->m_bShowAquaNew = true;
        MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::Aquarium);
    }
    _Play(false);
    OddsChance();
}

// Serves the Christmas activity as well as challenges, since both show this button in place of the
// choice.
void ViewInGame_Success::OnComplete() {
    if (!AcceptDecision()) return;
    m_catch._ChallengeComplete();
    _Play(false);
}

void ViewInGame_Success::_OnSellOrAqua(bool isSell) {
    _bIosGuideEvaluate();
    for (const Ref<Widget>& plate : m_ItemTran) plate->SetAlpha(0);
    m_catch.SellOrKeep(isSell);
}

// Counts catches sold or kept, not completed challenges. The count is raised before the test, so
// with a limit of 4 the fifth catch is the first to ask, and later ones ask again while
// m_iEvaluateState is still 0.
void ViewInGame_Success::_bIosGuideEvaluate() {
    constexpr int kCatchesBeforeAsking = 4;
    if (BetaMode::SDKMode != eSDKMode::C_IOS) return;
    ++m_iSuccessTime;
    if (UserInfo::UserData().m_iEvaluateState == 0 && m_iSuccessTime > kCatchesBeforeAsking)
        AppleEvaluate::ReqShow();
}

void ViewInGame_Success::ResetTheWorld() {
    // Ends MainRun if the player decided before it was through. Closing is started further down on
    // another object, so this doesn't touch it.
    StopAllRoutines();
    m_goTutBringHand->SetActive(false);
    if (const auto banner = GoNoticeHttp::ScrollNotice()) banner->TweenIn();
    _InitStampsAlpha();
    CloseDrop();
    ShowPrizeLight(false);
    PreStart::GoCoroutine(Closing());
    m_gChallengePass->SetAlpha(0);
    m_gGaiZhang->SetActive(false);
    if (GoDoor::Daddy.IsOn()) RankCtrl::Clear();
}

// Runs on the boot object, since it hides this one.
Routine ViewInGame_Success::Closing() {
    CameraSub::SetDepth(1);
    co_await NextFrame();
    // The boot object can outlive this window, so after a wait the members may be touched only
    // once this has been checked.
    if (!IsAlive()) co_return;

    m_tmMarkParent->SetActive(false);
    // Not awaited: the fade takes 0.35 seconds while the slide beside it takes 1, and only the
    // slide and the pause after it hold up the end.
    TweenAlpha(Ref<Widget>(_widgeInfo), 0, kFadeOutSeconds);
    co_await TweenX(m_goEnter, kParked.x, _fTimeInfoOut);
    co_await Seconds(0.25f);
    if (!IsAlive()) co_return;

    _OnEnd();
    GetNode().SetActive(false);
    // Released only once the window is hidden, so a late press during the slide can't decide the
    // same catch twice.
    m_bBtnEventLimit = false;
    _TopBackBtnCtrl(true);
    m_bUnLock = true;
    _ChallengeComOut();
}

void ViewInGame_Success::_OnEnd() {
    // Set first, so that the calls below already find the game in Ready.
    InGameStateCtrl::SETCurrent(STATE_INGAME::Ready);
    InGameUICtrl::GetCtrl_Main()->ClosemHintTextBg();
    UI_InGame::Instance()->LandingAfterEquipChange();
}

// Enabling and greying go together, so the button looks as it behaves.
void ViewInGame_Success::_TopBackBtnCtrl(bool colliderCtrl) {
    const Ref<OnclickEnhance> back = ViewInner_CommonTop::Instance()->m_btnBack;
    back->SetIsEnabled(colliderCtrl);
    back->Sprite()->SetGrey(!colliderCtrl);
}

}  // namespace nv
