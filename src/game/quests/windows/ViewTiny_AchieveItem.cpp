#include "game/quests/windows/ViewTiny_AchieveItem.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/AchvData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/TradeRecords.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {

namespace {

constexpr Color kSecondClaimedShade{0.86f, 0.92f, 1, 1};

}  // namespace

NV_COMPONENT(ViewTiny_AchieveItem);

std::vector<MyAchievementData> MyAchievementData::All() {
    const std::vector<FishingAchvment>& claims = UserInfo::AchvData().m_ListData;
    std::vector<MyAchievementData> entries;
    for (const AchvData* row : AchievementInfo::GetAchivDataList()) {
        MyAchievementData entry{row, Achievement::DoneNoGet, 1, "", static_cast<int>(entries.size())};
        const auto claim = std::ranges::find(claims, row->m_strCjId, &FishingAchvment::m_strAchvId);
        if (!AchievementInfo::IsReached(*row)) {
            entry.State = Achievement::None;
            entry.Percent = static_cast<float>(AchievementInfo::CollectAchvCount(row->m_strCjId)) /
                            std::max(row->m_nGoalNum, 1);
        } else if (claim != claims.end()) {
            entry.State = Achievement::Get;
            entry.Date = claim->m_strAchvFinishDate;
        }
        entries.push_back(entry);
    }
    std::ranges::sort(entries, {}, [](const auto& entry) {
        return std::tuple(entry.State, -entry.Percent, entry.SortIndex);
    });
    return entries;
}

Routine ShowPercentAnima(float target, Callback<float> show) {
    constexpr float FILL_SPEED = 0.033f;
    for (float shown = 0; shown < target; shown += FILL_SPEED) {
        show(shown);
        co_await NextFrame();
    }
    show(target);
}

void ViewTiny_AchieveItem::InitUI(int position, const MyAchievementData& data) {
    const AchvData& row = *data.m_AchvData;
    m_iIndex = position;
    m_strAchvId = row.m_strCjId;
    GetNode().SetName(m_strAchvId);
    m_lblRewardCount->SetText(fmt::format("X{}", row.m_nRewardNum));
    m_RewardIcon->SetSpriteName(row.m_strRewardId);
    m_btnRewardIcon->onClick.Set(this, &ViewTiny_AchieveItem::_RewardButtonClick);
    ShowUIState(data.State);
    m_lblDate->SetText(data.Date);
    m_lblTitle->SetKey(m_strAchvId + "_01");
    m_lblDescription->SetKey(m_strAchvId + "_04");
    StartRoutine(ShowPercentAnima(data.Percent, [this](float share) {
        m_sprBadge->SetFillAmount(share);
        m_sldProgress->SetValue(share);
    }));
}

void ViewTiny_AchieveItem::ShowUIState(Achievement state) {
    constexpr const char* kBackgrounds[] = {"cardBlue", "cardGold", "card"};
    const bool claimable = state == Achievement::DoneNoGet;
    m_sprBg->SetSprite(kBackgrounds[static_cast<int>(state)]);
    m_sprBg->SetColor(state == Achievement::Get && m_iIndex % 2 == 0 ? kSecondClaimedShade : kWhite);
    m_sprReachDone->SetActive(claimable);
    m_claimTag->SetActive(claimable);
    m_sprSeal->SetActive(state == Achievement::Get);
    m_btnRewardIcon->SetIsEnabled(claimable);
}

void ViewTiny_AchieveItem::_RewardButtonClick() {
    if (UserInfo::AchvData().IsClaimed(m_strAchvId)) return;
    ShowUIState(Achievement::Get);
    m_sprSeal->GetComponent<ScaleTweener>()->PlayForward();
    m_lblDate->SetText(WexoUtil::SafeDate8Seprate());
    UserInfo::AchvData().RecordClaim(m_strAchvId);
    MsgManager::RequestAchieve({.m_strEventID = m_strAchvId}, {});
    MarkMgr::Instance()->RefreshMarkNew();
}

}  // namespace nv
