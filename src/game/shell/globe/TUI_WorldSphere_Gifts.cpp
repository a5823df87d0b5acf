/*
 * Handles three separate jobs of the globe screen: seating the gift buttons in their slots, paying
 * out a watched video, and pointing the blue arrow. GiftPositionCtrl rebuilds its list from the
 * player's saved data on every call, so it can be repeated after a purchase or a new level.
 * VideoAdCallback counts the video, pays, shows the reward and then saves, in that order. The
 * arrow is made on first use and kept in WeXo_BlueArrow.
 */
#include <cstdint>
#include <string>

#include "engine/render/Animation.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/BagViewItemType.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/net/GoUtil.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/S_Reward.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/ArrowBlue"}, "the blue arrow over the globe");

constexpr int VIDEO_AD_REWARD_JEWEL = 6;
constexpr int VIDEO_AD_REWARD_JEWEL_COUNT = 3;  // videos a day; later ones pay gold
constexpr int VIDEO_AD_REWARD_GOLD = 500;
constexpr const char* AD_REWARD_TITLE_SPRITE = "Congratulations to obtain";
constexpr Vec2 kVideoButtonSize{76, 76};

constexpr float kTengLongLift = 11;
constexpr int kArrowDepth = 223;
constexpr float kArrowScale = 0.8f;

// The first two gifts end after levels 15 and 30, the third has no level limit. At level 20 an
// unbought _1 no longer counts, but an unbought _16 or _31 does.
bool HasFailGiftToBuy(const SaveData_UserInfo& data) {
    return (data.Level() <= 15 && !data.m_bGiftBuy_GameFail_1) ||
           (data.Level() <= 30 && !data.m_bGiftBuy_GameFail_16) || !data.m_bGiftBuy_GameFail_31;
}

}  // namespace

void TUI_WorldSphere::GiftPositionCtrl() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    m_TmGiftArr.clear();
    if (m_isFailShow && HasFailGiftToBuy(data)) m_TmGiftArr.emplace_back(m_btnFailGift->GetNode());
    if (UserInfo::Instance().NonePayUser(true)) m_TmGiftArr.emplace_back(m_btnExpericeneGift->GetNode());
    if (data.Level() >= 16 && data.Level() <= 30 && !data.m_bTengLongTwoGift) {
        m_TmGiftArr.emplace_back(m_btnTengLongGift->GetNode());
    }

    // The last listed goes into the first slot.
    for (std::size_t slot = m_TmGiftArr.size(); const Ref<Node>& button : m_TmGiftArr) {
        // With two buttons listed, the first goes to slot 1 and the second to slot 0, so no gap is
        // left. m_giftSlots must hold at least as many slots as buttons can be listed, which is
        // three.
        button->SetParent(m_giftSlots[--slot]);
        const bool lifted =
            button->Name() == "btnTengLong" && button->IsActive() && BetaMode::SDKMode == eSDKMode::C_One;
        // Written for unlifted buttons too, so a lift from an earlier call does not linger.
        button->SetLocalPosition({0, lifted ? kTengLongLift : 0, 0});
    }
}

void TUI_WorldSphere::VideoAdCallback() {
    m_btnVideoAd->GetNode().GetOrAddComponent<HitArea>()->SetSize(kVideoButtonSize);
    const int watched = UserInfo::Instance().VideoAdCount() + 1;
    UserInfo::Instance().SaveVideoAdCount(watched);  // first, so that it is saved with the reward

    // The video just seen is included: with 2 stored, watched is 3 and still pays 6 jewels, while
    // the next makes 4 and pays 500 gold.
    const bool jewels = watched <= VIDEO_AD_REWARD_JEWEL_COUNT;
    const RewardItem reward{.m_eRewardType = jewels ? RewardType::jewel : RewardType::gold,
                            .m_iCount = jewels ? VIDEO_AD_REWARD_JEWEL : VIDEO_AD_REWARD_GOLD,
                            .m_strItemId = jewels ? "Ie_jewel_01" : "Ie_gold_01"};
    S_Reward::Judge(reward);

    const Ref<ViewTiny_CDKShow> received = SingleView<ViewTiny_CDKShow>::New();
    received->SetTitleOnPayment(false);
    received->SetTitleSprite(AD_REWARD_TITLE_SPRITE);
    received->Show({{reward.m_strItemId, reward.m_iCount}});

    UserInfo::SaveNow("Video");
    GoUtil::Evt(jewels ? "UCVideoAdJewel" : "UCVideoAdGold", "1");
    // The test is for equality because the picture changes once, after the last jewel video, when
    // the next one will pay gold.
    if (watched == VIDEO_AD_REWARD_JEWEL_COUNT) m_btnVideoAd->Sprite()->SetSprite("iconGold");
}

void TUI_WorldSphere::_NoNetwork() {
    ViewTiny_Common::InstantiateSimple("网络连接不畅！");
}

void TUI_WorldSphere::_GoShopWithMyBag(int64_t nItemUID, BagViewItemType itemType) {
    SingleView<ViewTiny_Bag>::Instance()->ShowGotoInMy(nItemUID, itemType);
}

Ref<Node> TUI_WorldSphere::WeXo_LoadArrow(const std::string& arrow) {
    const Ref<Node> node = Instantiate("UI/Common/" + arrow);
    WexoUtil::SetParent(node, UISceneManager::IViewScene()->Parent());
    return node;
}

void TUI_WorldSphere::WeXo_InitBlueArrow(float ZRotation, Vec3 startPosition, Ref<Node> parent) {
    if (!WeXo_BlueArrow) {
        WeXo_BlueArrow = WeXo_LoadArrow("ArrowBlue");
        WeXo_BlueArrow->GetComponent<Panel>()->SetDepth(kArrowDepth);
    }
    // Without a parent the arrow stays where it hangs: under the view scene's parent at first,
    // later under whatever an earlier call gave it. The scale, angle and position below are local,
    // so they are set after this.
    if (parent) WeXo_BlueArrow->SetParent(parent);
    WeXo_BlueArrow->SetLocalScale(kArrowScale);
    WeXo_BlueArrow->SetEulerAngles({0, 0, ZRotation});
    WeXo_BlueArrow->SetLocalPosition(startPosition);
    WeXo_BlueArrow->GetComponentInChildren<Animation>()->Play();
}

}  // namespace nv
