// What the shop's purchases share, besides their windows.
#pragma once

#include <string>
#include <vector>

#include "game/rewards/RewardItem.h"

namespace nv {

class TPayMsg;

namespace GiftPurchase {

// The iOS build's products of the gift packs, as its store lists them.
inline constexpr const char* kIosSuperGift = "gift_super_ol";
inline constexpr const char* kIosFailGift = "gift_failed_1_ol";
inline constexpr const char* kIosExperienceGift = "gift_Experience_ol";
inline constexpr const char* kIosTengLongGift = "gift_Tenglong_ol";

// Whether purchases go to the iOS build's store, not to the store build's channel.
bool OnIos();

// The gift packs that a build may have no product for.
enum class Pack {
    Trial,    // the experience gift: a product of the iOS build's store only
    Bargain,  // the cheap gift: a product of no store
};

// Whether this build sells the pack. Its buy button asks, and so does every place that offers it: a pack that
// cannot be sold is not offered.
bool Sells(Pack pack);
// Hands a gift purchase to the iOS build's store.
void PayOnIos(TPayMsg request, const char* product, int payPoint);

// The purchase-complete dialog for what a gift granted, whose buttons equip it or open the bag.
void ShowBought(const std::vector<RewardItem>& list, bool fromCallBoard);

}  // namespace GiftPurchase
}  // namespace nv
