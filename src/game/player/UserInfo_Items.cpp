// The bag and the equipment.

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/GoUtil.h"
#include "game/player/ListSearch.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/quests/RenwuItem.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {
namespace {

using Equip = SaveData_EquipOnEquip;
using Faults = UserInfo::CastingFaults;

// One of the four places for gear, and the starter item that belongs there.
struct GearPlace {
    const char* name;
    PropType kind;
    BagViewItemType viewKind;
    // The member pointers let one loop handle all four places, although the save and CastingFaults
    // keep a separate field for each.
    int64_t Equip::* uid;
    std::string Equip::* lastId;
    bool Faults::* fault;
    // Negative, from -1 to -4, so that a starter is told apart from items that PutInBag adds: that
    // function replaces any id below 1. GiveNewItem ignores such ids too, so starters are not
    // marked as new.
    int64_t starterUid;
    const char* starterId;
};

constexpr GearPlace kRod{"Rod",
                         PropType::PT_Rod,
                         BagViewItemType::Rod,
                         &Equip::m_nRodUID,
                         &Equip::m_strLastRodID,
                         &Faults::rod_fail,
                         -1,
                         "Rod_0001_01"};
constexpr GearPlace kLine{"Line",
                          PropType::PT_Line,
                          BagViewItemType::Line,
                          &Equip::m_nLineUID,
                          &Equip::m_strLastLineID,
                          &Faults::line_fail,
                          -2,
                          "Line_0001_01"};
constexpr GearPlace kLure{"Lure",
                          PropType::PT_Lure,
                          BagViewItemType::Lure,
                          &Equip::m_nBaitUID,
                          &Equip::m_strLastBaitID,
                          &Faults::lure_fail,
                          -3,
                          "Bait_0001_01"};
constexpr GearPlace kReel{"Reel",
                          PropType::PT_Reel,
                          BagViewItemType::Reel,
                          &Equip::m_nReelUID,
                          &Equip::m_strLastReelID,
                          &Faults::reel_fail,
                          -4,
                          "Sr_0001_01"};
constexpr std::array kGearPlaces{kRod, kLine, kLure, kReel};

// The order is that of the stack: a new potion enters at the first place and pushes the others
// along. A uid of 0 means an empty place.
constexpr std::array kPotionPlaces{&Equip::m_nDrugUID_Place1, &Equip::m_nDrugUID_Place2,
                                   &Equip::m_nDrugUID_Place3};

Equip& Equipped() {
    return UserInfo::UserData().m_EquipOnEquip;
}

// Places count from 0 here.
int64_t& Potion(size_t place) {
    // at() throws for a place beyond 2. The public methods count from 1 and subtract 1 first, so a
    // 0 passed to them wraps to a huge index and throws as well.
    return Equipped().*kPotionPlaces.at(place);
}

const GeneralProp* PotionItem(size_t place) {
    return Potion(place) == 0 ? nullptr : UserInfo::Instance().GetProp(Potion(place));
}

// A uid of 0 would match the first empty place, so callers must rule it out, as IsEquipOn does.
std::optional<size_t> PlaceOfPotion(int64_t uid) {
    for (size_t place = 0; place < kPotionPlaces.size(); ++place) {
        if (Potion(place) == uid) return place;
    }
    return std::nullopt;
}

std::optional<size_t> PlaceOfPotion(std::string_view itemId) {
    for (size_t place = 0; place < kPotionPlaces.size(); ++place) {
        const GeneralProp* item = PotionItem(place);
        if (item && item->m_strPropID == itemId) return place;
    }
    return std::nullopt;
}

bool Is(PropType kind, const GeneralProp& item) {
    return PropCommon::IsExistProp(kind, item.m_strPropID);
}

bool IsRodOrReel(const GeneralProp& item) {
    return Is(PropType::PT_Rod, item) || Is(PropType::PT_Reel, item);
}

// Closes the gap so that the potions stay packed at the front: with 7, 8, 9 in the places, taking
// off the first leaves 8, 9, 0. The uids to redraw are collected before the shift, while the
// places still hold their old contents; here they are 7 and 8.
std::vector<int64_t> TakePotionOff(size_t place) {
    std::vector<int64_t> redraw;
    if (place == 0) redraw = {Potion(0), Potion(1)};
    if (place == 1) redraw = {Potion(0)};
    for (; place + 1 < kPotionPlaces.size(); ++place) Potion(place) = Potion(place + 1);
    Potion(place) = 0;
    return redraw;
}

// The oldest potion drops out of a full stack.
std::vector<int64_t> PushPotion(int64_t uid) {
    std::vector<int64_t> moved;
    for (size_t place = 0; place < kPotionPlaces.size(); ++place) {
        // Each place hands its old potion on to the next. Pushing 9 onto 7, 8, 0 gives 9, 7, 8 and
        // returns 7 and 8; pushing it onto a full 7, 8, 5 gives the same places, and 5, also
        // returned, is no longer equipped. The walk stops at the first empty place, so potions
        // behind a gap do not move.
        uid = std::exchange(Potion(place), uid);
        if (uid == 0) break;
        moved.push_back(uid);
    }
    return moved;
}

std::vector<int64_t> TogglePotion(const GeneralProp& potion) {
    // The uid is tested before the item id, because an equipped potion would match both: the same
    // potion comes off, while another one with the same item id takes over its place. Only a
    // potion matching neither is pushed.
    if (const auto place = PlaceOfPotion(potion.m_nPropUID)) return TakePotionOff(*place);
    if (const auto place = PlaceOfPotion(potion.m_strPropID))
        return {std::exchange(Potion(*place), potion.m_nPropUID)};
    return PushPotion(potion.m_nPropUID);
}

// Empties the place of an item that has run out. False for an item that stays in the bag all the same.
bool Discard(const GeneralProp& item) {
    for (const GearPlace& place : {kLure, kLine}) {
        if (!Is(place.kind, item)) continue;
        // A lure or line that is not a consumable stays in the bag at count 0, and stays equipped.
        if (!PropCommon::IsXiaoHaoPin(item.m_strPropID)) return false;
        if (Equipped().*place.uid == item.m_nPropUID) Equipped().*place.uid = 0;
        return true;
    }
    if (Is(PropType::PT_Drug, item)) {
        // Only this place is emptied and the others do not move up, unlike in TakePotionOff. The
        // gap can be filled by the next PushPotion.
        if (const auto place = PlaceOfPotion(item.m_nPropUID)) Potion(*place) = 0;
        return true;
    }
    if (DebugSwitch::GameLog && !IsRodOrReel(item))
        Log::Warning("销毁耐久度为0的道具,然而这是什么: {}", item.m_strPropID);
    return false;
}

bool OwnsBetterThanStarter(const GearPlace& place) {
    return std::ranges::any_of(UserInfo::UserData().m_listProp, [&](const GeneralProp& item) {
        // Better means that the id sorts later as text: "Bait_0002_01" comes after "Bait_0001_01".
        // This relies on the numbers being padded with zeros to one width. Lower-casing both sides
        // keeps letter case out of the result.
        return Is(place.kind, item) && ToLower(item.m_strPropID) > ToLower(place.starterId);
    });
}

void AddKeys(int count) {
    SaveData_UserInfo& data = UserInfo::UserData();
    data.SetBoxKey_Copper(LocalMsg::Sum(data.BoxKey_Copper(), count));
    MarkMgr::Instance()->SetAlive_NumMarkUp(NumMarkType::TreasureChest);
}

// Returns the uid under which the item now lies in the bag, which need not be the one it came
// with. Rods and reels carry their own upgrade and attributes and so get an entry each; anything
// else joins the entry with the same item id if there is one, and is then not marked as new.
int64_t PutInBag(GeneralProp item) {
    UserInfo& user = UserInfo::Instance();
    if (GeneralProp* stack = IsRodOrReel(item) ? nullptr : user.FindItem(item.m_strPropID)) {
        stack->m_nCount = LocalMsg::Sum(stack->m_nCount, item.m_nCount);
        return stack->m_nPropUID;
    }
    // A save would drop an item that shared its id with another.
    if (item.m_nPropUID < 1 || user.GetProp(item.m_nPropUID)) item.m_nPropUID = user.RandomTestUID();
    // The uid is read from the stored entry because item has been moved from by then.
    const int64_t uid = UserInfo::UserData().m_listProp.emplace_back(std::move(item)).m_nPropUID;
    user.GiveNewItem(uid);
    return uid;
}

}  // namespace

// The pointer leads into the bag itself, so changes through it change the save, and it dangles
// once the item is deleted. Callers must expect null.
GeneralProp* UserInfo::GetProp(int64_t nPropUID) {
    return FindByKey(m_userData.m_listProp, nPropUID);
}

// Gives the first match only. Rods and reels do not stack, so several may share an item id; use
// GetProp to reach a particular one.
GeneralProp* UserInfo::FindItem(std::string_view strItemID) {
    const auto found = std::ranges::find(m_userData.m_listProp, strItemID, &GeneralProp::m_strPropID);
    return found == m_userData.m_listProp.end() ? nullptr : &*found;
}

int64_t UserInfo::RandomTestUID() {
    return WexoUtil::RandomTestUID();
}

void UserInfo::AddItem_EnhanceV2(const RewardItem& item) {
    const std::string& id = item.m_strItemId;
    if (DebugSwitch::UserLog)
        Log::Info("道具添加: {} / {} / {}", static_cast<int>(item.m_eRewardType), id, item.m_iCount);
    if (item.m_eRewardType != RewardType::EtcItem) return;
    if (GameData::IsKey(id)) return AddKeys(item.m_iCount);
    // Stores the coupon and no more. AddItem_Enhance goes through _ToDoCoupon instead, which also
    // reports the drop and may announce it.
    if (GameData::IsCoupon(id)) return CouponBoxSaveAndCtrl(MakeCoupon(id));

    GeneralProp prop(id, item.m_iCount);
    prop.m_nUpgrade = item.m_iUpgrade;
    if (IsRodOrReel(prop)) {
        // A rod or reel gets random attributes drawn for its grade and upgrade, and its count
        // comes from the store item, replacing the reward's count.
        const StoreBaseItem view = StoreBaseItem::CreateStoreItemData(id);
        prop.m_strAttr = PropCommon::GetRandomRodOption(view.m_nGrade, item.m_iUpgrade);
        prop.m_nCount = view.m_nBuyAmount;
    }
    PutInBag(std::move(prop));
}

int64_t UserInfo::AddItem_Enhance(GeneralProp item, bool isXinChun) {
    // Refers into item, so it must not be used after the std::move below.
    const std::string& id = item.m_strPropID;
    if (GameData::IsKey(id)) {
        AddKeys(item.m_nCount);
    } else if (GameData::IsCoupon(id)) {
        _ToDoCoupon(id, isXinChun);
    } else if (!GameData::IsCash(id) && !GameData::IsGold(id)) {
        return PutInBag(std::move(item));
    }
    // 0 means that nothing went into the bag: keys and coupons are kept elsewhere, and cash and
    // gold are not added by this method.
    return 0;
}

// Adds the entry directly, because PutInBag would replace the negative uid. An id that is already
// in the bag is refused, so calling this at every start does not pile up starters.
bool UserInfo::InitDefaultProp(PropType pt, int64_t nPropUID, std::string_view strPropID) {
    if (!PropCommon::IsExistProp(pt, strPropID) || IsExistsProp(nPropUID)) return false;
    m_userData.m_listProp.emplace_back(std::string(strPropID), 1, nPropUID);
    return true;
}

void UserInfo::InitEquipSetting() {
    for (const GearPlace& place : kGearPlaces) {
        // The starter must be in the bag before the place is checked, since its uid is what the
        // place falls back to when the stored uid is missing from the bag or belongs to another
        // kind of item.
        InitDefaultProp(place.kind, place.starterUid, place.starterId);
        const GeneralProp* item = GetProp(Equipped().*place.uid);
        const bool fits = item && Is(place.kind, *item);
        if (!fits && DebugSwitch::GameLog) Log::Info("SafeEquipSetting: {} Fail", place.name);
        Equipped().*place.uid = fits ? item->m_nPropUID : place.starterUid;
        Equipped().*place.lastId = fits ? item->m_strPropID : place.starterId;
    }
    for (size_t place = 0; place < kPotionPlaces.size(); ++place) {
        const GeneralProp* item = PotionItem(place);
        // Potions have no starter, so a place whose item is gone or is not a potion is simply
        // emptied.
        if (Potion(place) == 0 || (item && Is(PropType::PT_Drug, *item))) continue;
        if (DebugSwitch::GameLog) Log::Info("SafeEquipSetting: Booster_11 Fail");
        Potion(place) = 0;
    }
}

void UserInfo::SetItemCount(int64_t nItemUID, int iItemCount) {
    if (GeneralProp* item = GetProp(nItemUID)) {
        if (DebugSwitch::UserLog)
            Log::Info("UserInfo SetItemCount: {}, {} -> {}", nItemUID, item->m_nCount, iItemCount);
        // Sets the count outright rather than adding to it. An item set to 0 remains in the bag
        // until DestroyItemDurationZero runs.
        item->m_nCount = iItemCount;
    } else if (DebugSwitch::UserLog) {
        Log::Warning("ProcPacket FishingResFish fail: item is not exists: nItemUID={}, iItemCount={}",
                     nItemUID, iItemCount);
    }
}

void UserInfo::DeleteItem(int64_t nItemUID) {
    if (!RemoveByKey(m_userData.m_listProp, nItemUID) && DebugSwitch::UserLog) {
        Log::Info("RemoveItem fail: item_uid is not exists, item_uid={}", nItemUID);
    }
}

void UserInfo::DestroyItemDurationZero() {
    // Discard does work inside the predicate: it empties the place of an item just before the item
    // is removed, so that no place keeps the uid of something no longer in the bag. The count is
    // tested first, which keeps items still in stock from being unequipped.
    UserData().m_listProp.remove_if(
        [](const GeneralProp& item) { return item.m_nCount < 1 && Discard(item); });
}

void UserInfo::GiveNewItem(int64_t nItemUID) {
    // The mark is the uid written as text in the first-enter list. An item already marked is left
    // alone, which avoids a second entry and a needless save.
    if (nItemUID <= 0 || IsNewProp(nItemUID)) return;
    AppendFirstEnter(std::to_string(nItemUID));
    Save();
    if (DebugSwitch::UserLog) Log::Info("GiveNewItem: nItemUID = {}", nItemUID);
}

bool UserInfo::IsNewProp(int64_t nPropUID) const {
    return GetFirstEnter(std::to_string(nPropUID)).has_value();
}

void UserInfo::DeleteNewItem(int64_t nItemUID) {
    RemoveFirstEnter(std::to_string(nItemUID));
    Save();
}

// Returns the uids that were displaced or moved, or nothing if the item is unknown or cannot be
// equipped. The new mark goes first, even when the item turns out to be missing.
std::vector<int64_t> UserInfo::EquipItem(int64_t nItemUID) {
    RemoveFirstEnter(std::to_string(nItemUID));
    const GeneralProp* item = GetProp(nItemUID);
    if (!item) return {};
    GoUtil::EquipChange(*item);

    for (const GearPlace& place : kGearPlaces) {
        if (!Is(place.kind, *item)) continue;
        Equipped().*place.lastId = item->m_strPropID;
        // The exchange puts the new item in and yields the old one in a single step. The old uid
        // can be 0 if the place was empty, or nItemUID itself if the item was already on.
        return {std::exchange(Equipped().*place.uid, nItemUID)};
    }
    if (Is(PropType::PT_Drug, *item)) return TogglePotion(*item);
    if (DebugSwitch::UserLog) Log::Warning("Equip fail: unknown item, item_id={}", item->m_strPropID);
    return {};
}

bool UserInfo::IsEquipOn(BagViewItemType eItemType, int64_t nItemUID) const {
    // Without this an empty place, which also holds 0, would count as a match.
    if (nItemUID == 0) return false;
    if (eItemType == BagViewItemType::Etc) return PlaceOfPotion(nItemUID).has_value();
    const auto place = std::ranges::find(kGearPlaces, eItemType, &GearPlace::viewKind);
    return place != kGearPlaces.end() && Equipped().*place->uid == nItemUID;
}

UserInfo::CastingFaults UserInfo::CheckCastingEquip() {
    CastingFaults faults;
    for (const GearPlace& place : kGearPlaces) {
        const int64_t uid = Equipped().*place.uid;
        const GeneralProp* item = uid == 0 ? nullptr : GetProp(uid);
        // A place is at fault when it is empty, when its item is no longer in the bag, or when a
        // consumable has run out. A count of 0 on an item that is not a consumable is accepted.
        faults.*place.fault = !item || (PropCommon::IsXiaoHaoPin(item->m_strPropID) && item->m_nCount < 1);
        if (faults.*place.fault && DebugSwitch::UserLog) {
            Log::Info("{}_fail {}: {}", ToLower(place.name), item ? item->m_strPropID : "not exists", uid);
        }
    }
    return faults;
}

int UserInfo::GetEquipSodaCount(int place) {
    const GeneralProp* item = PotionItem(place - 1);
    return item ? item->m_nCount : 0;
}

std::string UserInfo::GetEquipSodaID(int place) {
    if (const GeneralProp* item = PotionItem(place - 1)) return item->m_strPropID;
    // Unlike GetEquipSodaCount, this changes the save: a uid whose item has vanished from the bag
    // is cleared on the way.
    Potion(place - 1) = 0;
    return kNoPotion;
}

int UserInfo::GetEquipDrugCount(std::string_view strId) {
    const std::optional<size_t> place = PlaceOfPotion(strId);
    // PotionItem cannot be null here, because PlaceOfPotion has just found an item at that place.
    return place ? PotionItem(*place)->m_nCount : 0;
}

bool UserInfo::HaveMoreUserLure() const {
    return OwnsBetterThanStarter(kLure);
}

bool UserInfo::HaveMoreUserLine() const {
    return OwnsBetterThanStarter(kLine);
}

// Works in two passes: the first finds the highest damage among all rods and reels, the second
// picks among those that reach it. With a fully upgraded rod at 50 and a reel at 40, a refit
// coupon yields the rod and an upgrade coupon yields null, not the reel.
std::shared_ptr<StoreBaseItem> UserInfo::FindEquipDamageHighest(CouponType type) {
    if (type != CouponType::Coupon_Upgrade && type != CouponType::Coupon_Refit) return nullptr;
    std::vector<std::shared_ptr<StoreBaseItem>> gear;
    float dmgMax = 0;
    for (const GeneralProp& item : UserData().m_listProp) {
        if (!IsRodOrReel(item)) continue;
        const auto& view = gear.emplace_back(
            std::make_shared<StoreBaseItem>(StoreBaseItem::CreateStoreItemData(item.m_strPropID)));
        view->RefreshMyBagItem(item);
        dmgMax = std::max(dmgMax, view->m_fDMG);
    }

    std::shared_ptr<StoreBaseItem> best;
    for (const auto& view : gear) {
        const bool usable = type == CouponType::Coupon_Refit || view->m_nUpg != view->m_iMaxUpgrade;
        // Comparing floats for equality works because dmgMax is a copy of one of these very
        // values. Of equals the one with the higher upgrade wins, and of those the earliest in the
        // bag.
        if (usable && view->m_fDMG == dmgMax && (!best || view->m_nUpg > best->m_nUpg)) best = view;
    }
    return best;
}

bool UserInfo::CheckQuest_TreasureChest(RenwuItem& qp, std::string_view strKeyID) {
    // In the order of the key ids.
    static constexpr std::array kConditions{"boxkey", "boxgold", "boxjewel"};
    const auto key = std::ranges::find(GameData::LIST_KEY_ID, strKeyID);
    if (key == GameData::LIST_KEY_ID.end()) return false;
    const QuestData* quest = qp.Data();
    // The position in LIST_KEY_ID picks the condition, so a key added there needs its name added
    // at the same position in kConditions, or the index runs past the array.
    return quest && quest->m_strPerformCondition == kConditions[key - GameData::LIST_KEY_ID.begin()];
}

}  // namespace nv
