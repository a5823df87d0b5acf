/*
 * Shows the challenge map, two pages of chapter islands, and opens the chapter that is tapped. In
 * paints each island from the player's saved state, picks the current one and starts the idle
 * animations, and InitTopInfo then fades the panel in and sets up the top bar. _InitAllBtnState
 * leaves its result in currBtn and passBtn, which the two animation routines read, so it has to
 * run before _BtnAnim. Exit fades the panel out and updates the challenge mark before Out stops
 * the routines.
 */
#include "game/activities/windows/ViewTiny_Challenge.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "game/activities/challenge/ChallengeRules.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/Language.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float kPageWidth = 640;
constexpr float kPageSwipe = 100;
constexpr float kSpring = 8;
// Chapters count from 0, so the second page begins with the sixth island.
constexpr int kFirstOfPageTwo = 5;
constexpr float kSkyUnitsPerSpeed = 1000;  // the sky strip is 1024 across

// Where the hand points at the current island: its tip on the island's shore.
constexpr Vec3 kHandBesideIsland{84, 44, 0};

UserInfo& Player() {
    return UserInfo::Instance();
}

}  // namespace

NV_COMPONENT(PageTurnHandScript);
NV_COMPONENT(ChallengeMapObject);
NV_COMPONENT(ViewTiny_Challenge);

// ---- The hint and the sky

Routine PageTurnHandScript::PageTurnHandAnim() {
    // The flag is tested only between rounds, so a round that has begun plays to its end after the
    // flag is cleared.
    while (canRunIEn) {
        GetNode().SetActive(true);
        TweenAlpha(Hand, 1, 0.4f);
        TweenAlpha(Ref<Widget>(Line), 1, 0.4f);
        co_await Seconds(0.4f);
        for (const float y : {11.f, -35.f, 11.f, -35.f}) {
            TweenY(Hand, y, 0.2f);
            co_await Seconds(0.2f);
        }
        // The slide takes a second and runs beside the loop below: the line fills in about half a
        // second, and the wait after it covers the other half.
        TweenX(Hand, -170, 1);
        bool fading = false;
        for (float fill = 0; fill < 1;) {
            co_await NextFrame();
            fill = std::min(1.f, fill + 2 * Time::Delta());
            Line->SetFillAmount(fill);
            // The fade starts once, when the line is just over 0.6 full. It outlasts the filling
            // by about 0.2 seconds, which the wait below takes in.
            if (fill > 0.6f && !fading) {
                fading = true;
                TweenAlpha(Hand, 0, 0.4f);
                TweenAlpha(Ref<Widget>(Line), 0, 0.4f);
            }
        }
        co_await Seconds(0.5f);
        // Hand and line are transparent by now, so the jump back to the start is not seen.
        Hand->SetLocalPosition({169, -35, 0});
        Line->SetFillAmount(0);
    }
}

void ChallengeMapObject::OnUpdate() {
    Vec3 at = m_tSky->LocalPosition();
    at.x += speed * Time::Delta() * kSkyUnitsPerSpeed;
    // Moves the strip back by its whole width and keeps the overshoot: an x of 3 becomes -1021.
    // Only a drift to the right is wrapped, so speed is expected to be positive.
    if (at.x > 0) at = {at.x - 1024, at.y, 0};
    m_tSky->SetLocalPosition(at);
}

// ---- The map

void ViewTiny_Challenge::OnCreate() {
    IView_Tiny::OnCreate();
    // Each button carries its chapter index, which _GoChallengeGameScene receives on a tap.
    for (int chapter = 0; chapter < m_arrChallengePlaces.Count(); ++chapter)
        m_arrChallengePlaces[chapter]->onClick.Set(this, &ViewTiny_Challenge::_GoChallengeGameScene, chapter);
    if (const Ref<PointerEvents> drag = m_pages->GetComponent<PointerEvents>()) {
        drag->onDrag.Set(this, &ViewTiny_Challenge::OnDrogSphere);
        drag->onDragEnd.Set(this, &ViewTiny_Challenge::OnDragOver);
    }
    _FitChallenge();
    _Language();
}

// Moves islands for the two tall screen modes. The offsets are added to the present positions, so
// this may run only once per window, as it does from OnCreate. A second run would shift everything
// twice.
void ViewTiny_Challenge::_FitChallenge() {
    const FitOption fit = FitMode::eFitOption;
    if (fit != FitOption::Aspect_High && fit != FitOption::Aspect_Higher) return;
    const float shift = fit == FitOption::Aspect_High ? -35 : 65;
    const auto move = [this](int chapter, Vec2 by) {
        Node& node = *m_arrChallengePlaces[chapter]->GetNode().Parent();
        node.SetLocalPosition(node.LocalPosition() + Vec3{by.x, by.y, 0});
    };
    // The whole second page shifts first, and chapters 5, 8 and 9 then get their own offset on
    // top. In Aspect_High, chapter 5 moves by -35 + 55 = 20 across and 58 up.
    for (int chapter = kFirstOfPageTwo; chapter < kChapters; ++chapter) move(chapter, {shift, 0});
    move(0, {0, 78});
    move(1, {0, 40});
    move(4, {0, -25});
    move(5, {55, 58});
    move(8, {-27, -27});
    move(9, {-42, -44});
}

void ViewTiny_Challenge::_Language() {
    const Language language = LocalizationFish::ELan();
    for (int chapter = 0; chapter < m_arrSign.Count(); ++chapter) {
        const Ref<Label> label = m_arrSign[chapter]->GetNode().GetComponentInChildren<Label>();
        // Other languages keep the font size, outline and width that the labels were made with.
        if (language == Language::Lan_English) {
            label->SetFontSize(30);
            label->SetOutline({0.25f, 0.13f, 0.04f, 1});
        } else if (language == Language::Lan_Indonesia) {
            m_arrSign[chapter]->SetWidth(168);
            label->SetFontSize(26);
        }
    }
}

void ViewTiny_Challenge::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // Must come before _BtnAnim, which starts its routines from the currBtn and passBtn chosen
    // here.
    _InitAllBtnState();
    _BtnAnim();
    if (m_PageTurnHand->GetNode().IsActive()) m_PageTurnHand->GetNode().SetActive(false);
    // Opens on the second page as soon as the first chapter there has left the FirstCant state.
    ShowPage(Player().m_listResetState[kFirstOfPageTwo] == ResetPassState::FirstCant ? 1 : 2);
    ViewInGame_Success::sm_bChallengeWait = false;
    DD::Old("挑战活动进入");
}

void ViewTiny_Challenge::InitTopInfo() {
    const Ref<ViewInner_CommonTop> top = ViewInner_CommonTop::Instance();
    top->SetPanelDepth(false, GetPanel()->Depth());
    top->INCtrlBySceneType(CurrUIView::Challenge);
    _ShowPanelInAnima(true);
    top->SwitchTopBar(false);
}

// Leaving only fades the panel and does not switch the node off; ExitRoutine calls Out for the
// rest. On entry the current view is set to Challenge only when the fade is complete.
void ViewTiny_Challenge::_ShowPanelInAnima(bool in) {
    if (!in) {
        TweenAlpha(GetPanel(), 0, 0.5f);
        return;
    }
    GetNode().SetActive(true);
    // Made transparent before the tween, which would otherwise start from whatever alpha the panel
    // had.
    GetPanel()->SetAlpha(0);
    TweenAlpha(GetPanel(), 1, 0.5f).OnComplete([] { ViewInner_CommonTop::SetCurrUI(CurrUIView::Challenge); });
}

Routine ViewTiny_Challenge::_InChallengeBtnCtrl() {
    // All islands are hidden first, and then appear 0.1 seconds apart, so the fourth starts 0.3
    // seconds after the first. The scale goes on the parent node, which leaves the button's own
    // scale to the idle animations.
    for (int chapter = 0; chapter < m_arrChallengePlaces.Count(); ++chapter) {
        m_arrChallengePlaces[chapter]->Sprite()->SetAlpha(0);
        m_arrChallengePlaces[chapter]->GetNode().Parent()->SetLocalScale(0.01f);
    }
    for (int chapter = 0; chapter < m_arrChallengePlaces.Count(); ++chapter) {
        TweenAlpha(Ref<Widget>(m_arrChallengePlaces[chapter]->Sprite()), 1, 0.6f);
        TweenScale(m_arrChallengePlaces[chapter]->GetNode().Parent(), 1, 0.5f).SetEase(Ease::OutBack);
        co_await Seconds(0.1f);
    }
}

void ViewTiny_Challenge::ShowPage(int page) {
    // The position is also stored in m_objVecPos, the target that OnDragOver springs to.
    m_objVecPos = {page == 1 ? 0 : -kPageWidth, 0, 0};
    m_pages->SetLocalPosition(m_objVecPos);
}

int ViewTiny_Challenge::Page() const {
    // The border is half a page: at -321 the second page counts as shown, at -320 still the first.
    return m_pages->LocalPosition().x < -kPageWidth / 2 ? 2 : 1;
}

// Each chapter's title stands above its island in every language: its name is the text of the plate below, so
// no language moves the title onto the plate.
void ViewTiny_Challenge::_LocalizePic() {
    for (int chapter = 0; chapter < m_sprArrTitle.Count(); ++chapter)
        m_sprArrTitle[chapter]->UseNaturalSize();
}

void ViewTiny_Challenge::_InitAllBtnState() {
    // Cleared first, because In runs this on each opening and the choice from the last time must
    // not remain.
    currBtn = nullptr;
    passBtn.clear();
    _LocalizePic();
    UserInfo& player = Player();
    int current = 0;
    for (int chapter = 0; chapter < kChapters && chapter < m_arrChallengePlaces.Count(); ++chapter) {
        const Ref<ClickDad> button = m_arrChallengePlaces[chapter];
        const Ref<Label> label = m_arrSign[chapter]->GetNode().GetComponentInChildren<Label>();
        // Greys or restores the three sprites of an island together with its button, so a grey
        // island cannot be tapped.
        const auto paint = [&](bool grey) {
            button->Sprite()->SetGrey(grey);
            m_arrAllAngle[chapter]->SetGrey(grey);
            m_arrSign[chapter]->SetGrey(grey);
            button->SetIsEnabled(!grey);
        };
        switch (player.m_listChallengeState[chapter]) {
            case FiveFishState::NullFish:
                // A locked chapter leaves current alone. Opened ones overwrite it as the loop goes
                // up, so the hand ends at the last opened chapter, or at chapter 0 when there is
                // none.
                paint(true);
                label->SetKey("_GoingUnLock");
                m_sprArrTitle[chapter]->SetSprite("questionMark");
                // Sized again because _LocalizePic did so before this sprite was set.
                m_sprArrTitle[chapter]->UseNaturalSize();
                break;
            case FiveFishState::FishOne:
            case FiveFishState::FishTwo:
            case FiveFishState::FishThree:
            case FiveFishState::FishFour:
            case FiveFishState::FishFive:
                paint(false);
                label->SetText(ChallengeRules::ChapterName(chapter));
                m_sprArrTitle[chapter]->SetSprite(ChallengeRules::kTitleSprites[chapter]);
                current = chapter;
                break;
            case FiveFishState::Complete:
                paint(false);
                m_arrSign[chapter]->GetNode().SetActive(true);
                m_sprArrTitle[chapter]->SetSprite(ChallengeRules::kTitleSprites[chapter]);
                label->SetKey("_AbleGet");
                current = chapter;
                break;
            case FiveFishState::Reset:
                paint(false);
                m_sprArrTitle[chapter]->SetSprite(ChallengeRules::kTitleSprites[chapter]);
                label->SetKey(UserInfo::ResetTimeAll == AllResetTime::NotTime ? "_NotAbleReset"
                                                                              : "_AbleReset");
                current = chapter;
                break;
            case FiveFishState::Extension: break;
        }
        // Every island joins the list here, locked ones included; the current one is taken out
        // after the loop.
        if (std::ranges::find(passBtn, Ref<Node>(&button->GetNode())) == passBtn.end())
            passBtn.push_back(&button->GetNode());
    }

    // Runs when the last chapter is complete but the overall flag is not yet set. AllPassChallenge
    // is read again right after, so a change made by this call already counts below.
    if (current == kChapters - 1 && !UserInfo::AllPassChallenge &&
        player.m_listChallengeState[current] == FiveFishState::Complete)
        player.ChallengeOpenSave(3, 1);
    if (UserInfo::AllPassChallenge) {
        // With everything passed there is no current island: the hand is hidden, currBtn stays
        // null and all islands share the slow breathing.
        m_tranHand->SetActive(false);
        return;
    }
    const Ref<Node> button = &m_arrChallengePlaces[current]->GetNode();
    // The current button has its own pulse, and two routines must not tween the scale of one node.
    std::erase(passBtn, button);
    currBtn = button;
    m_tranHand->SetActive(true);
    // The hand hangs beside the button and not under it, so the pulse of the button does not scale
    // it.
    m_tranHand->SetParent(button->Parent());
    m_tranHand->SetLocalPosition(button->LocalPosition() + kHandBesideIsland);
    m_tranHand->SetLocalScale(1);
}

void ViewTiny_Challenge::_BtnAnim() {
    // Old routines are stopped first, or a second In would leave two of them driving the same
    // buttons.
    m_pulse.Stop();
    m_breath.Stop();
    if (currBtn) m_pulse = StartRoutine(_ienCurrBtnAnim());
    if (!passBtn.empty()) m_breath = StartRoutine(_ienCrossBtnAnim());
}

Routine ViewTiny_Challenge::_ienCurrBtnAnim() {
    co_await Seconds(1);
    for (;;) {
        // Read anew in each round, so the pulse ends by itself once currBtn is null. A round lasts
        // 1.6 seconds: two beats of 0.3 and a pause of one second.
        const Ref<Node> button = currBtn;
        if (!button) co_return;
        button->SetLocalScale(1);
        for (int beat = 0; beat < 2; ++beat) {
            co_await TweenScale(button, Vec3{1.05f, 1.05f, 1}, 0.2f);
            co_await TweenScale(button, 1, 0.1f);
        }
        co_await Seconds(1);
    }
}

Routine ViewTiny_Challenge::_ienCrossBtnAnim() {
    for (;;) {
        // Nothing waits inside this loop or the one below, so passBtn cannot be refilled while it
        // is being walked. The waits lie between them, and a full breath takes four seconds.
        for (const Ref<Node>& button : passBtn) {
            button->SetLocalScale(1);
            TweenScale(button, 0.95f, 1);
        }
        co_await Seconds(2);
        for (const Ref<Node>& button : passBtn) TweenScale(button, 1, 1);
        co_await Seconds(2);
    }
}

void ViewTiny_Challenge::_GoChallengeGameScene(int index) {
    // Stored before the chapter window opens, and kept so that ClickCurrentChapter can open the
    // same chapter again.
    m_iChanllengPlace = index;
    SingleView<ViewTiny_ChallengeShow>::Instance()->Open();
}

void ViewTiny_Challenge::ClickCurrentChapter() {
    // When the map is not up, it is brought in the usual order, In and then InitTopInfo, before
    // the chapter opens over it.
    if (!GetNode().IsActive()) {
        TUI_WorldSphere::sm_bChallenge = true;
        In();
        InitTopInfo();
    }
    _GoChallengeGameScene(m_iChanllengPlace);
}

void ViewTiny_Challenge::ChallengeMarkNew() {
    // The mark goes on only if some chapter is in the Reset state and ResetTimeAll is OneTime, and
    // off when it is NotTime. In any other case it stays as it was.
    const bool anyReset = std::ranges::count(Player().m_listChallengeState, FiveFishState::Reset) > 0;
    if (anyReset && UserInfo::ResetTimeAll == AllResetTime::OneTime) {
        MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::Challenge);
    } else if (UserInfo::ResetTimeAll == AllResetTime::NotTime) {
        MarkMgr::Instance()->ShowMarkNew_No(NumMarkType::Challenge);
    }
}

void ViewTiny_Challenge::OnDrogSphere(Vec2 delta) {
    disCnt += delta.x;
    // The pages may be pulled 60 units past either end, so x runs from -700 to 60. disCnt still
    // counts the full movement of the finger when x is held at a limit.
    const float x = std::clamp(m_pages->LocalPosition().x + delta.x, -kPageWidth - 60, 60.f);
    m_pages->SetLocalPosition({x, 0, 0});
}

void ViewTiny_Challenge::OnDragOver() {
    const float x = m_pages->LocalPosition().x;
    const Vec3 pageOne{0, 0, 0};
    const Vec3 pageTwo{-static_cast<float>(PreStart::ScreenWidth()), 0, 0};
    if (disCnt > 0) {
        if (x >= -641) m_objVecPos = disCnt > kPageSwipe ? pageOne : pageTwo;
    } else if (x <= 0) {
        m_objVecPos = disCnt < -kPageSwipe ? pageTwo : pageOne;
    }
    TweenSpring(m_pages, m_objVecPos, kSpring);
    // The next drag must count from nothing, since OnDrogSphere only adds to this sum.
    disCnt = 0;
}

void ViewTiny_Challenge::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewInner_CommonTop::TryExit();
}

void ViewTiny_Challenge::Exit() {
    // Started on PreStart instead of on this window, so the routine does not depend on the window
    // staying alive.
    PreStart::GoCoroutine(ExitRoutine());
}

Routine ViewTiny_Challenge::ExitRoutine() {
    const Ref<ViewTiny_Challenge> self = this;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewMask::LockSecond(0.4f);
    _ShowPanelInAnima(false);
    ViewInner_CommonTop::Instance()->SwitchTopBar(true, true);
    co_await Seconds(0.15f);
    // The window can be destroyed during the wait, and the calls below use its members, so the
    // reference is tested first.
    if (!self) co_return;
    ChallengeMarkNew();
    // Comes 0.15 seconds into a fade of half a second, while the lock of 0.4 seconds still holds
    // back taps.
    Out();
}

void ViewTiny_Challenge::Out() {
    DD::Old("挑战活动退出");
    // The breathing loop has no end of its own and the pulse ends only without a current island,
    // so both are stopped before the window goes out.
    m_pulse.Stop();
    m_breath.Stop();
    IView_Tiny::Out();
}

}  // namespace nv
