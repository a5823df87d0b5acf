// What the game and the friend service say to each other, and the rows of the friend lists.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/foundation/JSONObject.h"
#include "game/net/GoRecords.h"

namespace nv::Go::Social {

enum class JudgeState { Success = 1, JsonParseErr = 99 };
enum class FriendEnergyState { Nil = 0, Sended = 1, GetOk = 2, GetEnd = 3 };
enum class FriendRecommendApplyState { Nil = 11, AlreadySend = 12, IsFriend = 13, WaitAccept = 14 };

// The relation of a listed player to the own one.
inline constexpr int kStateNewApply = 2;
inline constexpr int kStateFriend = 5;

using Targets = std::map<std::string, int>;  // the other players' ids as text, each with 1

struct ReqGoCommon {
    int UID = 0;
    Player PlayerInfo;
    std::optional<Targets> Target;  // none for "login"
    JSON_FIELDS(UID, PlayerInfo, Target)
};

struct ResFriend {
    Player PlayerInfo;
    int GetEnergy = 0;   // a FriendEnergyState
    int SendEnergy = 0;  // a FriendEnergyState
    int State = 0;
    JSON_FIELDS(PlayerInfo, GetEnergy, SendEnergy, State)
};

struct ResFriendList {
    std::optional<std::vector<ResFriend>> Friends;
    JSON_FIELDS(Friends)
};

// Every code is answered with the whole list. SendLeft and SendMax are the day's gifts.
struct ResGoCommon {
    int UID = 0;
    std::optional<ResFriendList> MyFriends;
    int EDay = 0;
    int JudgeState = 0;
    int SendLeft = 0;
    int SendMax = 0;
    JSON_FIELDS(UID, MyFriends, EDay, JudgeState, SendLeft, SendMax)
};

struct FriendItemData : Player {
    bool isNewFriend = false;
    FriendEnergyState energySendState = FriendEnergyState::Nil;
    FriendEnergyState energyGetState = FriendEnergyState::Nil;
};

struct RecommendsItemData : Player {
    FriendRecommendApplyState applyState = FriendRecommendApplyState::Nil;

    // The form of the recommendation cache: "t1" to "t5".
    void Read(const JSONObject& json);
    void Write(JSONObject& json) const;
};

}  // namespace nv::Go::Social
