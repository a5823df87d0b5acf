/*
 * Asks the server for rankings and shows them, after a landing and in the handbook. For a landing,
 * GoGoGo sends the request and the reply comes as the event rank_one; Load takes its data, lets
 * _IsFriendUp place the player among friends, fills the panel and may play the rise, and the data
 * stays for View until Clear. For the handbook, BookRank tries the board itself, then the cache,
 * then the server, whose reply comes back as rank_book. The cache lasts until the event bookclose.
 */
#include "game/social/RankCtrl.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/io/KeyValueStore.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing_ui/ViewInner_InGameRank.h"
#include "game/net/GoUtil.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/social/FloatingTexts.h"
#include "game/social/windows/View3D_BookRank.h"
#include "game/social/windows/ViewInner_BookRank.h"
#include "game/social/windows/ViewTiny_Rank.h"

namespace nv {
namespace {

using namespace Go::Rank;

constexpr float kBookWait = 1.5f;  // seconds of the busy circle
constexpr int kTopPlaces = 3;

// Without a usable text: null.
template <class Reply>
std::shared_ptr<Reply> ReadRankReply(const std::string& text) {
    Log::Info("Rank Res:{}", text);
    try {
        if (std::optional<Reply> reply = FromJsonText<Reply>(Trim(text)))
            return std::make_shared<Reply>(std::move(*reply));
    } catch (const JsonRecordError& error) {
        Log::Warning("RankResEx:{}", error.what());
    }
    return nullptr;
}

// Equal weights keep their order.
template <class Entry, class WeightOf>
void HeaviestFirst(std::vector<Entry>& entries, WeightOf weightOf) {
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort promises no order for equal elements, so the index decides: weights 3, 5, 3 give
    // the order 1, 0, 2. _IsFriendUp puts the player last, and so a friend of equal weight goes
    // ahead.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return weightOf(entries[a]) != weightOf(entries[b]) ? weightOf(entries[a]) > weightOf(entries[b])
                                                            : a < b;
    });
    std::vector<Entry> sorted;
    for (const size_t i : order) sorted.push_back(entries[i]);
    entries = std::move(sorted);
}

void LogFailure(const GoReply& reply) {
    if (!Log::GO) return;
    if (reply && *reply == kGoTimeout) {
        Log::Warning("rank timeout");
    } else {
        Log::Warning(" rank fail");
    }
}

}  // namespace

NV_COMPONENT(RankCtrl);

void RankCtrl::OnCreate() {
    s_instance = this;
    m_onBookClose =
        EventManager::Subscribe("bookclose", Bind(this, [](const EventArgs&) { ClearBookRank(); }));
    m_onBookFishOpen = EventManager::Subscribe("bookfishopen", Bind(this, &RankCtrl::OnBookFishOpen));
}

void RankCtrl::OnDestroy() {
    m_onBookClose.Unsubscribe();
    m_onBookFishOpen.Unsubscribe();
}

// ---- The ranking of a landing

void RankCtrl::GoGoGo(const ReqRank& req) {
    if (s_instance) s_instance->_TryRank(req);
}

void RankCtrl::_TryRank(const ReqRank& req) {
    GoUtil::TrySend({GoProtocol::rank, "world", req, [](bool ok, const GoReply& reply) {
                         if (!ok || !reply || *reply == kGoTimeout) {
                             LogFailure(reply);
                             return EventManager::Notify("rank_one");
                         }
                         EventManager::Notify("rank_one", {ReadRankReply<ResRankData>(*reply)});
                     }});
}

// A reply without the player's own entry is taken for no reply.
void RankCtrl::Load(bool, std::shared_ptr<ResRankData> data, const Callback<bool>& judge) {
    if (!s_instance) return judge(false);
    RankCtrl& ctrl = *s_instance;
    // Stored before the checks, so that a reply without Self replaces the last one and View then
    // refuses.
    ctrl._data = data;
    if (!data || !data->Self) {
        if (Log::Rank) Log::Info("服务器请求的排行数据为空");
        return judge(false);
    }
    // Two entries at least are asked for, which also makes front() below valid.
    if (data->WTop.size() < 2) {
        if (Log::Rank) Log::Info("世界榜单数据不满足...");
        return judge(false);
    }
    ctrl.world1 = data->WTop.front();
    // Needed even when no rise is shown, as it also fills friend1 and self and puts data->F in
    // order for the code below.
    const bool isUp = _IsFriendUp(data->Self->Weight, data->F, ctrl.friend1, ctrl.self);

    Rank world = ctrl.world1;
    Rank friends = ctrl.friend1;
    // Only the copies for the panel are set to place 1; world1 keeps the RankIdx that the server
    // sent.
    world.RankIdx = friends.RankIdx = 1;
    SingleView<ViewInner_InGameRank>::Instance()->Init(world, friends);

    // A rise among friends, or S at 1, opens the window and leaves the judge to ShowUpView;
    // without either the judge is answered at once.
    if (!isUp && data->S != 1) return judge(true);
    ctrl._bLoadDataOK = true;
    const Ref<ViewTiny_Rank> window = SingleView<ViewTiny_Rank>::Instance();
    window->LoadData(*data, ctrl.self);
    window->ShowUpView(judge);
}

// Compares the fish just landed, from TargetFishInfo, with bestWeight and sorts the heavier of the
// two in among the friends. With friends at 5, 3 and 2 kg, a best of 2.5 and a catch of 4, the
// order is 5, 4, 3, 2: the player gets place 2 of 4, and the friends in the list get 1, 3 and 4.
// friend1 becomes the first entry, which may be the player's own.
bool RankCtrl::_IsFriendUp(float bestWeight, std::vector<Rank>& friends, Rank& friend1, Rank& selfEntry) {
    // Read before both are overwritten below, since the result also depends on the place and count
    // of the last call.
    const int lastIdx = KeyValueStore::GetInt(kLastRankIdx, 0);
    const int lastCount = KeyValueStore::GetInt(kLastCount, 0);
    selfEntry = {GoUtil::Get_PlayerInfo(), bestWeight, -1, {}};

    const bool isNewBest = TargetFishInfo::m_fFishWeight >= bestWeight;
    if (isNewBest) selfEntry.Weight = TargetFishInfo::m_fFishWeight;

    int place = 1;
    int count = 1;
    bool isUp = isNewBest;
    if (!friends.empty()) {
        std::vector<std::pair<Rank, bool>> all;  // with whether it is the player's own
        for (const Rank& entry : friends) all.emplace_back(entry, false);
        all.emplace_back(selfEntry, true);
        HeaviestFirst(all, [](const auto& entry) { return entry.first.Weight; });
        friends.clear();
        for (size_t i = 0; i < all.size(); ++i) {
            all[i].first.RankIdx = static_cast<int>(i) + 1;
            if (all[i].second) {
                place = all[i].first.RankIdx;
            } else {
                friends.push_back(all[i].first);
            }
        }
        selfEntry.RankIdx = place;
        count = static_cast<int>(all.size());
        friend1 = all.front().first;
        // The last place is no rise: among 4 entries, place 4 fails the test and place 3 passes.
        isUp = isNewBest && place < count;
    } else {
        // Without friends the player is the first of one, and is friend1 too.
        selfEntry.RankIdx = 1;
        friend1 = selfEntry;
    }
    KeyValueStore::SetInt(kLastRankIdx, place);
    KeyValueStore::SetInt(kLastCount, count);
    return isUp &&
           (lastIdx > kTopPlaces || lastIdx == 1 || lastIdx == 2 || place > lastIdx || count != lastCount);
}

void RankCtrl::View(bool isWorld) {
    if (!s_instance || !s_instance->_data || !s_instance->_data->Self)
        return FloatingTexts::Red("加载失败...");
    RankCtrl& ctrl = *s_instance;
    const Ref<ViewTiny_Rank> window = SingleView<ViewTiny_Rank>::Instance();
    // When Load showed no rise, the window has not been filled yet, so the first View does it.
    if (!ctrl._bLoadDataOK) {
        window->LoadData(*ctrl._data, ctrl.self);
        ctrl._bLoadDataOK = true;
    }
    window->Show(isWorld);
}

void RankCtrl::Clear() {
    if (!s_instance) return;
    RankCtrl& ctrl = *s_instance;
    ctrl._data = nullptr;
    ctrl.world1 = ctrl.self = ctrl.friend1 = {};
    ctrl._bLoadDataOK = false;
    SingleView<ViewInner_InGameRank>::TryKill();
    SingleView<ViewTiny_Rank>::TryKill();
}

// ---- The handbook's ranking

void RankCtrl::OnBookFishOpen(const EventArgs& args) {
    if (args.Count() != 2) return;
    const std::string* fishId = args.Find<std::string>(0);
    if (!fishId) return;
    const Ref<ViewInner_BookRank> panel = SingleView<ViewInner_BookRank>::Instance();
    panel->SetFishID(*fishId);
    const Ref<Node>* holder = args.Find<Ref<Node>>(1);
    // A missing or empty holder falls back to IViewTiny. The position counts from the parent, so
    // it is set after it.
    panel->GetNode().SetParent(holder && *holder ? *holder : UISceneManager::IViewTiny());
    panel->GetNode().SetLocalPosition(kZero);
    panel->In();
}

// A board that cannot be made, and a reply without the player's own entry, count as no ranking.
void RankCtrl::BookRank(const std::string& fishID, bool isWorld) {
    if (!s_instance) return;
    RankCtrl& ctrl = *s_instance;
    if (!ctrl._viewBookRank) ctrl._viewBookRank = View3D_BookRank::Create();
    if (!ctrl._viewBookRank) return FloatingTexts::Red("排行榜获取失败...");
    if (ctrl._viewBookRank->Check(fishID)) return ctrl._viewBookRank->Show(isWorld);

    // The map exists from here until bookclose; _TryBookRank and OnBookRank check for it, because
    // a reply can come after the handbook has closed.
    if (!ctrl._dicCacheBookRank) {
        if (Log::GO) Log::Info("Book Rank Data.Dic Init");
        ctrl._dicCacheBookRank.emplace();
    }
    if (const auto cached = ctrl._dicCacheBookRank->find(fishID); cached != ctrl._dicCacheBookRank->end()) {
        ctrl._viewBookRank->SetData(fishID, *cached->second);
        return ctrl._viewBookRank->Show(isWorld);
    }
    ViewMask::LockCircleTime(kBookWait);
    // Listening before the request goes, for the reply of this species only.
    const auto listening = std::make_shared<ISubscriber>();
    *listening =
        EventManager::Subscribe("rank_book", Bind(&ctrl, [listening, fishID, isWorld](const EventArgs& args) {
                                    const std::string* replyFish = args.Find<std::string>(0);
                                    if (!replyFish || *replyFish != fishID) return;
                                    // The handler holds a share of its own subscription, so it can
                                    // end it at the first matching reply.
                                    listening->Unsubscribe();
                                    s_instance->OnBookRank(isWorld, args);
                                }));
    ctrl._TryBookRank({GoUtil::UID(), fishID});
}

// Each reply carries its species, so a late one is filed under its own.
void RankCtrl::_TryBookRank(const ReqBookRank& req) {
    const std::string fishID = req.FishID;
    GoUtil::TrySend({GoProtocol::rank, "book", req, Bind(this, [this, fishID](bool ok, const GoReply& reply) {
                         if (!ok || !reply || *reply == kGoTimeout) {
                             LogFailure(reply);
                             // The species goes along even with a failure, as the listener
                             // compares it before it takes the event.
                             return EventManager::Notify("rank_book", {fishID});
                         }
                         const std::shared_ptr<ResBookRank> res = ReadRankReply<ResBookRank>(*reply);
                         // A reply without Self is not kept, so BookRank asks the server again
                         // next time. After bookclose there is no map to file it in.
                         if (res && res->Self && _dicCacheBookRank) (*_dicCacheBookRank)[fishID] = res;
                         EventManager::Notify("rank_book", {fishID, res});
                     })});
}

void RankCtrl::OnBookRank(bool isWorld, const EventArgs& args) {
    const std::string& fishID = args.Get<std::string>(0);
    const auto* res = args.Find<std::shared_ptr<ResBookRank>>(1);
    if (res && !*res) {  // read, but unreadable: only the busy circle goes
        if (ViewMask::IsLock()) ViewMask::LockCircleTime(0);
        return;
    }
    // No second argument means that the request failed. A null pointer has already returned above,
    // so Self can be read here.
    if (!res || !(*res)->Self) {
        FloatingTexts::Red("排行榜获取失败...");
        return ViewMask::LockCircleTime(0);
    }
    if (!_dicCacheBookRank) return;
    // A reply that comes after the busy circle has gone is not shown; _TryBookRank has cached it
    // for the next BookRank.
    if (ViewMask::IsLock() && _viewBookRank) {
        ViewMask::LockCircleTime(0);
        _viewBookRank->SetData(fishID, **res);
        _viewBookRank->Show(isWorld);
    }
}

void RankCtrl::ClearBookRank() {
    if (s_instance) s_instance->_dicCacheBookRank.reset();
}

}  // namespace nv
