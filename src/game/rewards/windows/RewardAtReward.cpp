/*
 * Fills one reward cell: the short overload looks the grade up by item id and passes it on, and
 * the long one picks stars and frame from that grade.
 */
#include "game/rewards/windows/RewardAtReward.h"

#include "engine/core/Format.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreInfo.h"

namespace nv {

NV_COMPONENT(RewardAtReward);

namespace {

constexpr int kIconWidth = 60;
constexpr int kIconHeight = 63;

}  // namespace

void RewardAtReward::Reward(std::string_view count, const std::string& itemId) {
    Reward(count, itemId, PropCommon::GetPropStar(itemId));
}

void RewardAtReward::Reward(std::string_view count, const std::string& itemId, int star) {
    m_icon->SetSpriteName(itemId);
    m_itemStar->Star(star);
    m_sprBg->SetSprite(StoreInfo::GradeSprite(star));
    m_icon->Size(kIconWidth, kIconHeight);
    // A count of "5" is shown as "x5".
    m_lblCount->SetText(Format("x{0}", count));
}

}  // namespace nv
