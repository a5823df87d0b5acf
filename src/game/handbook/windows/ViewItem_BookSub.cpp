/*
 * Shows one fish cell and carries its first-catch reward from waiting to claimed. Init picks the
 * look from the player's best record, and a caught fish with an unclaimed reward enters
 * State::Waiting through ShowRewardBadge. The window then calls the three reveal steps, the first
 * of which makes the cell answer a claiming tap. On success OnClaimed returns the cell to
 * State::Plain and only then tells the window, which counts the cells that are not plain.
 */
#include "game/handbook/windows/ViewItem_BookSub.h"

#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/rewards/windows/GoldPosition.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"GoldJewel/Gold", "GoldJewel/Cash"},
                                 "the gold and the jewels of a fish's price");

constexpr Color _colorGray{0, 0, 0, 0.8901961f};
constexpr int kBurstIcons = 4;
constexpr float kBurstInterval = 0.05f;
constexpr std::string_view kGoldId = "Ie_gold_01";

}  // namespace

NV_COMPONENT(ViewItem_BookSub);

const char* GradeSpriteName(FishGrade grade) {
    constexpr const char* kNames[] = {"D", "D", "C", "B", "A", "S", "SS"};
    // Values 0 and 1 both give D, and 6 gives SS. A negative value becomes a huge index in the
    // cast, so it falls back to D like any other outside the table.
    const std::size_t index = static_cast<std::size_t>(grade);
    return kNames[index < std::size(kNames) ? index : 0];
}

void ViewItem_BookSub::Init(Ref<UI_FishBook> book, int idx, const HandBookSubData& data) {
    m_book = book;
    _iPalceId = idx;
    _strFishID = data.m_strSubBookFishID;
    GetNode().SetName(_strFishID);
    const FishData* fish = GameData::GetFish(_strFishID);
    // An unknown fish leaves a plain cell before the handlers below are set, so it never counts as
    // waiting.
    if (!fish) {
        Log::Error("Fish null strFishId: {}", _strFishID);
        return;
    }
    m_rarity = fish->m_iRareRate;
    m_area->onClick.Set(this, &ViewItem_BookSub::OnTap);
    // The cell lies on the page, so drags that begin on a fish are passed on and still turn it.
    m_area->onDrag.Set(book.Get(), &UI_FishBook::OnPageDrag);

    const FishingRecord* record = UserInfo::GetMyBestRecord(_strFishID);
    const bool claimed = record && record->m_bRewardDone;
    const FishGrade grade = GameData::GetFishGrade(record);
    m_lblFishName->SetText("？？？");
    if (record) m_lblFishName->SetKey(_strFishID);
    m_lblFishName->SetColor(TargetFishInfo::FishNameColor(static_cast<int>(grade)));
    m_sprGrade->SetSprite(GradeSpriteName(grade));
    m_sprGrade->GetNode().SetActive(record != nullptr);
    m_sprBlackFishIcon->SetSprite(_strFishID);
    m_sprBlackFishIcon->SetColor(_colorGray);
    // A caught but unclaimed fish shows neither icon at first: the shadow goes here, and the other
    // icon waits for RevealFish.
    m_sprBlackFishIcon->GetNode().SetActive(!record);
    m_sprWriteFishIcon->SetSprite(_strFishID);
    m_sprWriteFishIcon->GetNode().SetActive(claimed);
    SetStars(claimed ? m_stars : m_starsGray, false);
    if (record && !claimed) ShowRewardBadge(data);
}

void ViewItem_BookSub::SetStars(const Slots<Sprite>& row, bool bPlayAnima) {
    // With rarity 5 and a row of 3, three stars are lit. Stars are only switched on here, so the
    // rest stay as they were.
    for (int k = 0; k < std::min(m_rarity, row.Count()); ++k) {
        row[k]->GetNode().SetActive(true);
        if (bPlayAnima) row[k]->GetComponent<Animation>()->Play("BookFishStar");
    }
}

void ViewItem_BookSub::ShowRewardBadge(const HandBookSubData& data) {
    m_state = State::Waiting;
    m_rewardId = data.m_strRewardID;
    m_texRewardIcon->SetSpriteName(data.m_strRewardID);
    m_lblRewardNum->SetText(fmt::format("x{}", data.m_iRewardCount));
    m_widgetReward->GetNode().SetActive(true);
    // Active but transparent until RevealReward fades it in.
    m_widgetReward->SetAlpha(0);
    m_plate->SetActive(true);
    GetNode().AddComponent<Panel>();  // lifts the cell above the veil
}

void ViewItem_BookSub::RevealFish() {
    m_sprWriteFishIcon->GetNode().SetActive(true);
    m_sprWriteFishIcon->GetComponent<Animation>()->Play("BookFish");
}

void ViewItem_BookSub::PlayStarAnima() {
    for (const Ref<Sprite>& star : m_starsGray) star->SetSprite("FishGradeStar");
    SetStars(m_stars, true);
}

void ViewItem_BookSub::RevealReward() {
    m_widgetReward->GetComponent<AlphaTweener>()->PlayForward();
}

void ViewItem_BookSub::OnTap() {
    if (m_state == State::Plain) {
        FishingRecord* record = UserInfo::GetMyBestRecord(_strFishID);
        if (record) record->m_bRead = true;
        m_book->OnRequestFishInfo(_strFishID, record && record->m_bRewardDone);
    } else if (m_state == State::Waiting && m_sprWriteFishIcon->GetNode().IsActive()) {
        // The icon is active only after RevealFish, so earlier taps do nothing. Leaving Waiting
        // before the request keeps a second tap from sending another claim.
        m_state = State::Claiming;
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::BookGetItem);
        // The gold total is reported here before the trade, and again in OnClaimed after a gold
        // reward.
        if (m_rewardId == kGoldId) AchievementInfo::RefreshAchvGold(UserInfo::UserData().Gold());
        StandardTrade::Instance()->Judge_HandBookComplete(
            {.m_strHandBookID = GameData::ListHandBook.at(_iPalceId)->m_strHandBookID,
             .m_strSubBookFishID = _strFishID},
            Bind(this, &ViewItem_BookSub::OnClaimed), BookRewardType::RT1_SubFish);
    }
}

void ViewItem_BookSub::OnClaimed(const ResData_HandBookReward& result) {
    if (result.IsCodeFail()) {
        Log::Warning("第一次领取失败的异步加载");
        return;
    }
    if (result.m_nAddCash > 0) {
        StartRoutine(Burst(true));
    } else if (result.m_nAddGold > 0) {
        StartRoutine(Burst(false));
        AchievementInfo::RefreshAchvGold(UserInfo::UserData().Gold());
    }
    m_state = State::Plain;
    m_widgetReward->GetNode().SetActive(false);
    m_plate->SetActive(false);
    // Takes away the panel added in ShowRewardBadge, so the cell drops back below the veil while
    // others are still waiting.
    GetComponent<Panel>()->Destroy();
    m_book->OnRewardClaimed(_iPalceId);
    MarkMgr::Instance()->RefreshMarkNew();
}

Routine ViewItem_BookSub::Burst(bool jewels) {
    for (int i = 0; i < kBurstIcons; ++i) {
        const auto icon =
            Instantiate<GoldPosition>(jewels ? "GoldJewel/Cash" : "GoldJewel/Gold", m_tmFishIcon);
        icon->Init(jewels);
        icon->GetNode().SetLocalPosition({Random::Range(-20.32f, 20.42f), Random::Range(-10.32f, 10.42f), 0});
        // The pause follows each icon, so the four start at about 0, 0.05, 0.1 and 0.15 s.
        co_await Seconds(kBurstInterval);
    }
}

}  // namespace nv
