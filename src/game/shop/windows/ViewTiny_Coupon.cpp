/*
 * Builds a window with one tab and one list per coupon kind. OnCreate finds the tabs by name and
 * wires their toggles; Show starts the opening effect and calls Init, which picks the tab to open,
 * sets the tip and rebuilds the three lists. Tabs are reached by kind through IndexOf, so the name
 * tables, m_tabs and the enum must keep one order. UpdateCouponUI can also run later, when a row
 * finds that its time is up.
 */
#include "game/shop/windows/ViewTiny_Coupon.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "game/items/windows/ItemWindows.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_CouponItem.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Shop/CouponItem"}, "a coupon's row");

constexpr const char* kTabNames[] = {"chest", "upgrade", "refit"};
constexpr const char* kEmptyKeys[] = {"Coupon_EmptyChest", "Coupon_EmptyUpgrade", "Coupon_EmptyRefit"};

// Kinds count from one and tabs from zero: the kind with value 2 has index 1. A value of 0 would
// wrap to a huge index, which at() in TabOf rejects by throwing.
std::size_t IndexOf(CouponType type) {
    return static_cast<std::size_t>(type) - 1;
}

}  // namespace

NV_COMPONENT(ViewTiny_Coupon);

void ViewTiny_Coupon::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    Instance = this;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        // The layout must hold nodes with these names, such as chestTab and chestList for the
        // first tab.
        Node& tab = *GetNode().FindDescendant(Format("{0}Tab", kTabNames[i]));
        Node& list = *GetNode().FindDescendant(Format("{0}List", kTabNames[i]));
        m_tabs[i] = {.list = list,
                     .toggle = tab.GetComponent<Toggle>(),
                     .point = tab.FindDescendant("point")->GetComponent<Sprite>(),
                     .count = tab.FindDescendant("count")->GetComponent<Label>(),
                     .empty = list.FindDescendant("empty")->GetComponent<Label>(),
                     .view = list.FindDescendant("view")->GetComponent<ScrollView>(),
                     .grid = list.FindDescendant("grid")->GetComponent<Grid>()};
        const auto type = static_cast<CouponType>(i + 1);
        m_tabs[i].toggle->onChange.Add(this, [this, type, i](bool on) {
            if (!on) return;
            m_CouponType = type;
            for (std::size_t other = 0; other < m_tabs.size(); ++other)
                m_tabs[other].list->SetActive(other == i);
        });
    }
}

void ViewTiny_Coupon::OnStart() {
    m_lblTitle->SetText(LocalizationFish::Get("Coupon"));
    m_btnClose->onClick.Set(this, &ViewTiny_Coupon::Close);
}

void ViewTiny_Coupon::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
    Init();
}

void ViewTiny_Coupon::Close() {
    // Only the first call goes on, so a second press or an escape during the closing effect does
    // nothing.
    if (std::exchange(m_isClosing, true)) return;
    if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->ShowCouponIcon();
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_Coupon::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_Coupon::Out() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_Coupon::Init() {
    // ShowTabs must come first: as a row is built it writes its countdown only if its kind is the
    // current one, and ShowTabs sets that.
    ShowTabs();
    ShowTips();
    UpdateChestCoupon();
    UpdateUpgradeCoupon();
    UpdateRefitCoupon();
}

void ViewTiny_Coupon::ShowTabs() {
    const std::size_t upgrades = UserInfo::UpdateCouponInfo(CouponType::Coupon_Upgrade).size();
    const std::size_t refits = UserInfo::UpdateCouponInfo(CouponType::Coupon_Refit).size();
    const std::size_t chests = UserInfo::UpdateCouponInfo(CouponType::Coupon_Chest).size();
    // Upgrade wins over refit and refit over chest: with 0, 2 and 5 of them the refit tab opens,
    // and with none at all the upgrade tab.
    m_CouponType = upgrades >= 1 ? CouponType::Coupon_Upgrade
                   : refits >= 1 ? CouponType::Coupon_Refit
                   : chests >= 1 ? CouponType::Coupon_Chest
                                 : CouponType::Coupon_Upgrade;
    const std::size_t shown = IndexOf(m_CouponType);
    // The lists are set directly, so the right one shows even if SetOn reports no change.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) m_tabs[i].list->SetActive(i == shown);
    m_tabs[shown].toggle->SetOn(true);
}

void ViewTiny_Coupon::ShowTips() {
    const Ref<UI_HouseMenu> menu = UI_HouseMenu::Instance;
    if (menu && menu->_IsShowCouponDueUI()) {
        m_lblTips->SetText(
            LocalizationFish::Get("Coupon_ExpiredTips", UI_HouseMenu::GetExpiredCouponCount()));
    } else {
        m_lblTips->SetText(LocalizationFish::Get("Coupon_GetTips"));
    }
}

ViewTiny_Coupon::Tab& ViewTiny_Coupon::TabOf(CouponType type) {
    return m_tabs.at(IndexOf(type));
}

void ViewTiny_Coupon::UpdateCouponUI(CouponType type) {
    if (type != CouponType::Coupon_Chest && type != CouponType::Coupon_Upgrade &&
        type != CouponType::Coupon_Refit)
        return;
    Tab& tab = TabOf(type);
    if (const Ref<Panel> panel = tab.view->GetNode().GetComponent<Panel>(); panel && GetPanel())
        panel->SetDepth(GetPanel()->Depth() + 1);
    // The old rows go at once, so that the grid does not lay them out with the new ones.
    for (const Ref<Node>& child : tab.grid->GetNode().Children()) child->DestroyNow();
    const std::vector<CouponQuanData> coupons = UserInfo::UpdateCouponInfo(type);
    tab.empty->GetNode().SetActive(coupons.empty());
    if (coupons.empty()) tab.empty->SetText(LocalizationFish::Get(kEmptyKeys[IndexOf(type)]));
    for (std::size_t i = 0; i < coupons.size(); ++i) {
        const auto entry = Instantiate<ViewTiny_CouponItem>("UI/Shop/CouponItem", &tab.grid->GetNode());
        // The index is the coupon's place in this list; the row hands it on when its use button is
        // pressed.
        entry->InitUI(coupons[i], static_cast<int>(i));
    }
    tab.grid->Reposition();
    tab.grid->RepositionLater();
    tab.view->ResetPosition();
    tab.point->GetNode().SetActive(!coupons.empty());
    tab.count->SetText(Format("{0}", coupons.size()));
}

}  // namespace nv
