/*
 * Lists received goods in a frame sized to the number of rows and, once confirmed, closes itself
 * and possibly the jewel shop behind it. Show builds the rows and stores the callbacks, Confirm
 * passes the stored jewel animation to the shop's closing, and Out runs the caller's onClose. The
 * chest window's 3D camera is hidden on creation and shown again on closing.
 */
#include "game/rewards/windows/ViewTiny_CDKShow.h"

#include <array>

#include "engine/scene/Template.h"
#include "game/items/PropCommon.h"
#include "game/payment/ProductCollection.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/GetRewardAnimation.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_NotEnoughJewel.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/ViewItem_CDKItem"}, "a row of a gift code's goods");

constexpr int kDepth = 60;
constexpr float kRowHeight = 92;
constexpr float kFrameHeight = 220;  // without rows

// An empty result means that the id is no currency, which makes Init show the item icon instead.
std::string CurrencySprite(std::string_view id) {
    if (id == "Ie_vit_01") return "iconEnergy";
    if (id == "Ie_exp_01") return "iconExp";
    if (id == "Ie_gold_01") return "iconGold";
    if (id == "Ie_jewel_01") return "iconJewel";
    return {};
}

// The array is indexed by tier, so tier 0 gives jewel_02 and tier 1 gives jewel_01. Tier 1 is
// compared first, which matters only if two tiers have the same product id.
std::string PackSprite(std::string_view productId) {
    constexpr std::array kByTier{"jewel_02", "jewel_01", "jewel_03", "jewel_04", "jewel_05", "jewel_06"};
    for (const int tier : {1, 0, 2, 3, 4, 5}) {
        if (ProductCollection::Product_Jewel(tier) == productId) return kByTier[tier];
    }
    return {};
}

// For a rod or reel the total is a level, capped at the highest upgrade: were that 10, a total of
// 12 would read 10. Other goods read as name and amount.
std::string RowText(const ViewTiny_CDKShow::exchangeitem& item) {
    const std::string name = LocalizationFish::Get(item.id);
    if (!PropCommon::IsExistProp(PropType::PT_Rod, item.id) &&
        !PropCommon::IsExistProp(PropType::PT_Reel, item.id))
        return fmt::format("{} x{}", name, item.total);
    return LocalizationFish::Get("_Received_Upgraded", name,
                                 std::min(item.total, PropCommon::GetMaxUpgCnt()));
}

}  // namespace

NV_COMPONENT(ViewItem_CDKItem);
NV_COMPONENT(ViewTiny_CDKShow);

void ViewItem_CDKItem::Init(const std::string& id, std::string text) {
    const std::string currency = CurrencySprite(id);
    m_icon1->SetSprite(currency);
    m_icon->GetNode().SetActive(currency.empty());
    if (currency.empty()) m_icon->SetSpriteName(id);
    m_content->SetText(std::move(text));
}

void ViewTiny_CDKShow::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_sure->onClick.Set(this, &ViewTiny_CDKShow::Confirm);
    SingleView<ViewTiny_NotEnoughJewel>::TryKill();
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Hide3DCamera();
}

void ViewTiny_CDKShow::SetTitleOnPayment(bool onPayment) {
    m_title->GetNode().SetActive(!onPayment);
    m_titlePayment->GetNode().SetActive(onPayment);
}

void ViewTiny_CDKShow::SetTitleSprite(const std::string& key) {
    if (!key.empty()) m_title->SetKey(key);
}

void ViewTiny_CDKShow::Show(const std::vector<exchangeitem>& items, Action onClose,
                            const std::string& productId, Action afterJewel) {
    ViewEffectCtrl::Show_TinyA1(this);
    _actGet = std::move(onClose);
    // Rows of an earlier Show go at once, before the new ones are added to the same node.
    m_grid->DestroyChildrenNow();
    float y = 0;
    for (const exchangeitem& item : items) {
        const auto row = Instantiate<ViewItem_CDKItem>("UI/Common/ViewItem_CDKItem", m_grid);
        row->Init(item.id, RowText(item));
        // exchange returns the old y and then steps down, so the rows sit at 0, -92, -184.
        row->GetNode().SetLocalY(std::exchange(y, y - kRowHeight));
    }
    // Only a single item with a product id gets the fly-in animation; afterJewel is kept nowhere
    // else. Total and sprite are stored by value because items belongs to the caller and the
    // action runs later.
    if (!productId.empty() && items.size() == 1) {
        Act_Click = [total = items.front().total, sprite = PackSprite(productId), afterJewel] {
            GetRewardAnimation::ShowRewardAnitmation(total, RewardType_::Jewel, RewardSource::JewelStore,
                                                     sprite, afterJewel);
        };
    }

    // Two rows give 220 + 2 * 92 = 404, which puts the list's parent at 202 and the button at 76 -
    // 202 = -126. Both move by half the height, so the button stays 76 above the lower edge of a
    // centred frame.
    const float height = kFrameHeight + kRowHeight * items.size();
    m_bg->SetHeight(height);
    m_grid->Parent()->SetLocalY(height / 2);
    m_sure->GetNode().SetLocalY(76 - height / 2);
}

void ViewTiny_CDKShow::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    mPanel->SetDepth(kDepth);
}

void ViewTiny_CDKShow::Confirm() {
    const Ref<ViewTiny_BuyJewel> shop = SingleView<ViewTiny_BuyJewel>::Existing();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (shop) shop->CtrlEffObj(false);
    ViewEffectCtrl::Close_TinyA1(this);
    if (shop) {
        shop->bShowDailyGift = false;
        // With IsGetReward(false) the shop stays open, and Act_Click is not passed on.
        if (m_bIsGetReward) shop->_Close(Act_Click);
    }
    if (const auto chest = SingleView<ViewTiny_Chest>::Existing()) chest->Show3DCamera(false);
}

void ViewTiny_CDKShow::Out() {
    // The callback is taken out of the member before it runs, so a repeated Out cannot run it
    // twice.
    std::exchange(_actGet, {})();
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Show3DCamera(false);
    IView_Tiny::Out();
}

}  // namespace nv
