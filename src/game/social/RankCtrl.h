#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/NotYet.h"
#include "game/foundation/EventManager.h"
#include "game/net/GoRecords.h"

namespace nv {
namespace Go::Rank {

// One player's place with one species.
struct Rank {
    Player PlayerInfo{};
    float Weight = 0;
    int RankIdx = 0;
    std::string Date{};
};

struct ReqRank {
    std::string FishID;
    int UID = 0;
    Rank RankInfo;
    bool Best = false;  // the player's heaviest so far
};

struct ResRankData;

}  // namespace Go::Rank

// The client of the catch rankings.
class RankCtrl {
public:
    // The reply comes as the event "rank_one", without an argument when the request has failed.
    static void GoGoGo(const Go::Rank::ReqRank&) {
        NotYet("RankCtrl::GoGoGo");
        EventManager::Notify("rank_one");
    }
    static void Load(bool /*bBestMine*/, std::shared_ptr<Go::Rank::ResRankData>,
                     const Callback<bool>& judge) {
        NotYet("RankCtrl::Load");
        judge(false);
    }
    static void View(bool /*isWorld*/) { NotYet("RankCtrl::View"); }
    static void Clear() { NotYet("RankCtrl::Clear"); }
};

}  // namespace nv
