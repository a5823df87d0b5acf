/*
 * Fills one cell of the event list and turns a click on it into the event's own window. Init takes
 * the event's data, settles whether the player's level admits a click, and sets the texts, picture
 * and mark. OnClick then branches on the event's action; for most events it opens the window,
 * hides the list and leaves a callback that shows the list again on closing. The mark is worked
 * out from flags in TimedEvents and XinChunCommon that outlive the cell, so an event opened once
 * can stay unmarked when its cell is filled again.
 */
#include "game/activities/windows/ActivityItem.h"

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/activities/Commondata_Activitys.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_Activity.h"
#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/activities/windows/ViewTiny_FireWorkActicity.h"
#include "game/activities/windows/ViewTiny_GoldDouble.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/windows/ViewTiny_BuyBag.h"
#include "game/net/NetReceiver.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/rewards/windows/ViewTiny_SignJewel7.h"
#include "game/rewards/windows/ViewTiny_signJewel.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/Language.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/GiftStatisPlace.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"
#include "game/social/HttpBorad.h"
#include "game/social/windows/Viewtiny_CallBoard.h"

namespace nv {
namespace {

// Cells from this index on appear in place without the slide.
constexpr int kAnimatedCells = 4;
constexpr float kIndonesianPeriodSize = 20;  // the period's longer words
constexpr float kEntranceSeconds = 0.35f;
constexpr float kEntranceStagger = 0.08f;
constexpr float kEntranceFrom = 560;

// Compares calendar days, not hours: a sign-in at 23:50 counts as before today ten minutes later,
// while one from this morning does not.
bool IsBefore(std::string_view lastSign, DateTime today) {
    return WexoUtil::StringToDate(lastSign).Date() < today.Date();
}

}  // namespace

NV_COMPONENT(ActivityItem);

void ActivityItem::Init(ActivityItemData data, int index) {
    mydata = std::move(data);
    const int level = UserInfo::UserData().Level();
    // Both ends of the range are included. The answer is kept from here on, so a level gained
    // while the cell is up changes nothing until Init runs again.
    iscanclick = mydata.Participatelevel_Min <= level && level <= mydata.Participatelevel_Max;
    ReturnToActivitySceneBtn->onClick.Set(this, &ActivityItem::OnClick);

    const std::string_view name = NameKey(mydata.returnenum);
    // An action without a name hides the title, so no text left in the label shows.
    m_lblTitle->GetNode().SetActive(!name.empty());
    if (!name.empty()) m_lblTitle->SetKey(std::string(name));
    m_Bg->SetTexture(HttpBorad::LoadBoardImage(mydata.texturename));
    OverTimeLb->SetText(EventMoment(mydata.starttime) + " — " + EventMoment(mydata.overtime));
    RefreshMark();
    if (LocalizationFish::ELan() == Language::Lan_Indonesia) OverTimeLb->SetFontSize(kIndonesianPeriodSize);

    // The first four slide in one after another.
    if (index < kAnimatedCells) {
        // The cell is moved aside before its tween starts. Each cell waits 0.08 s longer than the
        // one before: index 3 starts after 0.24 s and arrives at 0.59 s, going slightly past its
        // place and back because of OutBack.
        anim->SetLocalPosition({kEntranceFrom, 0, 0});
        TweenX(anim, 0, kEntranceSeconds).SetDelay(index * kEntranceStagger).SetEase(Ease::OutBack);
    }
}

// The board gives an event only its picture, action and period: the name comes from the game's texts.
std::string_view ActivityItem::NameKey(ActivityAction action) {
    using enum ActivityAction;
    switch (action) {
        case FortuneWheel: return "_Activity_Name_Wheel";
        case SignJewel: return "_Activity_Name_Sign30";
        case BuyBag: return "_Activity_Name_BagSale";
        case SignJewel7: return "_Activity_Name_Sign7";
        case GoldDouble: return "_Activity_Name_GoldDouble";
        case Energy: return "_Activity_Name_Energy";
        case ChineseKnot: return "_Activity_Name_Knots";
        case Redpacket: return "_Activity_Name_RedPackets";
        case FireWork: return "_Activity_Name_Fireworks";
        // Init takes the empty key as the sign to hide the title, so a new action needs a case
        // here to show a name.
        default: return {};
    }
}

bool ActivityItem::IsMarked() const {
    // The node's active state is the only record of the mark; RefreshMark and OnClick both write
    // it there.
    return m_CompleteMark->GetNode().IsActive();
}

void ActivityItem::RefreshMark() {
    using enum ActivityAction;
    // Starts from the present state, so an action with no case below keeps its mark as it is.
    bool shown = m_CompleteMark->GetNode().IsActive();
    switch (mydata.returnenum) {
        case FortuneWheel: shown = TimedEvents::FortuneWheel.m_bShowInActivity; break;
        case BuyBag: shown = TimedEvents::BuyBag.m_bShowInActivity; break;
        // Both calendars count a day signed in either of them.
        case SignJewel7:
            // Two conditions must hold: the event's flag is up and the last sign-in lies before
            // today by NetReceiver's time. Signing in therefore clears the mark without touching
            // the flag.
            shown = TimedEvents::SignJewel7.m_bShowInActivity &&
                    IsBefore(UserInfo::UserData().m_strLastSignDate, NetReceiver::m_CurrTime);
            break;
        case GoldDouble: shown = TimedEvents::GoldDouble.m_bShowInActivity; break;
        case Energy: shown = TimedEvents::Energy.m_bShowInActivity; break;
        case SignJewel:
            shown = TimedEvents::SignJewel.m_bShowInActivity &&
                    IsBefore(UserInfo::UserData().m_strLastSignDate, NetReceiver::m_CurrTime);
            break;
        case ChineseKnot: shown = XinChunCommon::KnotGetActivityShow(); break;
        case Redpacket: shown = XinChunCommon::RedPackGetActivityShow(); break;
        case FireWork: shown = XinChunCommon::FireWorkGetActivityShow(); break;
        default: break;
    }
    m_CompleteMark->GetNode().SetActive(shown);
}

void ActivityItem::ClickItemDisableActivity() {
    // Without a list window there is nothing to hide, and the click goes on as usual.
    if (const Ref<ViewTiny_Activity> list = SingleView<ViewTiny_Activity>::Existing())
        list->GetNode().SetActive(false);
}

void ActivityItem::ClickItemEnalbeActivity() {
    if (const Ref<ViewTiny_Activity> list = SingleView<ViewTiny_Activity>::Existing())
        list->GetNode().SetActive(true);
}

void ActivityItem::OpenOver(IView& window) {
    // The mark is worked out again once the window has gone, since what the player did there may
    // have changed it. The callers open the window first and pass it here afterwards.
    window.SetOnceAct_DisMissAfter(Bind(this, [this] {
        ClickItemEnalbeActivity();
        RefreshMark();
    }));
    ClickItemDisableActivity();
}

void ActivityItem::OnClick() {
    using enum ActivityAction;
    // Outside the level range a click does nothing, except that the challenge tells the player the
    // level it opens at.
    if (!iscanclick) {
        if (mydata.returnenum == Challenge)
            CommonUIReminder::ShowCommonMark("_Level_Open", "", {}, mydata.Participatelevel_Min);
        return;
    }
    // A click that comes while the list is being dragged is not meant for the cell.
    if (Commondata_Activitys::isdrag) return;

    switch (mydata.returnenum) {
        // The gift window opens over the list, which stays visible behind it.
        case SuperGift:
            SingleView<ViewTiny_TyrantGift>::Instance()->Show(GiftStatisPlace::ActivityPress, true);
            return;
        case JewelShop:
            SingleView<ViewTiny_BuyJewel>::Instance()->Show(false);
            ClickItemDisableActivity();
            return;
        case Challenge:
            ClickItemDisableActivity();
            UI_HouseMenu::Instance->GoChanllenge();
            return;
        case BoardPage: Viewtiny_CallBoard::Instance()->specialIn(); return;
        case WebPage: Device::OpenUrl(mydata.WebUrl); return;
        case FortuneWheel: {
            const Ref<ViewTiny_FortuneWheel> wheel = SingleView<ViewTiny_FortuneWheel>::Instance();
            wheel->In();
            // Opening the wheel is enough to use up its mark. The flag has to go down as well as
            // the sprite, because RefreshMark reads the flag when the window closes and would
            // otherwise light the mark again.
            TimedEvents::FortuneWheel.m_bShowInActivity = false;
            m_CompleteMark->GetNode().SetActive(false);
            return OpenOver(*wheel);
        }
        case SignJewel: {
            const Ref<ViewTiny_signJewel> sign = SingleView<ViewTiny_signJewel>::Instance();
            sign->In();
            // Only the sprite is switched off here and the flag stays up: if the player closes the
            // calendar without signing in, RefreshMark brings the mark back.
            m_CompleteMark->GetNode().SetActive(false);
            return OpenOver(*sign);
        }
        case BuyBag: {
            // As with the wheel, one look at the sale is enough, so the flag goes down with the
            // sprite.
            TimedEvents::BuyBag.m_bShowInActivity = false;
            m_CompleteMark->GetNode().SetActive(false);
            const Ref<ViewTiny_BuyBag> sale = SingleView<ViewTiny_BuyBag>::Instance();
            sale->OnShow();
            return OpenOver(*sale);
        }
        case SignJewel7: {
            const Ref<ViewTiny_SignJewel7> sign = SingleView<ViewTiny_SignJewel7>::Instance();
            // Follows the same course as the other calendar: the mark returns on closing unless
            // today has been signed.
            sign->In();
            m_CompleteMark->GetNode().SetActive(false);
            return OpenOver(*sign);
        }
        case GoldDouble: {
            const Ref<ViewTiny_GoldDouble> popup = SingleView<ViewTiny_GoldDouble>::Instance();
            popup->In();
            TimedEvents::GoldDouble.m_bShowInActivity = false;
            m_CompleteMark->GetNode().SetActive(false);
            // This popup reports its closing through m_ActClose instead of the dismissal callback
            // of OpenOver. The mark needs no refresh then, since its flag and sprite were both
            // cleared above.
            popup->m_ActClose = Bind(this, [this] { ClickItemEnalbeActivity(); });
            return ClickItemDisableActivity();
        }
        case Energy: {
            const Ref<ViewTiny_Energy> popup = SingleView<ViewTiny_Energy>::Instance();
            popup->In();
            TimedEvents::Energy.m_bShowInActivity = false;
            m_CompleteMark->GetNode().SetActive(false);
            popup->m_ActClose = Bind(this, [this] { ClickItemEnalbeActivity(); });
            return ClickItemDisableActivity();
        }
        case ChineseKnot: {
            const Ref<ViewTiny_ChineseKnotActivity> knots =
                SingleView<ViewTiny_ChineseKnotActivity>::Instance();
            knots->In();
            // The mark is left alone at the click and worked out on closing, so it goes out only
            // when KnotGetActivityShow no longer asks for it.
            knots->m_ActClose = Bind(this, [this] {
                ClickItemEnalbeActivity();
                RefreshMark();
            });
            return ClickItemDisableActivity();
        }
        case Redpacket: {
            const Ref<ViewTiny_RedpacketActivity> packets =
                SingleView<ViewTiny_RedpacketActivity>::Instance();
            packets->In();
            // Opening the packets does not clear the mark either; RedPackGetActivityShow decides
            // once the window closes.
            packets->m_ActClose = Bind(this, [this] {
                ClickItemEnalbeActivity();
                RefreshMark();
            });
            return ClickItemDisableActivity();
        }
        case FireWork: {
            const Ref<ViewTiny_FireWorkActicity> fireworks =
                SingleView<ViewTiny_FireWorkActicity>::Instance();
            fireworks->Show();
            // The fireworks' mark likewise waits for the closing, when FireWorkGetActivityShow is
            // asked again.
            fireworks->m_ActClose = Bind(this, [this] {
                ClickItemEnalbeActivity();
                RefreshMark();
            });
            return ClickItemDisableActivity();
        }
        // An action without a case opens nothing and leaves the list up; only the log tells of it.
        // A new action therefore needs a case here, and in NameKey and RefreshMark if it has a
        // name or a mark.
        default: Log::Error("ActivityItem ReturnAnotherScene Failed"); return;
    }
}

}  // namespace nv
