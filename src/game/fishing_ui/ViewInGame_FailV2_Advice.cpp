// The fail screen's advice panel and link buttons, and where each leads. FailAdvice chooses them.
#include <memory>

#include "engine/core/Random.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"
#include "game/tutorial/windows/ViewTiny_Help.h"

namespace nv {
namespace {

using FailAdvice::LinkKind;
using Advice = FailAdvice::Panel;

// Passed to each pack window opened here, from the panel as well as from the links.
constexpr GiftStatisPlace kPlace = GiftStatisPlace::FailPress;

// Steps of the defeat statistics.
constexpr int kFollowedTip = 20;
constexpr int kFollowedUpgrade = 21;
constexpr int kFollowedRefit = 22;
constexpr int kFollowedPack = 23;

// Each pack shows the icon that its own window and the links show for it.
struct PackPanel {
    Advice advice;
    const char* damage;
    const char* nameKey;
    const char* icon;
};
// ShowAdvice looks the chosen advice up here. An advice without a row leaves the pack panel
// hidden, so a new pack needs a row as well as a branch in OpenAdvisedPack.
constexpr PackPanel kPackPanels[]{
    {Advice::TengLongPack, "5600", "_TengLong_Name", "TengLongIcon"},
    {Advice::TengLongTwoPack, "10400", "_Gift_TengLongTwo", "ShengLong"},
    {Advice::FailurePack, "15360", "_FailChest_ProductTitle3", "FailedICON"},
};

// The Chinese sentences are themselves the keys. They warn against letting the tension bar fall to
// its left end, letting it rise to its right end, and, for any other cause, letting the fish get
// farther away than the line reaches.
const char* TipKey(TargetFishInfo::LineBreak why) {
    switch (why) {
        case TargetFishInfo::LineBreak::PullLow: return "脱钩了，注意张力条不要降到最左端";
        case TargetFishInfo::LineBreak::PullHigh: return "断线了，注意张力条不要升到最右端";
        default: return "鱼跑远了，注意鱼距离不要超过鱼线距离";
    }
}

// Both TengLong advices lead to the same window and count under the same id; only the failure pack
// has its own.
void OpenAdvisedPack(Advice advice) {
    if (advice == Advice::FailurePack) {
        GoUtil::ChargingTable("FailPressTuHao", 0);
        SingleView<ViewTiny_FailedChest>::Instance()->Open(kPlace, false);
    } else {
        GoUtil::ChargingTable("FailPressTengLong", 0);
        SingleView<ViewTiny_TengLongGift>::Instance()->Show(kPlace, false);
    }
}

// Hands out a copy of the equipped item, so the windows do not share the object that GetIItem
// returned. The result is null when there is no such item, and callers must check before opening a
// window.
StoreItemPtr EquippedCell(bool isRod) {
    const auto cell = UI_InGame::GetIItem(isRod ? PropType::PT_Rod : PropType::PT_Reel);
    return cell ? std::make_shared<StoreBaseItem>(*cell) : nullptr;
}

// Fetches the item anew on each call. OpenUpgrade also uses it as the window's refresh, which
// therefore shows the item as it is at that moment.
void ShowUpgradeOf(bool isRod) {
    const auto window = SingleView<ViewTiny_Upgrade>::Instance();
    window->RefreshData(isRod, EquippedCell(isRod));
    window->Show();
}

// Depends on the order of LinkKind: the packs must stay together from NewcomerPack to
// TengLongPack. A pack added outside that range would lack the Super mark on its button.
bool IsGiftPack(LinkKind kind) {
    return kind >= LinkKind::NewcomerPack && kind <= LinkKind::TengLongPack;
}

}  // namespace

// Binds the two panels whose action is the same after every loss. The others depend on the advice
// or on a random choice, so ShowAdvice binds them each time.
void ViewInGame_FailV2::InitAdvice() {
    m_jiaocheng->onClick.Set(this, [this] {
        if (m_bOnTheWay) return;
        ReportDefeat(kFollowedTip);
        SingleView<ViewTiny_Help>::Instance()->In();
    });
    // Needs no check of its own, as GoToBag already ignores a press once the screen is on its way
    // out.
    m_juli->onClick.Set(this, &ViewInGame_FailV2::GoToBag, InGameActionEntry::OpenByLine);
}

void ViewInGame_FailV2::ShowAdvice(Advice panel) {
    m_jiaocheng->GetNode().SetActive(panel == Advice::Tip);
    m_qianghua->GetNode().SetActive(panel == Advice::Upgrade);
    m_gaizhuang->GetNode().SetActive(panel == Advice::Refit);
    m_juli->GetNode().SetActive(panel == Advice::Line);
    // Hidden first and shown again by the loop below, if the advice has a row in the table.
    m_libao->GetNode().SetActive(false);

    if (panel == Advice::Tip) m_jcuitext->SetKey(TipKey(TargetFishInfo::m_lastLineBreakWhy));
    if (panel == Advice::Upgrade) {
        // Rod or reel is drawn once, when the panel is shown, and kept in the handler. Pressing
        // the panel again therefore opens the same one.
        m_qianghua->onClick.Set(this, [this, isRod = Random::Range(0, 2) == 0] {
            if (m_bOnTheWay) return;
            ReportDefeat(kFollowedUpgrade);
            OpenUpgrade(isRod);
        });
    }
    if (panel == Advice::Refit)
        m_gaizhuang->onClick.Set(this, &ViewInGame_FailV2::OpenRefit, Random::Range(0, 2) == 1);

    for (const PackPanel& pack : kPackPanels) {
        if (pack.advice != panel) continue;
        m_libao->GetNode().SetActive(true);
        m_textdam->SetText(pack.damage);
        m_textname->SetKey(pack.nameKey);
        m_libao->GetNode().Find<Sprite>("icon")->SetSprite(pack.icon);
        m_libao->onClick.Set(this, [this, panel] {
            if (m_bOnTheWay) return;
            ReportDefeat(kFollowedPack);
            OpenAdvisedPack(panel);
        });
    }
}

// Reached from the upgrade panel and from two of the links.
void ViewInGame_FailV2::OpenUpgrade(bool isRod) {
    // Must come before the fish is hidden: with no item the window does not open, and its close
    // handler would never bring the fish back.
    if (!EquippedCell(isRod)) return;
    UpdateFishObj(false);
    const auto window = SingleView<ViewTiny_Upgrade>::Instance();
    window->ActRefresh = [isRod] { ShowUpgradeOf(isRod); };
    // Shows the fish again and refills the cards, since the upgrade may have changed what they
    // display.
    window->m_actCloseDefu = Bind(this, [this] {
        UpdateFishObj(true);
        RefreshItemInfo();
    });
    ShowUpgradeOf(isRod);
}

void ViewInGame_FailV2::OpenRefit(bool isRod) {
    if (m_bOnTheWay) return;
    ReportDefeat(kFollowedRefit);
    const StoreItemPtr cell = EquippedCell(isRod);
    // With nothing equipped there is no item to refit, so the bag is left untouched.
    if (!cell) return;
    ViewTiny_Bag::Instance()->SetDetailData(cell);
    PostBagDetailEvent(BagDetailEvent::Baptize, cell);
}

// Matches the chosen links to the buttons by position. With two links and three buttons, slots 0
// and 1 are filled, slot 2 is hidden and the grid closes up. Links beyond the last button are
// dropped.
void ViewInGame_FailV2::SetLinkWithFailBtn() {
    const std::vector<FailAdvice::Link> links = FailAdvice::ChooseLinks();
    for (int slot = 0; slot < m_ocLink.Count(); ++slot) {
        m_ocLink[slot]->GetNode().SetActive(slot < std::ssize(links));
        if (slot < std::ssize(links)) SetBtnOnClick(slot, links[slot]);
    }
    // The grid sits on the buttons' common parent, reached through the first one, so the template
    // must have at least one link button.
    m_ocLink[0]->GetNode().Parent()->GetComponent<Grid>()->Reposition();
}

void ViewInGame_FailV2::SetBtnOnClick(int slot, const FailAdvice::Link& link) {
    m_ocLink[slot]->SetText(link.textKey, true);
    m_ocLink[slot]->GetNode().Find("Super")->SetActive(IsGiftPack(link.kind));
    m_ocLink[slot]->onClick.Set(this, &ViewInGame_FailV2::FollowLink, slot, link);
    // The icons are a separate list read with the same slot, so the template must keep both lists
    // in the same order and give each button an icon.
    m_spLink[slot]->SetSprite(link.icon);
}

// Takes the link by value, as the list it was chosen from is local to SetLinkWithFailBtn and gone
// by the time of the click.
void ViewInGame_FailV2::FollowLink(int slot, FailAdvice::Link link) {
    if (m_bOnTheWay) return;
    const Ref<UI_InGame> view = UI_InGame::Instance();
    switch (link.kind) {
        case LinkKind::BuyLine:
            UpdateFishObj(false);
            // The routine is started on the in-game view and not on this popup, as are the two
            // below.
            view->StartRoutine(
                view->_GoShopWithBuyDetail(link.itemId, BagViewItemType::Line, UI_InGame::kNoItem));
            return;
        case LinkKind::EquipLine:
            view->StartRoutine(view->_GoShopWithMyBag(link.itemUid, BagViewItemType::Line));
            return;
        case LinkKind::EquipDrink:
            view->StartRoutine(view->_GoShopWithMyBag(link.itemUid, BagViewItemType::Etc));
            return;
        case LinkKind::UpgradeRod: return OpenUpgrade(true);
        case LinkKind::UpgradeReel: return OpenUpgrade(false);
        // The action bar shows the fish again, as it takes the top bar back from these two.
        case LinkKind::Chest:
            UpdateFishObj(false);
            return view->JudgeInGameAction(InGameActionEntry::EntryBox);
        case LinkKind::BuyDrink:
            UpdateFishObj(false);
            return view->JudgeInGameAction(InGameActionEntry::OpenBySoda1);
        // Takes every kind without a case above, and OpenPack in turn treats a kind it does not
        // name as the TengLong pack. A new kind of link that is not a pack needs its own case
        // here.
        default: return OpenPack(slot, link.kind);
    }
}

void ViewInGame_FailV2::OpenPack(int slot, LinkKind kind) {
    // Whether the pack was bought in its window is kept by the window's class, which outlives the window; one
    // that its buy button found bought by another copy of the player is marked so in the save alone.
    const auto onClose = [this, slot, kind](auto, const bool* bought) {
        // The flag is passed as a pointer and read when the window closes. Its value at this point
        // would say nothing about a purchase made in the window.
        return Bind(this, [this, slot, kind, bought] {
            OnPackClosed(slot, *bought, !*bought && FailAdvice::IsPackBought(kind));
        });
    };
    // Hidden for all packs alike; OnPackClosed shows it again unless the pack was bought in the
    // window.
    UpdateFishObj(false);
    if (kind == LinkKind::NewcomerPack) {
        const auto window = SingleView<ViewTiny_TyrantGift>::Instance();
        // The close handler is set before the window is shown, here and for the other packs, so
        // that no closing can go unheard.
        window->actOut = onClose(window, &ViewTiny_TyrantGift::m_bGiftBuy);
        if (BetaMode::SDKMode == eSDKMode::C_IOS) UserInfo::Instance().m_bGiftOut = true;
        window->Show(kPlace, true);
    } else if (kind == LinkKind::FailurePack) {
        const auto window = SingleView<ViewTiny_FailedChest>::Instance();
        window->ActOut = onClose(window, &ViewTiny_FailedChest::bBuySuccess);
        window->Open(kPlace, false);
    } else if (kind == LinkKind::ExperiencePack) {
        const auto window = SingleView<ViewTiny_ExperienceGift>::Instance();
        window->actOut = onClose(window, &ViewTiny_ExperienceGift::bBuySuccess);
        window->Show(kPlace, true);
    } else {
        const auto window = SingleView<ViewTiny_TengLongGift>::Instance();
        window->actOut = onClose(window, &ViewTiny_TengLongGift::bBuySuccess);
        UserInfo::Instance().m_bGiftOut = true;
        window->Show(kPlace, true);
    }
}

void ViewInGame_FailV2::OnPackClosed(int slot, bool bought, bool boughtElsewhere) {
    // A bought pack loses its button, and the fish stays hidden until the purchase has been dealt
    // with. An unbought one keeps its button, and the fish returns at once.
    m_ocLink[slot]->GetNode().SetActive(!bought);
    if (!bought) UpdateFishObj(true);
    UserInfo::Instance().m_bGiftOut = true;
    if (!boughtElsewhere) return;
    // Given at its buy button, as another copy of the player bought it: no purchase-complete dialog follows,
    // whose answer would bring the screen back, so it comes back now, its links chosen again.
    UpdateFishObj(true);
    // Chooses the links from the start, so the button that was left on above is set again
    // according to the new choice.
    _GiftOut();
}

}  // namespace nv
