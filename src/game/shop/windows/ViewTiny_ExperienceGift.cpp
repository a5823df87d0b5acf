/*
 * Decides whether the trial pack may open, fills its cells from one gift row and leads its button
 * to the iOS purchase. Show makes the checks and then calls Fill, which relies on them. OnUpdate
 * keeps the countdown going from a date in the user data, and End clears that date once the pack
 * is bought. End is static and does its records whether or not the window is still there.
 */
#include "game/shop/windows/ViewTiny_ExperienceGift.h"

#include <utility>

#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/ItemTexts.h"
#include "game/payment/TPayMsg.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/CountBackWardsTimer.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GiftPurchase.h"

namespace nv {
namespace {

constexpr int kRow = 3;

// These places spare the player the GiftCompareToUser check in Show. A missing gift row still
// stops them.
bool OpensUnasked(GiftStatisPlace place) {
    using enum GiftStatisPlace;
    return place == MainPress || place == FailPress || place == InGamePress || place == ActivityPress;
}

}  // namespace

NV_COMPONENT(ViewTiny_ExperienceGift);

void ViewTiny_ExperienceGift::OnCreate() {
    GiftPackWindow::OnCreate();
    m_btnBuy->onClick.Set(this, &ViewTiny_ExperienceGift::_SureClick);
    HideFishBubbles();
}

void ViewTiny_ExperienceGift::Show(GiftStatisPlace type, bool isFromCallBorad) {
    const GiftData* row = GameData::GetGiftData(kRow);
    // The refusal comes before anything is stored, so PlaceType and bFromCallBoard keep their
    // earlier values.
    if (!row || !(OpensUnasked(type) || WexoUtil::GiftCompareToUser(*row))) return Out();
    PlaceType = type;
    bFromCallBoard = isFromCallBorad;
    OpenPopup();
    ShowYuanPrices(GiftPriceData::ExpEGift);
    Fill();
}

void ViewTiny_ExperienceGift::Fill() {
    // Dereferenced without a check, because Show has just found this row. Call Fill from elsewhere
    // only after the same test.
    const GiftData& row = *GameData::GetGiftData(kRow);
    m_listItemData.clear();
    const auto add = [this](std::optional<StoreBaseItem> item) {
        // An entry for which Content gives nothing is left out, so the list may hold fewer than
        // the six items asked for below.
        if (item) m_listItemData.push_back(std::move(*item));
    };
    add(Content(PropType::PT_Rod, row.ItemRodId));
    add(Content(PropType::PT_Reel, row.ItemReelId));
    add(Content(PropType::PT_Other, row.ItemGoldId, row.ItemGoldCount));
    add(Content(PropType::PT_Lure, row.ItemLureId, row.ItemLureCount));
    // The drink's id is fixed in the class; the row gives only its count.
    add(Content(PropType::PT_Other, kDrink, row.ItemKeyCount));
    add(Content(PropType::PT_Other, row.SweetOneId, row.SweetOneCount));
    for (const StoreBaseItem& item : m_listItemData) {
        if (item.IsRodOrReel()) {
            AddLarge(*m_gridRodReel, item, ItemTexts::NameInGradeColor(item), nullptr, true, false, false,
                     true, ItemShow::Gift);
        } else {
            AddSmall(*m_gridItem, item);
        }
    }
    // The grids are laid out once every cell is in, and centred together after that.
    m_gridRodReel->Reposition();
    m_gridItem->Reposition();
    CentreContents({m_gridRodReel, m_gridItem});
}

// The three days of the offer, from the date it was first made unasked.
void ViewTiny_ExperienceGift::OnUpdate() {
    GiftPackWindow::OnUpdate();
    const std::string& since = UserInfo::UserData().m_strExperiencePoppingDate;
    if (!m_lblTimer) return;
    // End empties the date, so an empty one means there is nothing to count and the label is
    // hidden.
    if (since.empty()) return m_lblTimer->GetNode().SetActive(false);
    // The label stays while the result is zero or more and goes once it is negative. The span is 3
    // * 24 * 60 = 4320 minutes.
    m_lblTimer->GetNode().SetActive(CountBackWardsTimer::CountBackWards(kOfferMinutes, *m_lblTimer, since) >=
                                    0);
}

void ViewTiny_ExperienceGift::_SureClick() {
    TPayMsg request;
    request.SetBuyRMB(GiftPriceData::GP(GiftPriceData::ExpEGift, false));
    // This build sells no such product: the pack stays open, nothing is started, and the button says so.
    if (!GiftPurchase::Sells(GiftPurchase::Pack::Trial))
        return CommonUIReminder::ShowCommonMark("_Gift_NotSoldHere");
    GiftPurchase::PayOnIos(std::move(request), GiftPurchase::kIosExperienceGift, 8);
}

void ViewTiny_ExperienceGift::End(bool& fromCallBoard) {
    bBuySuccess = true;
    fromCallBoard = bFromCallBoard;
    // Only the closing depends on a living window; the purchase is recorded below in either case.
    if (SingleView<ViewTiny_ExperienceGift>::IsLifeOn())
        SingleView<ViewTiny_ExperienceGift>::Instance()->Close();
    SaveData_UserInfo& user = UserInfo::UserData();
    user.m_GiftBuy_ExperienceGift = true;
    user.m_strExperiencePoppingDate.clear();
    if (UISceneManager::IsInMain()) {
        const Ref<TUI_WorldSphere> globe = TUI_WorldSphere::Instance();
        Node& button = globe->m_btnExpericeneGift->GetNode();
        button.SetActive(false);
        // Hiding the button is not enough: it also has to leave the globe's list before
        // GiftPositionCtrl runs, or the list would still hold a button that no longer shows.
        std::erase_if(globe->m_TmGiftArr, [&](const Ref<Node>& node) { return node.Get() == &button; });
        globe->GiftPositionCtrl();
    }
    UserInfo::Instance().firstInGame = false;
}

}  // namespace nv
