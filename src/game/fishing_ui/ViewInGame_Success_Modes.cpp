// What a landing means beyond the player's own records: to a challenge, a competition and the rankings.
#include <memory>

#include "game/activities/windows/ViewInner_GameEntryInGame.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/U.h"
#include "game/net/GameEntryRecords.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/social/RankCtrl.h"

namespace nv {
namespace {

constexpr const char* kRankEvent = "rank_one";
// A request that is never sent is never answered either.
constexpr float kRankPatienceSeconds = 15;

// A failed request leaves the ranking already held untouched. The reply "upInfofail" also keeps
// it, and shows an error only if that ranking is empty. A reply that cannot be parsed shows the
// error even when older rows remain.
void OnEntryUploaded(bool ok, const GoReply& reply) {
    if (!ok || !reply) {
        ViewTiny_Common::InstantiateSimple("_GameEntry_NetLinkErro");
        return;
    }
    std::vector<DataGameEntryRes>& ranking = ViewInner_GameEntryInGame::info;
    const bool hasRanking = *reply != "upInfofail";
    auto rows = hasRanking ? DataGameEntryRes::ParseRanking(*reply) : std::nullopt;
    if (rows) ranking = std::move(*rows);
    if ((hasRanking && !rows) || ranking.empty()) ViewTiny_Common::InstantiateSimple("_GameEntry_NetErro");
}

}  // namespace

void ViewInGame_Success::_ChallengeSave() {
    if (!TUI_WorldSphere::sm_bChallenge) return;
    UserInfo& user = UserInfo::Instance();
    const int place = ViewTiny_ChallengeShow::m_sIPlace;
    // Kept from before the save, because _ChallengeComOut later needs to know which fish this
    // catch was, not which comes next.
    currChallengeState = user.m_listChallengeState.at(place);

    // Adding one relies on the states following each other in the enum. FishFive moves on to the
    // value after it, and states outside this range stay as they are.
    if (currChallengeState >= FiveFishState::FishOne && currChallengeState <= FiveFishState::FishFive)
        user.StateSaveChanllenge(place, static_cast<FiveFishState>(static_cast<int>(currChallengeState) + 1));
    // Finishing the last fish opens the reset only from FirstCant; other reset states are kept.
    if (currChallengeState == FiveFishState::FishFive &&
        user.m_listResetState.at(place) == ResetPassState::FirstCant)
        user.ResetSaveChanllenge(place, ResetPassState::CanInto);
    DD::L("挑战功能", "挑战成功" + m_catch._strFishID);
}

// Must run after _ChallengeSave, which fills currChallengeState. FishFive there means the chapter
// has just been finished, so the session exits; otherwise the next fish is announced, unless a
// level-up window does that.
void ViewInGame_Success::_ChallengeComOut() const {
    if (!TUI_WorldSphere::sm_bChallenge) return;
    if (currChallengeState == FiveFishState::FishFive) {
        sm_bChallengeWait = true;
        ViewInner_InGameAction::Instance()->Exit();
    } else if (!m_bInGameFishCtrl) {
        ViewTiny_TiggerStartFishShow::ShowAfterAResult();
    }
}

void ViewInGame_Success::UploadGameEntry() {
    const Ref<ViewInner_GameEntryInGame> panel = ViewInner_GameEntryInGame::Instance();
    panel->SetTimeObjState(true);

    DataGameEntryZhuce entry;
    entry.GameName = TUI_WorldSphere::GameEntryName();
    entry.GameUserInfo.UserID = std::to_string(GoUtil::UID());
    entry.GameUserInfo.UserHead = UserInfo::SetData().Avatar();
    entry.GameUserInfo.UserName = UserInfo::SetData().Name();
    // The callback is a free function that writes to the panel's static list, so the reply does
    // not need this window to be alive.
    GoUtil::TrySendGameEntryInfo(OnEntryUploaded, panel->bShowAll ? "upInfoAll" : "upInfoMy",
                                 std::move(entry));
}

void ViewInGame_Success::_TryRank() {
    if (TUI_WorldSphere::sm_bChallenge || TUI_WorldSphere::sm_bChristmasActivities) return;
    if (!m_catch.IsFish() || !GoUtil::REGOK()) return;

    // The flags are set and the listener is registered before the request goes out, so even an
    // immediate answer is caught and not overwritten.
    _bNeedRank = true;
    _bWaitRankResult = true;
    _resRankData = nullptr;
    U::ListenerAtOnce(kRankEvent, Bind(this, [this](const EventArgs& args) { _WaitRankResult(args); }));

    const float weight = TargetFishInfo::m_fFishWeight;
    RankCtrl::GoGoGo({.FishID = m_catch._strFishID,
                      .UID = GoUtil::UID(),
                      .RankInfo = {.PlayerInfo = GoUtil::Get_PlayerInfo(), .Weight = weight},
                      .Best = weight > UserInfo::Instance().GetMyBestFish(m_catch._strFishID)});
}

void ViewInGame_Success::_WaitRankResult(const EventArgs& args) {
    // An answer without data still ends the wait. The result then stays null and _Action_Rank
    // shows nothing.
    _bWaitRankResult = false;
    if (const auto* reply = args.Find<std::shared_ptr<Go::Rank::ResRankData>>(0)) _resRankData = *reply;
}

Routine ViewInGame_Success::_Action_Rank() {
    _bNeedRank = false;
    ViewMask::LockCircle(true);
    const Wait patience = RealSeconds(kRankPatienceSeconds);
    // Ends with the answer or after 15 seconds, whichever comes first. The lock is released on
    // both paths, before the result is looked at. An answer that comes later is stored but no
    // longer shown here.
    co_await Until([&] { return !_bWaitRankResult || patience.isOver(); });
    ViewMask::LockCircle(false);
    if (!_resRankData) co_return;

    // The flag is shared with the callback, so it stays valid even if this routine ends before the
    // ranking reports back.
    const auto isShown = std::make_shared<bool>(false);
    RankCtrl::Load(true, _resRankData, [isShown] { *isShown = true; });
    co_await Until([isShown] { return *isShown; });
}

}  // namespace nv
