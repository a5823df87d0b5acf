/*
 * Takes one tier's marker from the tap to the windows that answer it. _GoFishing clears the shared
 * competition times, locks the screen and sends the request; OnReply unlocks, parses the reply and
 * hands it to Decide, which judges the entry, gathers the rewards due and writes the player's
 * window into UserInfo. Either a refusal or the session list then opens, and both carry the
 * rewards on to OpenRewards. SetBg belongs before the tap, since the tier it stores goes into the
 * request and into the judgement of the reply.
 */
#include "game/activities/GameEntry.h"

#include "engine/core/Log.h"
#include "game/activities/windows/ViewTiny_GameEntryGetReward.h"
#include "game/activities/windows/ViewTiny_GameEntryInfo.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// Empty pieces are kept and a text without the separator comes back whole, so the result has at
// least one part and callers can test positions by size alone.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Opens the reward windows one after another.
void OpenRewards(std::vector<GameEntry::Decision::Due> rewards) {
    if (rewards.empty()) return;
    const GameEntry::Decision::Due due = rewards.front();
    // The entry leaves the list before its window opens, so the close callback holds just the ones
    // still to come. A window whose Init returns false is dismissed and the next reward is tried
    // at once.
    rewards.erase(rewards.begin());
    const Ref<ViewTiny_GameEntryGetReward> window = SingleView<ViewTiny_GameEntryGetReward>::New();
    if (!window->Init(due.registration, due.session)) {
        window->Suicide();
        return OpenRewards(std::move(rewards));
    }
    window->m_actClose = [rest = std::move(rewards)] { OpenRewards(rest); };
    window->Show();
}

}  // namespace

NV_COMPONENT(GameEntry);

void GameEntry::OnCreate() {
    m_btnGoIn->onClick.Set(this, &GameEntry::_GoFishing);
}

void GameEntry::SetBg(int tier) {
    m_idx = tier;
    // Throws for a tier outside 0 to 2.
    m_spGameName->SetSprite(m_gameName.at(tier));
}

std::string GameEntry::getTime(const std::string& start, const std::string& end) {
    return LocalizationFish::Get("_GameEntry_Today") + "：" + start + "-" + end;
}

void GameEntry::Init(const DataGameEntryOfBase& data, int idx) {
    m_lblTime->GetNode().SetActive(true);
    m_lblTime->SetText(getTime(data.StartTime, data.EndTime));
    m_texGameEntryFirst->GetNode().SetActive(true);
    m_texGameEntryFirst->SetSpriteName(data.GameIcon == "goldIcon" ? "Ie_gold_01" : "Ie_jewel_01");
    const std::vector<std::string> prizes = Split(data.GameRewardList, '-');
    // The prizes are parted by dashes: for "300-200-100", idx 1 gives "200", and an idx outside
    // the list gives the dashes of an unknown prize.
    std::string prize = idx >= 0 && idx < static_cast<int>(prizes.size()) ? prizes[idx] : "---";
    // Keeps what stands before the first underscore, as "5_300" gives "5"; without an underscore
    // the text stays whole.
    if (data.GameIcon == "AllIcon") prize = prize.substr(0, prize.find('_'));
    m_lblGameEntryFirstReward->SetText(prize);
}

void GameEntry::InitNull() {
    m_lblTime->SetText("-------");
    m_texGameEntryFirst->GetNode().SetActive(false);
    m_lblGameEntryFirstReward->SetText("---");
}

void GameEntry::_GoFishing() {
    const Ref<TUI_WorldSphere> globe = TUI_WorldSphere::Instance();
    globe->isGoingGame = true;
    // OnReply drops the reply if this flag is true by the time it arrives, so it has to be lowered
    // before the request goes out.
    globe->canGoCort = false;
    UserInfo& user = UserInfo::Instance();
    // An empty time also stops the competition clock that GameEntryTime ticks, until a reply sets
    // it again.
    user.m_strGameTime.clear();
    user.m_strGameStartTime.clear();
    user.m_strGameEndTime.clear();
    TUI_WorldSphere::m_GameEntryType = static_cast<GameEntryType>(m_idx);
    ViewMask::LockCircle(true);
    UserInfoM ask{.UserID = std::to_string(GoUtil::UID()), .GameName = std::to_string(m_idx)};
    GoUtil::TrySendGameEntryInfo(Bind(this, &GameEntry::OnReply), "getUserInfo", std::move(ask));
}

GameEntry::Decision GameEntry::Decide(const GameEntryInfoList& reply, GameEntryType tier, int level,
                                      const GameRewardList& claimed) {
    Decision decision;
    if (reply.CanGoIt == 1) {
        decision.enters = true;
    } else if (reply.CanGoIt == 0) {
        // The level counts only for a CanGoIt of 0: a 1 enters whatever the level, and any other
        // value is refused as being in another game.
        decision.enters = Competition::LevelFits(tier, level);
        if (!decision.enters) decision.refusal = "_GameEntry_LevelNotEnough";
    } else {
        decision.refusal = "_GameEntry_HaveOtherGame";
    }
    UserInfo& user = UserInfo::Instance();
    for (const UserInfoM& registration : reply.GameUserInfoM) {
        // Each rewarding registration is paid from its own session, once, and only for a place.
        if ((registration.CanReward || registration.IsReward) && registration.UserRankScore >= 1 &&
            !claimed.Has(Competition::RewardKey(registration)) &&
            !ViewTiny_GameEntryGetReward::IsClaimed(Competition::RewardKey(registration))) {
            const bool sameDay = Competition::SameMonthDay(reply.GameTime, registration.StartTime);
            const std::vector<std::string> parts = Split(registration.GameName, '_');
            for (const GameEntryInfo& session : reply.GameEntryInfos) {
                // Sessions are marked by day: "t" is wanted when the registration starts on the
                // month and day of the reply's time, "y" otherwise. A name with fewer than three
                // parts matches no session.
                if (parts.size() < 3 || session.DateTime != (sameDay ? "t" : "y")) continue;
                // The name counts tier and session from 0 and the session record from 1, so a name
                // ending in "_1_2" belongs to GameType 2, Session 3.
                if (std::to_string(session.GameType - 1) == parts[1] &&
                    std::to_string(session.Session - 1) == parts[2])
                    decision.rewards.push_back({registration, session});
            }
        }
        // The window of a running session is restored, used up or not, and clipped to the session's end.
        const std::vector<std::string> name = Split(registration.GameName, '_');
        // This pass runs for each registration, rewarded or not, and a later match overwrites the
        // window of an earlier one.
        for (const GameEntryInfo& session : reply.GameEntryInfos) {
            if (name.size() < 3 || !session.IsToday() || session.GameState != 0) continue;
            if (std::to_string(session.GameType - 1) != name[1] ||
                std::to_string(session.Session - 1) != name[2])
                continue;
            user.m_strGameStartTime = WexoUtil::DateToStr(WexoUtil::StringToDate(registration.StartTime));
            user.m_strGameEndTime = Competition::WindowEnd(user.m_strGameStartTime,
                                                           Competition::SessionEnd(session, reply.GameTime));
        }
    }
    return decision;
}

void GameEntry::OnReply(bool ok, const std::optional<std::string>& reply) {
    const Ref<TUI_WorldSphere> globe = TUI_WorldSphere::Instance();
    if (globe->canGoCort) return;
    globe->isGoingGame = false;
    ViewMask::LockCircle(false);
    UserInfo& user = UserInfo::Instance();
    // Decide fills this again only for a session that is running, so it stays empty when the
    // player has no window.
    user.m_strGameStartTime.clear();
    if (!ok || !reply) {
        ViewTiny_Common::InstantiateSimple("_GameEntry_NetErro");
        return;
    }
    GameEntryInfoList list;
    try {
        FromJson(ParseJson(*reply), list);
    } catch (const std::exception& error) {
        // The flag and the screen lock were released above, so an unreadable reply leaves the
        // marker ready for another tap.
        Log::Warning("the competition's entry cannot be read: {}", error.what());
        return;
    }
    // Set from the reply before anything opens; from here GameEntryTime carries it on second by
    // second.
    user.m_strGameTime = list.GameTime;
    const Decision decision =
        Decide(list, static_cast<GameEntryType>(m_idx), UserInfo::UserData().Level(), GameRewardList::Load());
    if (!decision.enters) {
        // A reward that is due is paid though the player may no longer enter this tier.
        ViewTiny_Common::InstantiateSimple(decision.refusal,
                                           [rewards = decision.rewards] { OpenRewards(rewards); });
        return;
    }
    m_placeType = Competition::RegionOf(list.UserIP);
    TUI_WorldSphere::m_TypeMyPlace = m_placeType;
    const Ref<ViewTiny_GameEntryInfo> sessions = SingleView<ViewTiny_GameEntryInfo>::Instance();
    sessions->Init(list.UserIP, m_placeType, list.GameEntryInfos);
    sessions->Show([rewards = decision.rewards] { OpenRewards(rewards); });
}

}  // namespace nv
