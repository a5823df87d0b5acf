#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/net/ActivityFeed.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

class Texture;
class Widget;

// The full-screen window that is current. It decides what "back" does.
enum class CurrUIView {
    Main,
    Select,
    InGame,
    Aqua,
    FishBook,
    Chest,
    Achv,
    Bag,
    Challenge,
    Transition,
    Activity
};

// The home layout has the player's head where the window layout has the back button.
enum class TopInMode { With_Head, With_Back };

// The bar along the top of the screen, which all full-screen windows share. A window that takes over does so:
//
//   SetCurrToLock();  bar->SwitchTopBar(false);  bar->SetPanelDepth(false, itsDepth);   // as it starts to
//   come in bar->INCtrlBySceneType(kind);  SetCurrUI(kind);                                     // once it is
//   in
//
// and hands its back key to TryExit, which calls the window's own exit (ViewInner_CommonTop_Back.cpp).
class ViewInner_CommonTop : public IViewInner {
public:
    static constexpr std::string_view HEAD_NAME_PREFIX = "MainUI_";
    static constexpr int DEPTH_INIT = 5;
    static constexpr float kHeight = 120;  // what a window keeps free at the top of the screen

    static Ref<ViewInner_CommonTop> Instance();  // makes it, if need be

    // These do nothing, or answer false, while there is no bar.
    static void SetCurrToLock();            // takes a hold of the input lock
    static void SetCurrUI(CurrUIView eUi);  // releases one of those holds, if any is left
    // Releases one of those holds, if any is left, and leaves the view as it is: for an entry that hands the
    // input on to a changing scene.
    static void ReleaseHold();
    // For a window that does not open after all: releases the hold and restores the scene's own view.
    static void CancelEntry();
    static void TryExit();
    static bool IsInMain() { return IsCurrent(CurrUIView::Main); }
    static bool IsInGame() { return IsCurrent(CurrUIView::InGame); }
    static bool IsGoFishing() { return IsCurrent(CurrUIView::Select); }

    // Shows the bar just above a scene's view.
    void TryIn(int panelDepth, TopInMode eInMode = TopInMode::With_Back);
    // Puts up the titles and counters that go with a window.
    void INCtrlBySceneType(CurrUIView type);
    // The back action. False when the input lock refuses it.
    bool _Exit();

    void SetPanelDepth(bool bInit, int depthBase = 0);
    void ResetPanelDepth() { SetPanelDepth(true); }
    void SetTopBarActive(bool bActive) { GetNode().SetActive(bActive); }

    // Slides out, changes to the home layout (`bShow`) or the window layout, and slides in again.
    // With `bAtOnce` it only slides, in (`bShow`) or out.
    void SwitchTopBar(bool bShow, bool bAtOnce = false, bool bGap = false);
    // With `bMain` it comes in with the window layout, and goes out with the home layout.
    void SwitchTopBar_AtOnce(bool bIn, bool bMain = false);
    void ResetTopBar(bool bMain);

    void RefreshRoleInfo();
    void UpdateFishMode(std::string_view fishid);
    // A linked account's picture, or else the chosen avatar.
    void SetHead(std::shared_ptr<Texture> tex = nullptr);
    // Rebuilds the player's list of the fish that may serve as a head picture.
    static void GetFishList();

    CurrUIView m_eCurrUI = CurrUIView::Main;
    Event<> actDestory;  // runs in every frame

    Slot<Node> m_LeadScencOut_Hand{this, "m_LeadScencOut_Hand"};  // points at the back button
    Slot<Node> m_tmTopBar{this, "m_tmTopBar"};                    // holds "bg/info/Gold" and "bg/info/Jewel"
    Slot<Node> currEnergy{this, "currEnergy"};
    Slot<Node> m_ExpValue{this, "m_ExpValue"};
    Slot<OnclickEnhance> m_btnBack{this, "m_btnBack"};
    Slot<OnclickEnhance> m_btnAvatar{this, "m_btnAvatar"};

private:
    static bool IsCurrent(CurrUIView view);

    void OnCreate() override;
    void OnUpdate() override { actDestory(); }
    void OpenSettings();
    Routine ChangeHead(float time);
    void ShowTitle(Ref<Node> title, bool shown);
    Tween Slide(bool in);
    Routine _SwitchTopBar(bool bShow, bool bGap);
    Routine _WaitToNext(bool bIn, bool bMain);

    void ExitCurrent();
    void ExitAqua();
    void ExitFishBook();
    void ExitChest();
    void ReturnHomeIfThere();
    void _MainUISwtich();
    Routine _IeOutCurUIChanged();

    // Counts SetCurrUI, so that a slow return home can tell that the view has been settled meanwhile.
    static inline int s_settles = 0;
    int m_iHolds = 0;  // of the input lock, taken by SetCurrToLock and not yet released

    Slot<Node> m_BagAndStoreParent{this, "m_BagAndStoreParent"};
    Slot<Node> m_goStore{this, "m_goStore"};
    Slot<Node> m_goBag{this, "m_goBag"};
    Slot<Node> m_goAchv{this, "m_goAchv"};
    Slot<Node> m_goFishBook{this, "m_goFishBook"};
    Slot<Node> m_goFishAndAquaParent{this, "m_goFishAndAquaParent"};
    Slot<Node> m_goFish{this, "m_goFish"};
    Slot<Node> m_goAqua{this, "m_goAqua"};
    Slot<Node> m_tmWithHead{this, "m_tmWithHead"};
    Slot<Node> m_tmWithBack{this, "m_tmWithBack"};
    Slot<Node> m_tmTopBarIn{this, "m_tmTopBarIn"};
    Slot<Node> m_tmTopBarOut{this, "m_tmTopBarOut"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Picture> TexHead{this, "TexHead"};
    Vec3 _currEnergyOriginal{};
    Tween _cacheTweener;
    RoutineHandle m_layoutChange;
};

}  // namespace nv
