/*
 * Decides a turn of the fortune wheel by weighted lottery and gives the prize to the player.
 * GetRandomItem sums the weights of the sectors it is handed and returns the winner's index;
 * SectorAngle and Eased supply the stopping angle and the motion of the spin. Grant then pays the
 * item and sends a notice for high-grade tackle. It does not save, so the caller has to.
 */
#include "game/rewards/FortuneWheel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {

NV_COMPONENT(FishingFortuneWheelSector);

void FishingFortuneWheelSector::Describe(Fields& fields) {
    fields("iconimage", iconimage);
    fields("e_Type", e_Type);
    fields("bg_icon", bg_icon);
    fields("Count", Count);
}

namespace FortuneWheel {
namespace {

constexpr const char* kReason = "FortuneWheel";

// By kind: the free single turn, a paid single turn, each draw of a ten-turn.
constexpr std::array<std::array<int, 3>, 10> kWeights{{
    {1650, 1617, 1617},
    {0, 15, 15},
    {1500, 1539, 1539},
    {1650, 1668, 1668},
    {500, 485, 485},
    {1550, 1572, 1572},
    {850, 826, 826},
    {1900, 1919, 1919},
    {0, 3, 3},
    {400, 356, 356},
}};

ScrollNoticeItemType NoticeKind(std::string_view id) {
    if (PropCommon::IsExistProp(PropType::PT_Rod, id)) return ScrollNoticeItemType::Rod;
    if (PropCommon::IsExistProp(PropType::PT_Reel, id)) return ScrollNoticeItemType::Reel;
    if (PropCommon::IsExistProp(PropType::PT_Line, id)) return ScrollNoticeItemType::Line;
    if (PropCommon::IsExistProp(PropType::PT_Lure, id)) return ScrollNoticeItemType::Lure;
    return ScrollNoticeItemType::None;
}

}  // namespace

// The enum values index the table directly, so the order of eItemType must match its rows and that
// of Turn its columns. A kind beyond the table weighs 0.
int Probability(eItemType kind, Turn turn) {
    const auto index = static_cast<size_t>(kind);
    if (index >= kWeights.size()) return 0;
    return kWeights[index][static_cast<size_t>(turn)];
}

// For ten sectors a sector spans 36 degrees and 18 is half of it: sector 0 gives 18 and sector 9
// gives 342.
float SectorAngle(int k, int n) {
    return static_cast<float>((k + 1) * (360 / n) - 18);
}

int GetRandomItem(const std::vector<const FishingFortuneWheelSector*>& sectors, Turn turn) {
    int sum = 0;
    for (const FishingFortuneWheelSector* sector : sectors) sum += Probability(sector->e_Type, turn);
    const int r = Random::Range(1, sum);  // 1 to sum - 1
    int running = 0;
    for (size_t k = 0; k < sectors.size(); ++k) {
        running += Probability(sectors[k]->e_Type, turn);
        // A sector of weight 0 cannot win, as it leaves the running total unchanged. With the
        // sectors in enum order on a free turn, 1650 picks index 0 and 1651 picks index 2, passing
        // over index 1.
        if (r <= running) return static_cast<int>(k);
    }
    return static_cast<int>(sectors.size()) - 1;
}

float Eased(float t) {
    const float a = std::clamp(t / kSpinSeconds, 0.f, 1.f);
    // Starts and ends with zero speed; at 2.5 seconds a is 0.5 and the result is 0.5. The clamp
    // holds the result at 1 once the time is over.
    return a * a * a * (a * (6 * a - 15) + 10);
}

void Grant(const std::string& itemId, int count) {
    const StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(itemId);
    const ScrollNoticeItemType kind = NoticeKind(itemId);
    // Items that are not rod, reel, line or lure have no notice kind, so currencies are paid
    // without a notice whatever their grade.
    if (cell.m_nGrade > 4 && kind != ScrollNoticeItemType::None) {
        GoNoticeHttp::SendAllEvent("_Play_Bulletin05", itemId, ScrollNoticeType::FortuneWheel, kind,
                                   cell.m_nGrade);
    }
    UserInfo& user = UserInfo::Instance();
    if (itemId == "Ie_vit_01") {
        MsgManager::AddEnergy(kReason, count);
    } else if (itemId == "Ie_jewel_01") {
        MsgManager::AddJewel(kReason, count);
    } else if (itemId == "Ie_gold_01") {
        // A rod or reel is never added to an owned one, because its count is its own durability;
        // each becomes a new item with a fresh id.
        MsgManager::AddGold(kReason, count);
    } else if (GeneralProp* owned = PropCommon::IsRodOrReel(itemId) ? nullptr : user.FindItem(itemId)) {
        owned->m_nCount += count;
    } else {
        GeneralProp item(itemId, count, user.RandomTestUID());
        user.AddItem_Enhance(item, true);
    }
}

}  // namespace FortuneWheel
}  // namespace nv
