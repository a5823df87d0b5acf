#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/fishing_ui/InGameActionEntry.h"
#include "game/items/windows/DrugItem.h"
#include "game/items/windows/EquipItem.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shell/home/FunctionType.h"

namespace nv {

class Label;
class Tweener;

// The frame around the water between casts: the shared top bar, a column of entries and offers on the left,
// and the equipment on the right. It slides away for a cast, and is the way back home.
class ViewInner_InGameAction : public IViewInner {
public:
    static Ref<ViewInner_InGameAction> Instance();  // makes it, if need be

    // ---- Showing, hiding and leaving (ViewInner_InGameAction.cpp)
    void In() override;
    void Out() override;
    // Takes the top bar back, after another window has had it.
    void ReEnter();
    void ActiveOnReady(bool b);
    void ActiveOnCast() { Active(false); }
    void ActiveOnSuccess();  // only the top bar comes back
    void Active(bool b);
    void AllInfo_GO_Show(bool show);
    void _OnInGameAction(InGameActionEntry entry);
    // Goes home, if the player is between casts.
    void Exit();
    void IsShowBtnChallenge();

    // ---- The buttons that fold away (ViewInner_InGameAction_List.cpp)
    void OpenFunc();
    void CloseFunc();

    // ---- The equipment and its quest marks (ViewInner_InGameAction_Equipment.cpp)
    // Without `force`, only while the bar is on show.
    static void Refresh(bool force = false);
    void UpdateEquipItem();
    void TryMark(int nPanel);
    // The cell's guide hand gives way while another guide's hand points elsewhere: one hand at a time.
    void ShowGuideHand(bool show);
    // For the quest window, as it closes.
    void GuideInGameShow(std::string_view m_strQuestId);

    // ---- Gift packs and events (ViewInner_InGameAction_Offers.cpp)
    void UpdateGiftState();
    void Animtime();  // grows the odds gift's count-down, as its popup closes
    void DailyVitRewardBtnAppearOrNot();
    void RefreshKnotIcon();

    // ---- For test builds (ViewInner_InGameAction_TestControls.cpp). The fight writes the readouts.
    static inline bool FishingFastMode = false;  // a hooked fish is landed at once
    Slot<Label> m_lFishId{this, "m_lFishId"};
    Slot<Label> m_lFishHp{this, "m_lFishHp"};
    Slot<Label> m_lUser_LineLen{this, "m_lUser_LineLen"};
    float stunDir = 0;  // the last stun's damage
    float DirDam = 0;   // and the last drag's

    bool _bActiveOnSuccess = false;
    bool _bInAtiveOnPlay = false;  // a cast or a fight is under way
    FunctionType eFunctionType = FunctionType::Close;

    Slot<OnclickEnhance> m_btnPause{this, "m_btnPause"};  // the session shows and hides it
    Slot<OnclickEnhance> m_btnShowFunctionList{this, "m_btnShowFunctionList"};
    Slot<OnclickEnhance> m_btnAqua{this, "m_btnAqua"};
    Slot<OnclickEnhance> m_btnAch{this, "m_btnAch"};
    Slot<OnclickEnhance> m_btnHandBook{this, "m_btnHandBook"};
    Slot<OnclickEnhance> m_btnShop{this, "m_btnShop"};  // the bag
    Slot<OnclickEnhance> m_btnChest{this, "m_btnChest"};
    Slot<OnclickEnhance> m_btnOddsGift{this, "m_btnOddsGift"};
    Slot<Node> m_tmGameEntryParent{this, "m_tmGameEntryParent"};  // holds the competition's panel
    Slot<Node> m_bgChristmas_Top{this, "m_bgChristmas_Top"};

private:
    static constexpr int kQuestHandDepth = 15;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { _SignMark_New(); }
    void OnUpdate() override;

    void _FitPos();
    Routine ShowTop(float time);
    void TryTweenIn();
    void TryTweenOut();
    void HideFromBeginners();
    void GameEntryAnchorIn();
    static void GameEntryAnchorOut();
    static void CloseChallengeFishShow();
    static void _PauseClick();
    void _BtnChallengeClick();
    static Routine _wait();

    void InitFunctionList();
    void _SignMark_New();
    void _ShowFunctionClick();
    void _BtnAquaClick();
    std::array<Ref<OnclickEnhance>, 5> FoldingButtons() const;
    void SetCanClickBtn(bool click);
    void PlayFunctionShowAnima(bool unfold);
    void ShadeOffers(bool shaded, float seconds);
    void StackClockOffers();
    Routine SetAct(bool bActive);
    void RefreshListBadge();

    void InitEquipCells();
    Ref<Node> GetTm(std::string_view id) const;
    void RemoveQuestMarks();
    void SetAddPanel();

    void InitOffers();
    void InitXinChunItem();
    void XinChunButtonClick();
    void DailyVitRewardOnClick();
    void ChooseGiftButton();
    void PlaceGiftButtons();
    Routine ExperienceTime();
    void ShowExperienceLimitTime();
    void UpdataTime();

    void InitTestControls();
    Routine _WaitChange();
    void SetSp(int idx);

    Slot<Node> m_tmBarContainerTopInfo{this, "m_tmBarContainerTopInfo"};
    Slot<Node> m_tmBarActionEntries{this, "m_tmBarActionEntries"};
    Slot<Node> m_tmBarEquip{this, "m_tmBarEquip"};
    Slot<Node> m_tmUp{this, "up"};
    Slot<Node> m_tmGifts{this, "btnGift"};
    Slot<Node> m_goEquipParent{this, "m_goEquipParent"};
    Slot<Node> m_goBtnParent{this, "m_goBtnParent"};
    Slot<OnclickEnhance> m_btnChallenge{this, "m_btnChallenge"};
    float _fOffsetQuest = 0;

    Slot<Tweener> m_twRoFunc{this, "m_twRoFunc"};
    Slot<Tweener> m_twAlFuncV{this, "m_twAlFuncV"};
    Slot<Tweener> m_twAlFuncH{this, "m_twAlFuncH"};
    Slot<Tweener> m_twAlNew{this, "m_twAlNew"};
    Slot<Node> m_objMarkFunc{this, "m_objMarkFunc"};
    RoutineHandle m_folding;

    Slots<EquipItem> m_equipArr{this, "m_equipArr"};  // rod, reel, line, lure
    Slots<DrugItem> m_sodaArr{this, "m_sodaArr"};
    Ref<Node> _goMarkEquip;
    Ref<Node> _goMarkGuide;

    Slot<OnclickEnhance> m_btnFailedGift{this, "m_btnFailedGift"};
    Slot<OnclickEnhance> m_btnSuperGift{this, "m_btnSuperGift"};
    Slot<OnclickEnhance> m_btnDailyGift{this, "m_btnDailyGift"};
    Slot<OnclickEnhance> m_btnExpericeneGift{this, "m_btnExpericeneGift"};
    Slot<OnclickEnhance> m_btnTengLongGift{this, "m_btnTengLongGift"};
    Slot<OnclickEnhance> m_btnDailyVitReward{this, "m_btnDailyVitReward"};
    Slot<OnclickEnhance> m_btnXinChun{this, "m_btnXinChun"};
    // The template's places of the offers that come and go with the clock, from the highest; none until read.
    std::array<float, 4> m_clockOfferYs{};
    bool m_bClockOfferYsRead = false;
    Slot<Node> m_GOXinChunHongDian{this, "m_GOXinChunHongDian"};
    Slot<Label> m_lblExperienceTime{this, "TimeLable"};
    Slot<Label> m_Oddstime{this, "m_Oddstime"};
    float m_fPosYBtnGift = 0;
    RoutineHandle m_experienceCountDown;

    Slot<Node> m_goTestItem{this, "m_goTestItem"};
    Slot<OnclickEnhance> m_btnChangeS{this, "m_btnChangeS"};
    Slot<OnclickEnhance> m_btnTest{this, "m_btnTest"};
    Slot<Node> TestSound{this, "TestSound"};
    RoutineHandle m_weatherChange;
};

}  // namespace nv
