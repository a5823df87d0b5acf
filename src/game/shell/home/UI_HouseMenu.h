#pragma once

#include <array>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "game/foundation/tables/CouponType.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/home/FunctionType.h"

namespace nv {

class WeXo_LeadTutorial;

// The buttons of the home screen, and the ways from them into every other feature. It wakes once in a run,
// with the globe view, and stays alive but hidden in the other scenes.
class UI_HouseMenu : public Component {
public:
    static inline Ref<UI_HouseMenu> Instance;   // empty until it has woken
    static inline bool CanOpenGiftShow = true;  // the home screen may open windows by itself

    // ---- Ways into other features (UI_HouseMenu.cpp)
    void _GoFishing();
    // Whether the player's level has more than the first place, and so the list of places.
    static bool HasPlaceList();
    void _Bag();
    void GoBag() { _Bag(); }
    void _Shop();
    void _Book();
    void _Achv();
    void _Aqua();
    void _Chest();  // as m_delChest, but it changes the top bar itself
    void _Sign();
    void _Help();
    void Roast();
    void _ReCharge();
    void GoChanllenge();  // _Challenge, for a player of a high enough level
    void _Challenge();
    static void SetShpereActive(bool bActive);
    // Opens the chests, in the fishing scene too. Unlike the chest button it does so while another window is
    // open: the bag's way to the chests calls it as the bag closes.
    Action m_delChest;

    // ---- The buttons that fold away (UI_HouseMenu_Folding.cpp)
    void OpenFunc();
    void CloseFunc();
    FunctionType eFunctionType = FunctionType::Open;

    // ---- Gift packs and coupons (UI_HouseMenu_Gifts.cpp)
    void GiftRefresh();
    void ShowCouponIcon();
    // The next gift of the rotation, or else the warning about coupons.
    void SpecliGiftShow(bool bFromCallboard = false);
    void _CouponsExpiring();  // warns once in a run
    // Of the coupons that expire within a day. The first is false until the server has told the time.
    bool _IsShowCouponDueUI();
    static int GetExpiredCouponCount();
    void _OpenGiftTengLong();
    void _OpenGiftTuHao();
    void _OpenGiftChaojidalibao();
    void _OpenGiftStore();

    // ---- Timed events and badges (UI_HouseMenu_Events.cpp)
    void BtnLuckyWheelRegist();
    void SignJewelsa();
    void DailyVitRewardBtnAppearOrNot();
    void InitXinChunIcon();
    void InitActivityNew();
    // The New Year hub while its event runs; else, for fireworks still held, the fireworks window alone.
    void OpenNewYear();
    void ShowNewYearButton();

    Slot<OnclickOriginal> m_btnGoFishing{this, "m_btnGoFishing"};
    Slot<OnclickOriginal> m_btnBag{this, "m_btnBag"};
    Slot<OnclickOriginal> m_btnBook{this, "m_btnBook"};
    Slot<OnclickOriginal> m_btnAqua{this, "m_btnAqua"};
    Slot<OnclickOriginal> m_btnStore{this, "m_btnStore"};
    Slot<OnclickOriginal> m_btnAchv{this, "m_btnAchv"};
    Slot<OnclickOriginal> m_btnChest{this, "m_btnChest"};
    Slot<OnclickOriginal> m_btnActivity{this, "m_btnActivity"};
    Slot<OnclickOriginal> m_btnHelp{this, "m_btnHelp"};
    Slot<OnclickOriginal> m_btnCtrlBottom{this, "m_btnCtrlBottom"};
    Slot<OnclickOriginal> m_btnSign{this, "m_btnSign"};
    Slot<OnclickOriginal> m_btnChallenge{this, "m_btnChallenge"};
    Slot<OnclickOriginal> m_btnGiftTengLong{this, "m_btnGiftTengLong"};
    Slot<OnclickOriginal> m_btnGiftTuHao{this, "m_btnGiftTuHao"};
    Slot<OnclickOriginal> m_btnGiftChaojidalibao{this, "m_btnGiftChaojidalibao"};
    Slot<OnclickEnhance> m_btnRecharge{this, "m_btnRecharge"};
    Slot<OnclickEnhance> m_zqwbtn{this, "m_zqwbtn"};  // feedback
    Slot<OnclickEnhance> m_btnCoupon{this, "m_btnCoupon"};
    Slot<OnclickEnhance> m_btnDailyVitReward{this, "m_btnDailyVitReward"};
    Slot<OnclickEnhance> m_signjewel{this, "m_signjewel"};
    Slot<OnclickEnhance> m_signjewel7{this, "m_signjewel7"};
    Slot<OnclickEnhance> btnC{this, "btnC"};  // the sale of bag slots
    Slot<OnclickEnhance> btn_goldDouble{this, "btn_goldDouble"};
    Slot<OnclickEnhance> btn_Energy{this, "btn_Energy"};
    Slot<OnclickEnhance> m_BtnXinChun{this, "m_BtnXinChun"};
    Slot<OnclickEnhance> m_btnLuckyWheel{this, "m_btnLuckyWheel"};
    Slot<Node> sj30{this, "sj30"};      // today's sign-in is waiting
    Slot<Node> sj7{this, "sj7"};        // the same on the seven days' button: the two share the day signed
    Slot<Node> new_zp{this, "new_zp"};  // and today's free turn of the wheel

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void WireButtons();
    void CountLogin();
    void EnterChest();  // the chest button: nothing while another window is open or opening
    void OpenChests();

    // Each takes a hold of the input lock at once, which the window that `enter` opens releases.
    static Routine WaitToEnter(Action enter);
    static Routine WaitToEnter_A(Action enter, float fTime = 0.3f);

    void _BtnBottomCtrl();
    std::array<Ref<OnclickOriginal>, 5> FoldingButtons() const;
    void SetCanClickBtn(bool click);
    void PlayFunctionShowAnima(bool unfold);
    Routine SetAct(bool bActive);

    void UseCouponOnEquipment(CouponType kind);
    void UseChestCoupon();
    void DailyVitRewardOnClick();
    void _SignMark_New();

    Slot<Node> m_sprBagNew{this, "m_sprBagNew"};
    Slot<Grid> m_entries{this, "m_entries"};  // closes up the buttons that come and go
    Slot<Label> m_lblGiftTengLong{this, "m_lblGiftTengLong"};
    Slot<Label> m_lblGiftTuHao{this, "m_lblGiftTuHao"};
    Slot<Label> m_lblGiftChaojidalibao{this, "m_lblGiftChaojidalibao"};
    Slot<Label> m_lblCouponCount{this, "m_lblCouponCount"};
    Slot<Node> m_GOXinChunHongDian{this, "m_GOXinChunHongDian"};
    Slot<Tweener> m_twRoFunc{this, "m_twRoFunc"};
    Slot<Tweener> m_twAlFuncV{this, "m_twAlFuncV"};
    Slot<Tweener> m_twAlFuncH{this, "m_twAlFuncH"};
    Slot<Node> m_twAlNew{this, "m_twAlNew"};
    Ref<WeXo_LeadTutorial> m_guide;  // of the second login
    RoutineHandle m_folding;
    std::map<CouponType, int> m_dicDueCoupon;
    std::size_t m_itemsSeen = 0;
};

}  // namespace nv
