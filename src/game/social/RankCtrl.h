#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"
#include "game/foundation/EventManager.h"
#include "game/net/GoRecords.h"

namespace nv {
namespace Go::Rank {

// One player's place with one species.
struct Rank {
    Player PlayerInfo{};
    float Weight = 0;  // kg
    int RankIdx = 0;   // 1 is the first
    std::string Date{};
    JSON_FIELDS(PlayerInfo, Weight, RankIdx, Date)
};

struct ReqRank {
    std::string FishID;
    int UID = 0;
    Rank RankInfo;
    bool Best = false;  // the player's heaviest so far
    JSON_FIELDS(FishID, UID, RankInfo, Best)
};

// The reply to a landing: S 1 when the catch rose into the world's top; UpTop when the player's place is
// within WTop, so that WNear has nothing to add.
struct ResRankData {
    int S = 0;
    bool UpTop = false;
    std::optional<Rank> Self;
    std::vector<Rank> WTop;
    std::vector<Rank> WNear;
    std::vector<Rank> F;
    JSON_FIELDS(S, UpTop, Self, WTop, WNear, F)
};

struct ReqBookRank {
    int UID = 0;
    std::string FishID;
    JSON_FIELDS(UID, FishID)
};

struct ResBookRank {
    std::optional<Rank> Self;  // counts only with a weight above 0
    std::vector<Rank> WTop;
    std::optional<std::vector<Rank>> F;
    JSON_FIELDS(Self, WTop, F)
};

}  // namespace Go::Rank

class View3D_BookRank;

// The client of the rankings: after a landing it fills the success screen's panel and may play the rise, and
// for a species page of the handbook it shows the ranking board. It also judges whether a catch moved the
// player up among friends. Start-up adds it only while the developer switch GoDoor::Daddy is on.
class RankCtrl : public Component {
public:
    static constexpr const char* kLastRankIdx = "f_lastRankIdx";
    static constexpr const char* kLastCount = "f_lastCount";

    static Ref<RankCtrl> Instance() { return s_instance; }

    // The reply comes as the event "rank_one": without an argument when the request has failed, else with a
    // std::shared_ptr<Go::Rank::ResRankData>, empty when the reply cannot be read. Nothing without the
    // component.
    static void GoGoGo(const Go::Rank::ReqRank& req);
    // Shows a reply; the judge gets false for a reply that cannot be shown, and true after the rise if any.
    static void Load(bool bBestMine, std::shared_ptr<Go::Rank::ResRankData> data,
                     const Callback<bool>& judge);
    static void View(bool isWorld);
    static void Clear();
    static void BookRank(const std::string& fishID, bool isWorld);
    static void ClearBookRank();

    // Whether a catch of `bestWeight` moved the player up among `friends`, who get their places.
    static bool _IsFriendUp(float bestWeight, std::vector<Go::Rank::Rank>& friends, Go::Rank::Rank& friend1,
                            Go::Rank::Rank& self);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _TryRank(const Go::Rank::ReqRank& req);
    void _TryBookRank(const Go::Rank::ReqBookRank& req);
    void OnBookRank(bool isWorld, const EventArgs& args);
    void OnBookFishOpen(const EventArgs& args);

    std::shared_ptr<Go::Rank::ResRankData> _data;
    bool _bLoadDataOK = false;
    Go::Rank::Rank world1;
    Go::Rank::Rank self;
    Go::Rank::Rank friend1;
    std::optional<std::map<std::string, std::shared_ptr<Go::Rank::ResBookRank>>> _dicCacheBookRank;
    Ref<View3D_BookRank> _viewBookRank;
    ISubscriber m_onBookClose;
    ISubscriber m_onBookFishOpen;

    static inline Ref<RankCtrl> s_instance;
};

}  // namespace nv
