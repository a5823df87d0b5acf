/*
 * Carries a gift code from the player's input to the granted items, so that a code spent on the
 * server is not lost if the game stops midway. NoteSent puts the code and a fresh key on disk
 * before anything is sent, RequestOf builds the request from that note, and Settle takes the
 * reply, clears the note and grants the items in one save. The list of notes in the player's
 * record is the shared state: a note present means the code is unsettled, and its removal keeps a
 * second answer from paying again.
 */
#include "game/rewards/GiftCodes.h"

#include <algorithm>
#include <climits>
#include <random>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/GoUtil.h"
#include "game/net/JsonPost.h"
#include "game/platform/UmengSDK.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"

namespace nv::GiftCodes {
namespace {

constexpr const char* kReason = "成功领取兑换码";

// What can still be added to a holding without passing the largest count.
int Room(int64_t held, int count) {
    // The subtraction is done in 64 bits, so it cannot overflow for a large holding. With 10 left
    // below INT_MAX a count of 50 gives 10; a holding already at or past the limit, or a negative
    // count, gives 0.
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::max<int64_t>(0, INT_MAX - held)));
}

void AddToItem(GeneralProp& owned, int n) {
    owned.m_nCount += Room(owned.m_nCount, n);
}

// A key that no other use of a code shares: drawn apart from the game's seeded stream, which it leaves alone.
std::string FreshKey() {
    // Two draws of 32 bits make the 64-bit key, written as 16 hex digits with leading zeros.
    // `high` has to be 64 bits wide for the shift.
    std::random_device device;
    const uint64_t high = device();
    return fmt::format("{:016x}", high << 32 | device());
}

void Give(const std::vector<ViewTiny_CDKShow::exchangeitem>& items);

}  // namespace

// Gives the text key for a known state; the caller must handle nullopt for a state that is not
// listed.
std::optional<std::string> MessageOf(int state) {
    switch (state) {
        case GiveSuc: return "_CDK_GiveSuc";
        case DateNotCome: return "_CDK_DateNotCome";
        case OutDate: return "_CDK_OutDate";
        case HadGive: return "_CDK_HadGive";
        case CheckInput: return "_CDK_CheckInput";
        case Exception: return "_CDK_Exception";
        default: return std::nullopt;
    }
}

// One character that is not a Chinese ideograph is enough. Empty input, or input made up of
// ideographs alone, is refused.
bool IsSendable(std::string_view input) {
    for (size_t pos = 0; pos < input.size();) {
        const char32_t c = NextChar(input, pos);
        if (!IsChineseIdeograph(c)) return true;
    }
    return false;
}

// Changes only the ASCII letters a to z. The bytes of a multi-byte UTF-8 character lie outside
// that range, so Chinese text passes through intact.
std::string UpperCased(std::string_view input) {
    std::string upper(input);
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return upper;
}

std::vector<ViewTiny_CDKShow::exchangeitem> ItemsOf(const CDKResponse& reply) {
    std::vector<ViewTiny_CDKShow::exchangeitem> items;
    for (const CdkEquipItem& item : reply.cdkEquipItem) {
        // Entries without an id or with a count below 1 are dropped, so the result may be empty
        // even for a reply that gives.
        if (item.count >= 1 && !item.equipId.empty()) items.push_back({item.equipId, item.count});
    }
    return items;
}

std::optional<GeneralKV> NoteSent(const std::string& code) {
    std::vector<GeneralKV>& sent = UserInfo::UserData().m_listGiftCodesSent;
    const auto noted = std::ranges::find(sent, code, &GeneralKV::m_strValue);
    // A code noted earlier goes out again under its old key instead of getting a second note, so a
    // repeat can be matched with the first sending. The comparison is exact, including upper and
    // lower case.
    if (noted != sent.end()) return *noted;
    GeneralKV note(FreshKey(), code);
    sent.push_back(note);
    UserInfo::Save();
    if (!UserInfo::SaveNow("cdksent")) {
        // The server spends the code as it answers: sent now, its items would live in memory alone.
        Log::Warning("gift code {}: the note of its sending is not on disk, so it is not sent", code);
        // Left in the list, the note would reach the disk with a later save, and GiftCodeRetry
        // would then send a code that was given up here.
        ForgetNote(note.m_strID);
        return std::nullopt;
    }
    return note;
}

// An unknown key changes nothing. `key` must not refer to a string inside the list, since erasing
// moves the elements while it is still being compared; NoteSent passes the key of its own copy.
void ForgetNote(const std::string& key) {
    std::erase_if(UserInfo::UserData().m_listGiftCodesSent,
                  [&](const GeneralKV& each) { return each.m_strID == key; });
}

// The request key comes from the note and is not drawn anew, so each sending of the same note
// carries the same key.
CDKRequest RequestOf(const GeneralKV& note) {
    return {.channelId = ChannelIdText(),
            .cdkCode = note.m_strValue,
            .userId = std::to_string(UserInfo::SetData().IPlayerID()),
            .requestKey = note.m_strID};
}

// Both fields must agree: a state of GiveSuc with a canUse other than 0 grants nothing.
bool Gives(const CDKResponse& reply) {
    return reply.canUse == 0 && reply.state == GiveSuc;
}

// Returns true when this call settled the note, even if the reply gives nothing; false means that
// no note has this key and nothing was changed. The two callers that may hold an answer to the
// same code can therefore both call it.
bool Settle(const std::string& key, const CDKResponse& reply) {
    std::vector<GeneralKV>& sent = UserInfo::UserData().m_listGiftCodesSent;
    const auto noted = std::ranges::find(sent, key, &GeneralKV::m_strID);
    if (noted == sent.end()) {
        Log::Info("gift code answer for {} was settled before", key);
        return false;
    }
    // Copied because the erase below invalidates `noted`, and the log still needs the code after
    // the grant.
    const std::string code = noted->m_strValue;
    {
        // What the grant changes on the way reaches the disk only in the one save below, with the note
        // cleared.
        const UserInfo::SavesHeld oneSave;
        sent.erase(noted);
        if (Gives(reply)) {
            Give(ItemsOf(reply));
            Log::Info("gift code {} granted, and now saved", code);
        }
    }
    // Stands after the block on purpose: `oneSave` must be destroyed first, or this save would be
    // held back too.
    UserInfo::Save();
    UserInfo::SaveNow(Gives(reply) ? "cdkreward" : "cdksettled");
    return true;
}

namespace {

// Pays each item by the first kind that fits its id; an id that fits none is passed over without
// stopping the rest.
void Give(const std::vector<ViewTiny_CDKShow::exchangeitem>& items) {
    UserInfo& user = UserInfo::Instance();
    SaveData_UserInfo& data = UserInfo::UserData();
    for (const ViewTiny_CDKShow::exchangeitem& item : items) {
        const std::string& id = item.id;
        const int n = item.total;
        if (n < 1) continue;
        if (GameData::IsGold(id)) {
            // Capped before it is added, and the reports below take the capped amount, so they
            // match what the player received.
            const int add = Room(data.Gold(), n);
            MsgManager::AddGold(kReason, add);
            GoUtil::Money(add, 0, "CDKReward");
            UmengSDK::GetVirtualProp("金币", 1, add, VirMoneySource::giftbox);
        } else if (GameData::IsCash(id)) {
            const int add = Room(data.Jewel(), n);
            MsgManager::AddJewel(kReason, add);
            GoUtil::Money(0, add, "CDKReward");
            UmengSDK::GetVirtualMoney(add, VirMoneySource::giftbox);
        } else if (GameData::IsEnergy(id)) {
            const int add = Room(data.Energy(), n);
            MsgManager::AddEnergy(kReason, add);
            UmengSDK::GetVirtualProp("体力", 1, add, VirMoneySource::giftbox);
        } else if (GameData::IsExp(id)) {
            MsgManager::AddExp(Room(data.Exp(), n));
        } else if (PropCommon::IsPT_Drug(PropType::PT_Drug, id) ||
                   PropCommon::IsExistProp(PropType::PT_Lure, id) ||
                   PropCommon::IsExistProp(PropType::PT_Line, id)) {
            // An owned stack grows up to the largest count; otherwise a new item with its own id
            // is made.
            if (GeneralProp* owned = user.FindItem(id)) {
                AddToItem(*owned, n);
            } else {
                GeneralProp fresh(id, n, user.RandomTestUID());
                user.AddItem_Enhance(fresh, true);
            }
        } else if (GameData::IsKey(id)) {
            user.AddItem_Enhance(GeneralProp(id, Room(data.BoxKey_Copper(), n)));
        } else if (PropCommon::IsRodOrReel(id)) {
            const StoreBaseItem cell = StoreBaseItem::CreateStoreItemData(id);
            GeneralProp gear(id, cell.m_nMaxNaiJiu, user.RandomTestUID());
            gear.m_strAttr = PropCommon::GetRandomRodOption(cell.m_nGrade);
            // For a rod or reel the count means upgrades, not pieces: a count of 3 gives one item
            // upgraded to 3, or to the maximum if that is lower. Its own count is filled from
            // m_nMaxNaiJiu instead.
            gear.m_nUpgrade = std::min(n, PropCommon::GetMaxUpgCnt());
            user.AddItem_Enhance(gear);
        } else if (PropCommon::IsExistProp(PropType::PT_Other, id)) {
            user.AddItem_Enhance(GeneralProp(id, n));
        }
    }
}

}  // namespace

}  // namespace nv::GiftCodes
