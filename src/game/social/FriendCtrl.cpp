#include "game/social/FriendCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/social/FloatingTexts.h"
#include "game/social/SocialCtrl.h"
#include "game/social/windows/ViewTiny_Friend.h"

namespace nv {
namespace {

using namespace Go::Social;

// In a message box that stays until the player has read it, over nothing but the dimmed screen: a floating
// word would go within two seconds, over the home's buttons.
void SayTheServerIsOutOfReach() {
    ViewTiny_Common::InstantiateSimple("_Server_ConnectFailed");
}

constexpr float kBatchQuiet = 1;  // seconds of real time after the last click
constexpr float kLoginRest = 0.15f;
// A mark more server days than this ahead of today was left by a clock that had run wrong, as the energy
// clock's lead is bounded: it is brought back to today, so that the friend waits at most a day.
constexpr int kCollectedDayLead = 1;

void FillCard(Player& row, const Player& card) {
    row.UID = card.UID;
    row.Name = card.Name;
    row.Avatar = card.Avatar;
    row.Level = card.Level;
    row.BookC = card.BookC;
}

// A mark more than a day ahead becomes today's: true when it did.
bool BringBack(int uid, int day) {
    OrderedMap<std::string, int>& days = UserInfo::UserData().m_dicFriendEnergyDay;
    const std::string key = ToText(uid);
    const int* mark = days.Find(key);
    if (!mark || *mark - day <= kCollectedDayLead) return false;
    days.Set(key, day);
    return true;
}

// A server day at or before the last one collected on is a clock set back: it gives nothing again, as the
// sign-in calendars refuse it. A mark more than a day ahead becomes today's, and gives nothing now either:
// setting the clock back again and again never gives twice, and a clock put right waits at most a day.
bool CollectedBy(int uid, int day) {
    BringBack(uid, day);
    const int* mark = UserInfo::UserData().m_dicFriendEnergyDay.Find(ToText(uid));
    return mark && day <= *mark;
}

}  // namespace

NV_COMPONENT(FriendCtrl);

void FriendCtrl::OnStart() {
    if (const Ref<SocialCtrl> social = SocialCtrl::Instance())
        social->OnDataRefresh.Add(this, &FriendCtrl::_DataRefresh);
}

// ---- The window

void FriendCtrl::TryShowFriend() {
    StartRoutine(_TryShowFriend());
}

// The wait ends with any answer, and after kLoginPatience without one. A login that cannot be sent (the
// server never knew this device), that no readable answer came back to, or that was given up on tells the
// player that the server could not be reached; a timeout or a refusal has said what it is already.
Routine FriendCtrl::_TryShowFriend() {
    SettingData& settings = UserInfo::SetData();
    m_SelfData = {};
    m_SelfData.UID = settings.IPlayerID();
    m_SelfData.Name = settings.Name();
    m_SelfData.Avatar = settings.Avatar();
    m_SelfData.Level = UserInfo::UserData().Level();
    m_SelfData.energySendState = FriendEnergyState::Nil;
    co_await NextFrame();

    // Until the device is registered the login would wait in the queue for as long as the server is away.
    if (!GoUtil::REGOK()) co_return SayTheServerIsOutOfReach();

    ViewMask::LockCircle(true);
    const auto loading = std::make_shared<bool>(true);
    SocialCtrl::GoGoGo("login", std::nullopt, [loading](int result) {
        if (!*loading) return;
        if (result == static_cast<int>(JudgeState::Success)) {
            SingleView<ViewTiny_Friend>::Instance()->Show();
        } else if (result == SocialCtrl::kNoReply || result == static_cast<int>(JudgeState::JsonParseErr)) {
            SayTheServerIsOutOfReach();
        }
        *loading = false;
    });
    const float since = Time::Real();
    while (*loading && SocialCtrl::Instance() && Time::Real() - since < kLoginPatience) co_await NextFrame();
    if (std::exchange(*loading, false)) SayTheServerIsOutOfReach();
    co_await RealSeconds(kLoginRest);
    ViewMask::LockCircle(false);
}

bool FriendCtrl::_CheckFriendUI() {
    if (!SingleView<ViewTiny_Friend>::IsLifeOn(true)) return false;
    _viewFriend = SingleView<ViewTiny_Friend>::Existing();
    return true;
}

void FriendCtrl::_TryRefreshFriendView(bool isInit) {
    if (_CheckFriendUI()) _viewFriend->RefreshCurrView(isInit);
}

void FriendCtrl::_TryRefreshLimitInfo() {
    if (_CheckFriendUI()) _viewFriend->RefreshLimitInfo();
}

// ---- The lists

void FriendCtrl::_DataRefresh(const ResGoCommon& res) {
    EDay = res.EDay;
    remainSendEnergy = res.SendLeft;
    maxSendEnergy = res.SendMax;
    m_listNewApplyData.clear();
    m_listFriendData.clear();
    m_listRecommendsData.clear();
    if (!res.MyFriends || !res.MyFriends->Friends) return;

    bool broughtBack = false;
    for (const ResFriend& other : *res.MyFriends->Friends) {
        if (other.State >= static_cast<int>(FriendRecommendApplyState::Nil) &&
            other.State <= static_cast<int>(FriendRecommendApplyState::WaitAccept)) {
            auto row = std::make_shared<RecommendsItemData>();
            FillCard(*row, other.PlayerInfo);
            row->applyState = static_cast<FriendRecommendApplyState>(other.State);
            m_listRecommendsData.push_back(std::move(row));
        } else if (other.State == kStateNewApply) {
            auto row = std::make_shared<FriendItemData>();
            FillCard(*row, other.PlayerInfo);
            m_listNewApplyData.push_back(std::move(row));
        } else if (other.State == kStateFriend) {
            auto row = std::make_shared<FriendItemData>();
            FillCard(*row, other.PlayerInfo);
            row->energyGetState = static_cast<FriendEnergyState>(other.GetEnergy);
            row->energySendState = static_cast<FriendEnergyState>(other.SendEnergy);
            broughtBack |= BringBack(row->UID, res.EDay);
            if (CollectedBy(row->UID, res.EDay)) row->energyGetState = FriendEnergyState::GetEnd;
            m_listFriendData.push_back(std::move(row));
        }
    }
    // Saved at once: a start that found the old mark would find it ahead again, and wait another day.
    if (broughtBack) UserInfo::SaveNow("FriendEnergyDay");
    std::ranges::sort(m_listFriendData, [](const FriendRow& a, const FriendRow& b) {
        return a->Level != b->Level ? a->Level > b->Level : a->UID < b->UID;
    });
    std::ranges::sort(m_listRecommendsData, [](const RecommendRow& a, const RecommendRow& b) {
        return a->applyState != b->applyState ? a->applyState < b->applyState : a->UID < b->UID;
    });
    _TryRefreshFriendView(false);
}

void FriendCtrl::UpdateFriendEnergy_AlreadyGet(const std::vector<int64_t>& uids) {
    for (const FriendRow& row : m_listFriendData) {
        if (std::ranges::count(uids, row->UID) > 0) row->energyGetState = FriendEnergyState::GetEnd;
    }
}

void FriendCtrl::UpdateFriendEnergy_SendMark(int64_t uid) {
    for (const FriendRow& row : m_listFriendData) {
        if (row->UID == uid) row->energySendState = FriendEnergyState::Sended;
    }
    _dicCacheFriend[uid] = FriendEnergyState::Sended;
}

void FriendCtrl::UpdateRecommendApply_SendMark(int64_t uid) {
    for (const RecommendRow& row : m_listRecommendsData) {
        if (row->UID == uid) row->applyState = FriendRecommendApplyState::AlreadySend;
    }
}

// ---- Energy

void FriendCtrl::GiveEnergy(FriendItemData& row) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::CloseUI1);
    AddToSendEnergy(ToText(row.UID));
    row.energySendState = FriendEnergyState::Sended;
    FloatingTexts::Green("体力已赠送");
}

void FriendCtrl::CollectEnergy(FriendItemData& row) {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::CloseUI1);
    if (!TakeEnergy(row)) FloatingTexts::Green("再点也领不到啦");
}

bool FriendCtrl::TakeEnergy(FriendItemData& row) {
    row.energyGetState = FriendEnergyState::GetEnd;
    if (CollectedBy(row.UID, EDay)) return false;
    AddToGetEnergy(ToText(row.UID));
    return true;
}

// Values only: it runs whatever became of the friend window.
int FriendCtrl::GrantCollected(const Targets& friends, int day) {
    int energy = 0;
    for (const auto& [uid, unused] : friends) {
        const std::optional<int> id = ParseInt(uid);
        if (!id || CollectedBy(*id, day)) continue;
        UserInfo::UserData().m_dicFriendEnergyDay.Set(uid, day);
        energy += kEnergyPerFriend;
    }
    if (energy == 0) return 0;
    MsgManager::AddEnergy("好友赠送体力", energy);
    UserInfo::SaveNow("FriendEnergy");
    return energy;
}

// No answer came (no server, a timeout): nothing was granted, and the rows can be collected again.
void FriendCtrl::ReopenCollections(const Targets& friends) {
    for (const FriendRow& row : m_listFriendData) {
        if (friends.contains(ToText(row->UID)) && row->energyGetState == FriendEnergyState::GetEnd &&
            !CollectedBy(static_cast<int>(row->UID), EDay))
            row->energyGetState = FriendEnergyState::GetOk;
    }
    _TryRefreshFriendView(false);
    FloatingTexts::Red("_Friend_EnergyNotCollected");
}

// ---- The batches

void FriendCtrl::AddToApply(const std::string& uid) {
    AddTo(_cacheApplyDic, uid);
}

void FriendCtrl::AddToSendEnergy(const std::string& uid) {
    AddTo(_cacheSendEnergyDic, uid);
}

void FriendCtrl::AddToGetEnergy(const std::string& uid) {
    AddTo(_cacheGetEnergyDic, uid);
}

void FriendCtrl::AddTo(Batch& batch, const std::string& uid) {
    if (batch.pending.contains(uid)) return;
    batch.pending[uid] = 1;
    batch.lastAddition = Time::Real();
    if (batch.pending.size() == 1) StartRoutine(Flush(&batch));
}

// Clicks less than a second apart go into one request.
Routine FriendCtrl::Flush(Batch* batch) {
    co_await NextFrame();
    while (Time::Real() - batch->lastAddition < kBatchQuiet) co_await NextFrame();
    ViewMask::LockCircleTime(1);
    const char* code = batch->code;
    const bool collecting = batch == &_cacheGetEnergyDic;
    SocialCtrl::GoGoGo(code, batch->pending, [code, collecting, friends = batch->pending](int result) {
        if (Log::GO) Log::Info("{} judge: {}", code, result);
        ViewMask::LockCircleTime(0);  // answered: what is said of it must not stand under the busy circle
        if (!collecting) return;
        // Two copies of one player may collect the same gift at once: only the server knows which of them
        // it gave to. A refused batch gave nothing (the server takes a batch whole or not at all), and the
        // lists are asked for again, so that what can still be collected shows so.
        const Ref<SocialCtrl> social = SocialCtrl::Instance();
        if (result == static_cast<int>(JudgeState::Success) && social && social->CacheRes) {
            const int energy = FriendCtrl::GrantCollected(friends, social->CacheRes->EDay);
            if (energy > 0) FloatingTexts::Green("_Friend_EnergyPlus", energy);
        } else if (result > 0) {
            SocialCtrl::GoGoGo("login", std::nullopt);
        } else if (const Ref<FriendCtrl> self = FriendCtrl::Instance()) {
            self->ReopenCollections(friends);
        }
    });
    batch->pending.clear();
    batch->lastAddition = 0;
}

}  // namespace nv
