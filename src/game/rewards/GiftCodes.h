// Gift codes: what the game sends to the gift-code server, what it answers, and the grant of its items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/player/GeneralKV.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"

namespace nv {

struct CDKRequest {
    std::string code = "PEC0001";
    std::string channelId;
    std::string cdkCode;  // upper-cased
    std::string userId;
    // The game's own key for this use of the code: the same key again from the same player is a retry, which
    // the server answers with the same items; a server that does not know it takes the request as ever.
    std::string requestKey;
    JSON_FIELDS(code, channelId, cdkCode, userId, requestKey)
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

// Notes a code as sent, under a fresh key (or the key of the same code noted before and not yet settled), and
// hands the save to the disk at once. The code goes out only once UserInfo::WhenSaved says that the note is
// there. The note's id is the key, its value the code. Nothing, and no note, when no save could start: the
// code must not go out then.
std::optional<GeneralKV> NoteSent(const std::string& code);
// Takes back a note whose save did not reach the disk: its code was never sent.
void ForgetNote(const std::string& key);

// The request of a noted code.
CDKRequest RequestOf(const GeneralKV& note);

// Settles the note of `key` with the server's answer: the note is cleared and, when the answer gives the
// code, its items are granted, both in one save. False when no such note is waiting (the answer was settled
// before), and then nothing is granted.
bool Settle(const std::string& key, const CDKResponse& reply);

// Whether an answer gives the code's items.
bool Gives(const CDKResponse& reply);

}  // namespace GiftCodes

}  // namespace nv
