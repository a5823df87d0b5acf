// Gift codes: what the game sends to the gift-code server, what it answers, and the grant of its items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"

namespace nv {

struct CDKRequest {
    std::string code = "PEC0001";
    std::string channelId;
    std::string cdkCode;  // upper-cased
    std::string userId;
    JSON_FIELDS(code, channelId, cdkCode, userId)
};

struct CdkEquipItem {
    std::string equipId;
    int count = 0;
    JSON_FIELDS(equipId, count)
};

struct CDKResponse {
    std::string cdkCode;
    int canUse = 0;  // not zero: the reply only carries a message state
    int state = 0;
    std::vector<CdkEquipItem> cdkEquipItem;
    JSON_FIELDS(cdkCode, canUse, state, cdkEquipItem)
};

namespace GiftCodes {

// The states of a reply.
enum State { GiveSuc = 1, DateNotCome, OutDate, HadGive, CheckInput, Exception };

// The message of a state from 1 to 6, else none.
std::optional<std::string> MessageOf(int state);

// Whether an input may be sent: it must hold a character that is not a Chinese ideograph.
bool IsSendable(std::string_view input);

// Upper-cases the letters of a code, leaving other characters as they are.
std::string UpperCased(std::string_view input);

// The items of an accepted code, in reply order; counts below 1 are left out.
std::vector<ViewTiny_CDKShow::exchangeitem> ItemsOf(const CDKResponse& reply);

// Grants the items and writes the save at once, in the same step.
void Grant(const std::vector<ViewTiny_CDKShow::exchangeitem>& items);

}  // namespace GiftCodes

}  // namespace nv
